// The installer's work: Install, ReSetup and Uninstall over the installed-file
// table, and the installed-file table itself.
#include "setup/install.h"

#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/setup_program.h"

#include "model/reg_string.h"
#include "platform/desktop_file_type.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "setup/toolkit/setup_kit.h"

#include <QDir>
#include <QFileInfo>

namespace setup {

namespace {

const QString kInstallerFile = QStringLiteral("SetUp_Pb.exe");
const QString kUninstallOption = QStringLiteral(" -u ");
// Set in the uninstall registration while an uninstall deletes the files: an
// uninstall that finds it finishes one that was stopped, so the files already
// gone do not count as failures.
const QString kUninstallingValue = QStringLiteral("Uninstalling");

int msg(forms::WindowSystem& ws, const QString& text, int style = forms::vbOKOnly) {
  return ws.msgBox(text, style, kAppName);
}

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

void FileTable::Fill() {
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

void InstallWork::Install() {
  Run run;
  run.source = p.AppDir;
  run.target = withoutSlash(p.setUpForm().FLabel->caption());
  installFiles(run);
}

void InstallWork::ReSetup(const QString& programFolder) {
  Run run;
  run.reSetup = true;
  if (programFolder.isEmpty()) {
    run.source = p.AppDir;
    run.target = withoutSlash(p.DefaultTargetFolder());
  } else {
    run.target = withoutSlash(programFolder);
    run.source = paths::withSlash(run.target);
  }
  installFiles(run);
}

bool InstallWork::kept(int i) const {
  return table.CopiedFlag[i] == 1 || table.InstallName[i] != table.SourceName[i];
}

void InstallWork::place(Run& run, const QString& from, const QString& to, const QString& distFile) {
  const bool existed = QFileInfo::exists(to);
  FileError e;
  if (!ops.CopyFile(from, to, &e)) {
    // Into a folder that could not be made, the reason is the folder's.
    run.last = run.folderError.number != 0 && !QFileInfo(run.target).isDir() ? run.folderError : e;
  } else if (!existed) {
    run.placed.push_back({to, distFile});
  }
}

void InstallWork::MakeTarget(Run& run) {
  // A target folder without files is created, with the levels above it that
  // are missing (a fresh home has no "Program Files" yet). A level that cannot
  // be made is told by the first copy into it.
  if (FolderHasFiles(run.target)) return;
  QStringList missing;
  for (QString f = QDir::cleanPath(QDir(run.target).absolutePath()); !QFileInfo(f).exists(); f = QFileInfo(f).path())
    missing.prepend(f);
  for (const QString& f : missing) {
    if (!ops.MakeFolder(f, &run.folderError)) break;
    run.createdFolders << f;
  }
}

bool InstallWork::SourceCheck(Run& run) {
  for (int i = 0; i < table.FileCount; ++i) {
    if (!FileExists(paths::findNoCase(run.source, table.SourceName[i]))) {
      msg(p.ws, table.SourceName[i] + QStringLiteral(" が発見できません。\n") + kInstallerFile +
                    QStringLiteral("と同一ﾃﾞｨﾚｸﾄﾘに置いてください。"));
      return false;
    }
  }
  return true;
}

void InstallWork::InstallCopy(Run& run) {
  const QString folder = paths::withSlash(run.target);
  for (int i = 0; i < table.FileCount; ++i) {
    table.CopiedFlag[i] = 0;
    if (!FileExists(paths::findNoCase(folder, table.SourceName[i])) || table.InstallName[i] != table.SourceName[i]) {
      const QString from = paths::findNoCase(run.source, table.SourceName[i]);
      // Under its distribution name the copy is also the keep copy.
      place(run, from, paths::findNoCase(folder, table.InstallName[i]),
            table.InstallName[i] == table.SourceName[i] ? from : QString());
      table.CopiedFlag[i] = 1;
    }
  }
}

void InstallWork::KeepCopy(Run& run) {
  const QString folder = paths::withSlash(run.target);
  for (int i = 0; i < table.FileCount; ++i) {
    if (!kept(i)) continue;
    const QString from = paths::findNoCase(run.source, table.SourceName[i]);
    place(run, from, paths::findNoCase(folder, table.SourceName[i]), from);
  }
}

void InstallWork::Move(Run& run) {
  for (int i = 0; i < table.FileCount; ++i) {
    FileError e;
    if (kept(i) && !ops.DeleteFile(paths::findNoCase(run.source, table.SourceName[i]), &e)) run.last = e;
  }
}

void InstallWork::Rollback(Run& run) {
  for (const Run::Placed& f : run.placed) {
    // A copy whose distribution file has left the installer's folder goes
    // back there; where it cannot, it stays as the only copy.
    if (!f.source.isEmpty() && !FileExists(f.source) && !ops.CopyFile(f.path, f.source, nullptr)) continue;
    ops.DeleteFile(f.path, nullptr);
  }
  for (qsizetype i = run.createdFolders.size() - 1; i >= 0; --i) ops.RemoveFolder(run.createdFolders[i], nullptr);
  // A failed re-setup leaves no registration, as the re-setup button
  // takes it away; an install takes back the one it wrote.
  if (run.reSetup || run.registered) DeleteRegistration();
  p.mainForm().unload();
}

void InstallWork::Register(const QString& target) {
  SetRegString(p.registry, reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName, QStringLiteral("DisplayName"),
               kSoftName);
  SetRegString(p.registry, reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName,
               QStringLiteral("UninstallString"), p.GetWindowsDir() + kInstallerFile + kUninstallOption + target);
}

void InstallWork::DeleteRegistration() { p.DeleteRegKey(reg::HKEY_LOCAL_MACHINE, kUninstallKey, kUninstallName); }

void InstallWork::installFiles(Run& run) {
  run.inPlace = sameFolder(run.source, run.target);
  const QString windowsDir = p.GetWindowsDir();
  // What copies of a stopped run left behind.
  for (const QString& folder : {run.source, run.target, windowsDir}) ops.RemoveTemporaries(folder);

  MakeTarget(run);
  if (!SourceCheck(run)) {
    Rollback(run);
    return;
  }

  // The installer's own copy in the Windows folder: the uninstall registration
  // and the menu entry start it from there. A failure here is not reported.
  QDir().mkpath(windowsDir);
  if (!sameFolder(p.programPath, windowsDir + kInstallerFile))
    ops.CopyFile(p.programPath, windowsDir + kInstallerFile, nullptr);

  InstallCopy(run);
  if (!run.inPlace) KeepCopy(run);
  if (!run.failed()) {
    // From here the program folder holds every distribution file: a run
    // stopped from now on is finished by the re-setup the next start offers.
    Register(run.target);
    run.registered = true;
    // The distribution files leave the installer's folder only once every
    // copy stands in the target folder.
    if (!run.inPlace) Move(run);
  }
  if (run.failed()) {
    msg(p.ws, run.last.description + QStringLiteral("\n上のｴﾗｰが発生したため終了します。") +
                  QString::number(run.last.number));
    Rollback(run);
    return;
  }

  const QString& target = run.target;
  if (!run.reSetup) {
    if (msg(p.ws, QStringLiteral("ｽﾀｰﾄｱｯﾌﾟﾒﾆｭｰにPelbrookを登録しますか？"), forms::vbOKCancel) == forms::vbOK) {
      SetupToolkit& kit = p.toolkit();
      kit.fCreateShellFolder(kAppName);
      kit.fCreateShellLink(kAppName, kAppName, target + QStringLiteral("/pb32.exe"), QString());
      kit.fCreateShellLink(kAppName, kAppName + QStringLiteral("のｾｯﾄｱｯﾌﾟ"), windowsDir + kInstallerFile, QString());
      kit.fCreateShellLink(kAppName, QStringLiteral("Readme.txt"), target + QStringLiteral("/Readme.txt"), QString());
    }
    SetRegString(p.registry, reg::HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook\\DefaultIcon"), QString(),
                 target + QStringLiteral("/pb32.exe,1"));
    SetRegString(p.registry, reg::HKEY_CLASSES_ROOT, QStringLiteral(".pbd"), QString(), QStringLiteral("Pelbrook"));
    // So that opening a .pbd file on the desktop starts the installed program.
    desktop::registerPbdFileType(target + QStringLiteral("/pb32.exe"));
    installFileTypeIcon();
  }

  msg(p.ws, (run.reSetup ? QStringLiteral("正常に再ｾｯﾄｱｯﾌﾟ出来ました。\n") : QStringLiteral("正常にｾｯﾄｱｯﾌﾟ出来ました。\n")) +
                kInstallerFile + QStringLiteral("は、削除してください。"));
  p.DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot + QStringLiteral("\\") + kAppName,
                 QStringLiteral("Setting"));
  p.mainForm().unload();
}

void InstallWork::Uninstall() {
  const QString folder = p.RegisteredProgramFolder();
  FileError last;
  bool failed = false;
  const QString key = kUninstallKey + kUninstallName;
  bool resuming = false;
  if (folder.isEmpty()) {
    // Without the folder nothing may be deleted.
    failed = true;
    last.description = QStringLiteral("ｲﾝｽﾄｰﾙしたﾌｫﾙﾀﾞが記録されていません。");
  } else {
    resuming = !p.GetRegString(reg::HKEY_LOCAL_MACHINE, key, kUninstallingValue).isEmpty();
    SetRegString(p.registry, reg::HKEY_LOCAL_MACHINE, key, kUninstallingValue, QStringLiteral("1"));
    ops.RemoveTemporaries(folder);
    const auto remove = [&](const QString& name) {
      FileError e;
      if (ops.DeleteFile(paths::findNoCase(folder, name), &e)) return;
      // Finishing a stopped uninstall, a file already gone is one done.
      if (resuming && !QFileInfo::exists(paths::findNoCase(folder, name))) return;
      last = e;
      failed = true;
    };
    for (int i = 0; i < table.FileCount; ++i) remove(table.InstallName[i]);
    for (int i = 0; i < table.FileCount; ++i)
      if (table.SourceName[i] != table.InstallName[i]) remove(table.SourceName[i]);
  }
  if (!failed) {
    ops.RemoveFolder(folder, nullptr);  // it stays when it holds the player's own files
    p.DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot, kAppName);
    DeleteRegistration();
    msg(p.ws, QStringLiteral("正常にｱﾝｲﾝｽﾄｰﾙ出来ました。\nWindowsﾃﾞｨﾚｸﾄﾘにある") + kInstallerFile +
                  QStringLiteral("を削除してください。"));
  } else if (msg(p.ws, last.description + QStringLiteral("\n上のｴﾗｰが発生しましたが、ｲﾝｽﾄｰﾙの記録を削除しますか？"),
                 forms::vbOKCancel) == forms::vbOK) {
    DeleteRegistration();
  } else if (!folder.isEmpty() && !resuming) {
    // The record stays as it was before this run.
    reg::HKEY k = 0;
    if (p.registry.RegOpenKeyA(reg::HKEY_LOCAL_MACHINE, textfile::encode(key), &k) == reg::ERROR_SUCCESS) {
      p.registry.RegDeleteValueA(k, textfile::encode(kUninstallingValue));
      p.registry.RegCloseKey(k);
    }
  }
  p.mainForm().unload();
}

}  // namespace setup
