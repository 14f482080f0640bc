#pragma once
// PB32's program object: one per run, holding the state that every window
// and procedure shares, and the windows themselves.
//
// The pieces:
// - platform/forms: window and control models and the WindowSystem interface;
//   platform/qt gives them real widgets, the tests a recording stand-in.
// - DrawHistory (app/draw_history.h): `DrawData` and the data file.
// - SettingsStore over the registry store: section "Setting" and "Kako".
// - The windows: MainForm (start-up, menus, timer) and its nine resident child
//   windows, plus the modal windows. Readers take the game and range straight
//   from UseDataForm's controls, as every procedure of the program does.
// - Statistics: the series and counters that the statistics pass leaves for
//   the same-digit graph and the prediction procedures.
// - NumberLibrary: the binding to Number.dll.
//
// A request flows from a handler of one window (a menu item, a button) through
// the procedures, which read the shared state here and write the controls of
// the windows; the window system shows the result.

#include "app/draw_history.h"
#include "platform/forms/window_system.h"
#include "platform/registry.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace forms {
class Form;
}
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
class NumberLibrary;

inline const QString kAppName = QStringLiteral("Pelbrook32");
// The maker's home page: the first web item of the menus, the version window
// and the first tip all open this one address.
inline const QString kMakerHomePage = QStringLiteral("http://www.drelmont.example/");
inline const QString kSettingSection = QStringLiteral("Setting");

// What the statistics pass leaves for the graph and the prediction procedures.
struct Statistics {
  QString DoSeries;
  QString ReSeries;
  std::array<std::int16_t, 10> ReNumberCount{};
  std::array<std::int16_t, 10> DoNumberCount{};
};

class Program {
 public:
  // programPath: the program file; arguments: the command line after it, as one text.
  Program(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath, QString arguments);
  ~Program();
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

  // The windows, created on first use (each defined beside its window).
  MainForm& mainForm();
  AppearanceForm& appearanceForm();
  DoReForm& doReForm();
  OptionForm& optionForm();
  PastForm& pastForm();
  UseDataForm& useDataForm();
  AverageForm& averageForm();
  DoReNumberForm& doReNumberForm();
  ExpectationForm& expectationForm();
  YosouKForm& yosouKForm();
  TuikaForm& tuikaForm();
  SaitenForm& saitenForm();
  VersionForm& versionForm();
  DoYouForm& doYouForm();

  // The nine always-open child windows, in their fixed order: AppearanceForm,
  // DoReForm, OptionForm, PastForm, UseDataForm, AverageForm, DoReNumberForm,
  // ExpectationForm, YosouKForm.
  std::vector<forms::Form*> residentWindows();

  // Number.dll, loaded from AppDir at the first call of any export.
  NumberLibrary& number();

  // Creates a window object on its first use; the window loads when touched.
  template <class T>
  T& formOf(const QString& name) {
    auto& slot = forms_[name];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
  }

 private:
  std::map<QString, std::unique_ptr<forms::Form>> forms_;
  // Shared, not unique: its type is complete only beside the library binding.
  std::shared_ptr<NumberLibrary> number_;
  friend class NumberLibrary;
};
