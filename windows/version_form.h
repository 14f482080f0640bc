#pragma once
// ﾊﾞｰｼﾞｮﾝ情報: the product's name with its shadow, the version and the maker's
// home page. While WindowsLocked is set a close only hides it.

#include "platform/forms/form.h"

// The program's version (the build's), as the label shows it: major "."
// minor revision.
constexpr int kVersionMajor = PB32_VERSION_MAJOR;
constexpr int kVersionMinor = PB32_VERSION_MINOR;
constexpr int kVersionRevision = PB32_VERSION_PATCH;

class Program;

class VersionForm : public forms::Form {
 public:
  explicit VersionForm(Program& program);

  // 6 the grey shadow of the name, 7 the name, 8 the home-page address.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlRef<forms::Label> labVersion{this, QStringLiteral("labVersion")};
  forms::ControlRef<forms::CommandButton> comHPA{this, QStringLiteral("comHPA")};
  forms::ControlRef<forms::CommandButton> comOk{this, QStringLiteral("comOk")};

  void Form_Load() override;
  // Opens the maker's home page; the tips window calls it too.
  void comHPA_Click();
  void comOk_Click();
  void Form_Unload(int& Cancel) override;

 protected:
  void design() override;

 private:
  Program& p;
};
