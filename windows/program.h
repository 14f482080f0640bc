#pragma once
// PB32's program object: one per run, holding the state that every window
// and procedure shares, and the way to the windows themselves.
//
// The layers, each a library that sees only the ones before it:
// - platform: the form kit (window and control models, the WindowSystem
//   interface), text files, the registry and settings stores; platform/qt
//   gives the models real widgets, the tests a recording stand-in.
// - model: the draw history and data file, the statistics pass, the
//   prediction arithmetic, the binding to Number.dll. No window code.
// - windows: every window of pb32.exe and the procedures that read and write
//   them. Windows reach each other through this object.
// - reports: the File menu's printed and text-file reports and the common
//   dialogs; MainForm reaches them through ReportMenus (reports() below).
// - app: Pb32Program, which creates the windows and the reports, and main.
//
// A request flows from a handler of one window (a menu item, a button) through
// the procedures, which read the shared state here and write the controls of
// the windows; the window system shows the result.

// Only what the members held by value need: the windows, the window system
// and the registry store are held by reference and declared below.
#include "model/draw_history.h"
#include "model/number_library.h"
#include "model/statistics_pass.h"
#include "platform/product.h"
#include "platform/settings_store.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
class Form;
class WindowSystem;
}  // namespace forms
namespace reg {
class RegistryStore;
}  // namespace reg
class MainForm;
class AppearanceForm;
class DoReForm;
class OptionForm;
class PastForm;
class UseDataForm;
class AverageForm;
class DoReNumberForm;
class ExpectationForm;
class YosouKForm;
class TuikaForm;
class SaitenForm;
class VersionForm;
class DoYouForm;
class ReportMenus;

// The maker's home page: the first web item of the menus, the version window
// and the first tip all open this one address.
inline const QString kMakerHomePage = QStringLiteral("http://www.drelmont.example/");
inline const QString kSettingSection = QStringLiteral("Setting");
// The longest a call of the player's input waits for a store that another
// process holds locked; a write that cannot be made then is kept for later.
inline constexpr int kStoreInputWaitMs = 50;
// The kept writes get this long at the end of the run.
inline constexpr int kStoreShutdownWaitMs = 2000;

class Program {
 public:
  // programPath: the program file; arguments: the command line after it, as one text.
  Program(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath, QString arguments);
  virtual ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  forms::WindowSystem& ws;
  reg::RegistryStore& registry;
  SettingsStore settings;
  DrawHistory history;
  Statistics stats;

  const QString programPath;
  const QString arguments;

  // Shared flags and the program folder (with a trailing "/").
  std::int16_t WindowsLocked = 0;
  std::int16_t StartupCalcState = 0;
  std::int16_t BackTestRunning = 0;
  QString AppDir;

  // Section "Setting" of application "Pelbrook32".
  QString setting(const QString& key) const { return settings.GetSetting(kAppName, kSettingSection, key); }
  bool saveSetting(const QString& key, const QString& value) {
    return settings.SaveSetting(kAppName, kSettingSection, key, value);
  }
  // Nothing when the store is locked by another process just now.
  std::optional<QString> readSetting(const QString& key) const {
    return settings.ReadSetting(kAppName, kSettingSection, key);
  }

  // Opens a web page; when nothing can open it, the player is given the
  // address to type by hand.
  void openWebPage(const QString& url);

  // The windows, each created on its first use; it loads when touched.
  virtual MainForm& mainForm() = 0;
  virtual AppearanceForm& appearanceForm() = 0;
  virtual DoReForm& doReForm() = 0;
  virtual OptionForm& optionForm() = 0;
  virtual PastForm& pastForm() = 0;
  virtual UseDataForm& useDataForm() = 0;
  virtual AverageForm& averageForm() = 0;
  virtual DoReNumberForm& doReNumberForm() = 0;
  virtual ExpectationForm& expectationForm() = 0;
  virtual YosouKForm& yosouKForm() = 0;
  virtual TuikaForm& tuikaForm() = 0;
  virtual SaitenForm& saitenForm() = 0;
  virtual VersionForm& versionForm() = 0;
  virtual DoYouForm& doYouForm() = 0;
  // The File menu's printed and text-file reports.
  virtual ReportMenus& reports() = 0;

  // The nine always-open child windows, in their fixed order: AppearanceForm,
  // DoReForm, OptionForm, PastForm, UseDataForm, AverageForm, DoReNumberForm,
  // ExpectationForm, YosouKForm.
  std::vector<forms::Form*> residentWindows();

  // Number.dll, loaded from AppDir at the first call of any export.
  NumberLibrary& number() { return number_; }

 private:
  // The first failure of the store in a run tells the player why nothing is kept.
  void storeFailed(const QString& reason);

  NumberLibrary number_;
  bool storeFailureTold_ = false;
};
