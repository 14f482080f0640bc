/*
 * Declares the concrete program object, which owns each window and the report menus through a
 * unique_ptr that starts out null. The accessors override those of Program, so code that holds a
 * plain Program& reaches these windows too.
 */
#pragma once
// The program object of pb32.exe: the shared state of windows/program.h and
// the windows, each created at its first use.

#include "windows/program.h"

#include <memory>

namespace reports {
// A declaration is enough for the unique_ptr member; the full class is needed only where the slot
// is filled or destroyed.
class FileMenuReports;
}

class Pb32Program final : public Program {
 public:
  Pb32Program(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath, QString arguments);
  ~Pb32Program() override;

  MainForm& mainForm() override;
  AppearanceForm& appearanceForm() override;
  DoReForm& doReForm() override;
  OptionForm& optionForm() override;
  PastForm& pastForm() override;
  UseDataForm& useDataForm() override;
  AverageForm& averageForm() override;
  DoReNumberForm& doReNumberForm() override;
  ExpectationForm& expectationForm() override;
  YosouKForm& yosouKForm() override;
  TuikaForm& tuikaForm() override;
  SaitenForm& saitenForm() override;
  VersionForm& versionForm() override;
  DoYouForm& doYouForm() override;
  ReportMenus& reports() override;

 private:
  // Order matters: members are destroyed from the bottom up, so reports_ goes first and mainForm_
  // last.
  std::unique_ptr<MainForm> mainForm_;
  std::unique_ptr<AppearanceForm> appearanceForm_;
  std::unique_ptr<DoReForm> doReForm_;
  std::unique_ptr<OptionForm> optionForm_;
  std::unique_ptr<PastForm> pastForm_;
  std::unique_ptr<UseDataForm> useDataForm_;
  std::unique_ptr<AverageForm> averageForm_;
  std::unique_ptr<DoReNumberForm> doReNumberForm_;
  std::unique_ptr<ExpectationForm> expectationForm_;
  std::unique_ptr<YosouKForm> yosouKForm_;
  std::unique_ptr<TuikaForm> tuikaForm_;
  std::unique_ptr<SaitenForm> saitenForm_;
  std::unique_ptr<VersionForm> versionForm_;
  std::unique_ptr<DoYouForm> doYouForm_;
  std::unique_ptr<reports::FileMenuReports> reports_;
};
