#pragma once
// The installer's program object: one per run of SetUp_Pb.exe, holding the
// window system, the registry store, the installed-file table and the four
// windows, each created at its first use. The installer's state otherwise
// lives in its windows: the target folder is the caption of
// SetUpForm.FLabel, the mode is the caption of SetUpForm.InstallCommand.
//
// The windows' handlers (main_form, welcome_form, set_up_form,
// change_f_form) call the install work (Install, ReSetup, Uninstall) and
// the registry and folder procedures declared here; those live in the
// files of the install work.

#include "platform/forms/window_system.h"
#include "platform/registry.h"
#include "setup/setup_toolkit.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace setup {

class MainForm;
class WelcomeForm;
class SetUpForm;
class ChangeFForm;

inline const QString kAppName = QStringLiteral("Pelbrook32");
// The product name with its version, as the backdrop and the welcome screen show it.
inline const QString kSoftName = QStringLiteral("Pelbrook32  Version5.10");
// The uninstall registration: this key, sub-key "PB".
inline const QString kUninstallKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
inline const QString kUninstallName = QStringLiteral("PB");
// The installer's two mode captions of SetUpForm.InstallCommand.
inline const QString kInstallCaption = QStringLiteral("ｲﾝｽﾄｰﾙ");
inline const QString kUninstallCaption = QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ");
// The welcome screen's picture and the program's icon, resources of both programs.
inline const QString kWelcomePicture = QStringLiteral(":/pb32/welcome.png");
inline const QString kProgramIcon = QStringLiteral(":/pb32/icon/pelbrook32.png");
// The screens are given by their client areas; a window's size is the
// frame's: two borders of 45 twips and a caption of 270.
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

  // The installed-file table: entries 0 to FileCount - 1.
  static constexpr int kMaxFiles = 7;
  std::array<QString, kMaxFiles> SourceName;
  std::array<QString, kMaxFiles> InstallName;
  std::int16_t FileCount = 0;

  // The windows, each created on its first use; it loads when touched.
  MainForm& mainForm();
  WelcomeForm& welcomeForm();
  SetUpForm& setUpForm();
  ChangeFForm& changeFForm();

  // --- The registry and folder procedures (install work's files) ---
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

  // --- The install work (install work's files) ---
  // Fills SourceName, InstallName and FileCount.
  void FillFileTable();
  void Install();
  // Installs anew into programFolder from the distribution copies kept there
  // (RegisteredProgramFolder(), read before the registration is deleted);
  // with "" it installs from the installer's folder into the default target.
  void ReSetup(const QString& programFolder);
  void Uninstall();
  // 1 when the current run's install copy handled the entry.
  std::array<std::int16_t, kMaxFiles> CopiedFlag{};
  // The setup toolkit library beside the installer (AppDir).
  SetupToolkit& toolkit() { return *toolkit_; }

 private:
  std::unique_ptr<MainForm> mainForm_;
  std::unique_ptr<WelcomeForm> welcomeForm_;
  std::unique_ptr<SetUpForm> setUpForm_;
  std::unique_ptr<ChangeFForm> changeFForm_;
  std::unique_ptr<SetupToolkit> toolkit_;
  // The steps that Install and ReSetup share.
  void installFiles(const QString& sourceFolder, const QString& target, bool reSetup);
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
