// The installer's work: Install, ReSetup and Uninstall over the installed-file
// table, and the installed-file table itself.
#include "setup/file_ops.h"
#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/setup_program.h"

#include "model/reg_string.h"
#include "platform/desktop_file_type.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "setup/toolkit/setup_kit.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace setup {

namespace {

const QString kInstallerFile = QStringLiteral("SetUp_Pb.exe");
const QString kUninstallOption = QStringLiteral(" -u ");

int msg(forms::WindowSystem& ws, const QString& text, int style = forms::vbOKOnly) {
  return ws.msgBox(text, style, kAppName);
}

// A file that this run put into the target folder where none was before.
struct Placed {
  QString path;
  // For a copy under the distribution name: the distribution file it copies,
  // which must stay in one of the two folders.
  QString source;
};

// The folder without a trailing "/" (the root stays "/").
QString withoutSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

// The program icon as the icon of the .pbd file type, in the user's icon
// theme under the name the desktop derives from the type.
void installFileTypeIcon() {
  QString type = desktop::kPbdMimeType;
  type.replace(QLatin1Char('/'), QLatin1Char('-'));
  desktop::installThemeIcon(kProgramIcon, QStringLiteral("mimetypes"), type);
}

bool sameFolder(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

}  // namespace

void SetupProgram::FillFileTable() {
  static const char* const kNames[][2] = {
      {"pb32.ex_", "pb32.exe"}, {"pb32.hl_", "pb32.hlp"},     {"pb32.pb_", "pb32.pbd"}, {"pb32.cn_", "pb32.cnt"},
      {"readme.txt", "readme.txt"}, {"Number.dl_", "Number.dll"}, {"Access.url", "Access.url"},
  };
  FileCount = 7;
  for (int i = 0; i < FileCount; ++i) {
    SourceName[i] = QString::fromLatin1(kNames[i][0]);
    InstallName[i] = QString::fromLatin1(kNames[i][1]);
  }
}

QString SetupProgram::RegisteredProgramFolder() {
  const QString command = GetRegString(reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName,
                                       QStringLiteral("UninstallString"));
  const qsizetype at = command.indexOf(kUninstallOption);
  return at < 0 ? QString() : command.mid(at + kUninstallOption.size());
}

void SetupProgram::Install() {
  installFiles(AppDir, withoutSlash(setUpForm().FLabel->caption()), false);
}

void SetupProgram::ReSetup(const QString& programFolder) {
  if (programFolder.isEmpty())
    installFiles(AppDir, withoutSlash(DefaultTargetFolder()), true);
  else
    installFiles(paths::withSlash(withoutSlash(programFolder)), withoutSlash(programFolder), true);
}

void SetupProgram::installFiles(const QString& sourceFolder, const QString& target, bool reSetup) {
  const QString source = paths::withSlash(sourceFolder);
  // Installing from the program folder itself (a re-setup from the kept
  // distribution copies): there is nothing to keep and nothing to move.
  const bool inPlace = sameFolder(source, target);
  // The last failure of a copy or delete below; number 0 while there is none.
  FileError last;
  const auto failed = [&] { return last.number != 0; };
  std::vector<Placed> placed;
  // The folder levels this run created, deepest last.
  QStringList createdFolders;

  const auto rollback = [&] {
    for (const Placed& f : placed) {
      // A copy whose distribution file is gone from the installer's folder is
      // now its only copy.
      if (!f.source.isEmpty() && !FileExists(f.source)) continue;
      DeleteFile(f.path, nullptr);
    }
    for (qsizetype i = createdFolders.size() - 1; i >= 0; --i) RemoveFolder(createdFolders[i], nullptr);
    mainForm().unload();
  };

  // A target folder without files is created, with the levels above it that
  // are missing (a fresh home has no "Program Files" yet). A level that cannot
  // be made is told by the first copy into it.
  if (!FolderHasFiles(target)) {
    QStringList missing;
    for (QString f = QDir::cleanPath(QDir(target).absolutePath()); !QFileInfo(f).exists();
         f = QFileInfo(f).path())
      missing.prepend(f);
    for (const QString& f : missing) {
      if (!MakeFolder(f, nullptr)) break;
      createdFolders << f;
    }
  }

  for (int i = 0; i < FileCount; ++i) {
    if (!FileExists(paths::findNoCase(source, SourceName[i]))) {
      msg(ws, SourceName[i] + QStringLiteral(" が発見できません。\n") + kInstallerFile +
                  QStringLiteral("と同一ﾃﾞｨﾚｸﾄﾘに置いてください。"));
      rollback();
      return;
    }
  }

  // The installer's own copy in the Windows folder: the uninstall registration
  // and the menu entry start it from there. A failure here is not reported.
  const QString windowsDir = GetWindowsDir();
  QDir().mkpath(windowsDir);
  if (!sameFolder(programPath, windowsDir + kInstallerFile))
    CopyFile(programPath, windowsDir + kInstallerFile, nullptr);

  // Copies from onto to; a file that was not there before is the run's to
  // take back (see Placed for distFile).
  const auto place = [&](const QString& from, const QString& to, const QString& distFile) {
    const bool existed = QFileInfo::exists(to);
    FileError e;
    if (!CopyFile(from, to, &e))
      last = e;
    else if (!existed)
      placed.push_back({to, distFile});
  };
  const QString folder = paths::withSlash(target);
  for (int i = 0; i < FileCount; ++i) {
    CopiedFlag[i] = 0;
    if (!FileExists(paths::findNoCase(folder, SourceName[i])) || InstallName[i] != SourceName[i]) {
      const QString from = paths::findNoCase(source, SourceName[i]);
      // Under its distribution name the copy is also the keep copy.
      place(from, paths::findNoCase(folder, InstallName[i]), InstallName[i] == SourceName[i] ? from : QString());
      CopiedFlag[i] = 1;
    }
  }
  const auto kept = [&](int i) { return CopiedFlag[i] == 1 || InstallName[i] != SourceName[i]; };
  if (!inPlace) {
    for (int i = 0; i < FileCount; ++i) {
      if (!kept(i)) continue;
      const QString from = paths::findNoCase(source, SourceName[i]);
      place(from, paths::findNoCase(folder, SourceName[i]), from);
    }
    // The distribution files leave the installer's folder only once every
    // copy stands in the target folder.
    if (!failed()) {
      for (int i = 0; i < FileCount; ++i) {
        FileError e;
        if (kept(i) && !DeleteFile(paths::findNoCase(source, SourceName[i]), &e)) last = e;
      }
    }
  }
  if (failed()) {
    msg(ws, last.description + QStringLiteral("\n上のｴﾗｰが発生したため終了します。") + QString::number(last.number));
    rollback();
    return;
  }

  if (!reSetup) {
    if (msg(ws, QStringLiteral("ｽﾀｰﾄｱｯﾌﾟﾒﾆｭｰにPelbrookを登録しますか？"), forms::vbOKCancel) == forms::vbOK) {
      SetupToolkit& kit = toolkit();
      kit.fCreateShellFolder(kAppName);
      kit.fCreateShellLink(kAppName, kAppName, target + QStringLiteral("/pb32.exe"), QString());
      kit.fCreateShellLink(kAppName, kAppName + QStringLiteral("のｾｯﾄｱｯﾌﾟ"), windowsDir + kInstallerFile, QString());
      kit.fCreateShellLink(kAppName, QStringLiteral("Readme.txt"), target + QStringLiteral("/Readme.txt"), QString());
    }
    SetRegString(registry, reg::HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook\\DefaultIcon"), QString(),
                 target + QStringLiteral("/pb32.exe,1"));
    SetRegString(registry, reg::HKEY_CLASSES_ROOT, QStringLiteral(".pbd"), QString(), QStringLiteral("Pelbrook"));
    // So that opening a .pbd file on the desktop starts the installed program.
    desktop::registerPbdFileType(target + QStringLiteral("/pb32.exe"));
    installFileTypeIcon();
  }

  msg(ws, (reSetup ? QStringLiteral("正常に再ｾｯﾄｱｯﾌﾟ出来ました。\n") : QStringLiteral("正常にｾｯﾄｱｯﾌﾟ出来ました。\n")) +
              kInstallerFile + QStringLiteral("は、削除してください。"));
  DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot + QStringLiteral("\\") + kAppName,
               QStringLiteral("Setting"));
  SetRegString(registry, reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName, QStringLiteral("DisplayName"),
               kSoftName);
  SetRegString(registry, reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName, QStringLiteral("UninstallString"),
               windowsDir + kInstallerFile + kUninstallOption + target);
  mainForm().unload();
}

void SetupProgram::Uninstall() {
  const QString folder = RegisteredProgramFolder();
  FileError last;
  bool failed = false;
  if (folder.isEmpty()) {
    // Without the folder nothing may be deleted.
    failed = true;
    last.description = QStringLiteral("ｲﾝｽﾄｰﾙしたﾌｫﾙﾀﾞが記録されていません。");
  } else {
    const auto remove = [&](const QString& name) {
      FileError e;
      if (!DeleteFile(paths::findNoCase(folder, name), &e)) {
        last = e;
        failed = true;
      }
    };
    for (int i = 0; i < FileCount; ++i) remove(InstallName[i]);
    for (int i = 0; i < FileCount; ++i)
      if (SourceName[i] != InstallName[i]) remove(SourceName[i]);
  }
  if (!failed) {
    RemoveFolder(folder, nullptr);  // it stays when it holds the player's own files
    DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot, kAppName);
    DeleteRegKey(reg::HKEY_LOCAL_MACHINE, kUninstallKey, kUninstallName);
    msg(ws, QStringLiteral("正常にｱﾝｲﾝｽﾄｰﾙ出来ました。\nWindowsﾃﾞｨﾚｸﾄﾘにある") + kInstallerFile +
                QStringLiteral("を削除してください。"));
  } else if (msg(ws, last.description + QStringLiteral("\n上のｴﾗｰが発生しましたが、ｲﾝｽﾄｰﾙの記録を削除しますか？"),
                 forms::vbOKCancel) == forms::vbOK) {
    DeleteRegKey(reg::HKEY_LOCAL_MACHINE, kUninstallKey, kUninstallName);
  }
  mainForm().unload();
}

}  // namespace setup
