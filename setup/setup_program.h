#pragma once
// The installer's program object: one per run of SetUp_Pb.exe, holding the
// window system, the registry store, the installed-file table and the four
// windows, each created at its first use. The installer's state otherwise
// lives in its windows: the target folder is the caption of
// SetUpForm.FLabel, the mode is the caption of SetUpForm.InstallCommand.
//
// The windows' handlers (main_form, welcome_form, set_up_form,
// change_f_form) call the install work (setup/install.h, held here) and the
// registry and folder procedures declared here (setup/reg.cpp).

#include "platform/forms/window_system.h"
#include "platform/product.h"
#include "platform/registry.h"
#include "setup/setup_toolkit.h"

#include <QString>
#include <memory>

namespace setup {

class MainForm;
class WelcomeForm;
class SetUpForm;
class ChangeFForm;

class InstallWork;

// The product name with the version of the build (major "." minor), as the
// backdrop, the welcome screen and the uninstall registration give it.
inline const QString kSoftName =
    kAppName + QStringLiteral("  Version%1.%2").arg(PB32_VERSION_MAJOR).arg(PB32_VERSION_MINOR);
// The uninstall registration: this key, sub-key "PB".
inline const QString kUninstallKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
inline const QString kUninstallName = QStringLiteral("PB");
// The installer's two mode captions of SetUpForm.InstallCommand.
inline const QString kInstallCaption = QStringLiteral("ｲﾝｽﾄｰﾙ");
inline const QString kUninstallCaption = QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ");
// The welcome screen's picture and the program's icon, resources of both programs.
inline const QString kWelcomePicture = QStringLiteral(":/pb32/welcome.png");
inline const QString kProgramIcon = QStringLiteral(":/pb32/icon/pelbrook32.png");
// The screens are given by their client areas; until the window system
// frames them, a window's size counts a standard frame: two borders of 45
// twips and a caption of 270.
constexpr double kFrameWidth = 90;
constexpr double kFrameHeight = 360;

class SetupProgram {
 public:
  // programPath: the installer's own file; arguments: the command line after it, as one text.
  SetupProgram(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath, QString arguments);
  ~SetupProgram();
  SetupProgram(const SetupProgram&) = delete;
  SetupProgram& operator=(const SetupProgram&) = delete;

  forms::WindowSystem& ws;
  reg::RegistryStore& registry;
  const QString programPath;
  const QString arguments;

  // The installer's own folder, ending in "/": where the distribution files lie.
  QString AppDir;

  // The windows, each created on its first use; it loads when touched.
  MainForm& mainForm();
  WelcomeForm& welcomeForm();
  SetUpForm& setUpForm();
  ChangeFForm& changeFForm();

  // --- The registry and folder procedures ---
  // The Windows folder, ending in "/".
  QString GetWindowsDir();
  // The text value, or "" when the key or value is missing.
  QString GetRegString(reg::HKEY hKey, const QString& SubKey, const QString& ValueName);
  // Deletes key KeyName below SubKey, with its sub-keys; True when deleted.
  bool DeleteRegKey(reg::HKEY hKey, const QString& SubKey, const QString& KeyName);
  // The result code of the last registry call of those procedures.
  long RegResult = 0;
  // The default target folder: the drive root of the Windows folder, then
  // "Program Files/PB" (no trailing "/").
  QString DefaultTargetFolder();
  // The program folder of the uninstall registration: the text after the
  // first " -u " of "UninstallString"; "" when there is none.
  QString RegisteredProgramFolder();

  // The install work with its installed-file table.
  InstallWork& work() { return *work_; }
  // The setup toolkit library beside the installer (AppDir).
  SetupToolkit& toolkit() { return *toolkit_; }

 private:
  std::unique_ptr<MainForm> mainForm_;
  std::unique_ptr<WelcomeForm> welcomeForm_;
  std::unique_ptr<SetUpForm> setUpForm_;
  std::unique_ptr<ChangeFForm> changeFForm_;
  std::unique_ptr<SetupToolkit> toolkit_;
  std::unique_ptr<InstallWork> work_;
};

// The "drive root" of a folder, ending in "/": the home folder for folders
// inside it, else the mount point that holds it.
QString DriveRoot(const QString& folder);

// The quit question of the welcome and set-up screens: OK ends the
// installer, Cancel leaves everything as it was.
void QuitConfirm(SetupProgram& program);

// The start-up: titles, default target folder, file table, backdrop, mode
// choice, first screen. Returns when the first screen's modal run ends.
void Main(SetupProgram& program);

}  // namespace setup
