#include "windows/past_form.h"
#include "windows/program.h"
#include "platform/desktop_file_type.h"
#include "windows/do_you_form.h"
#include "windows/main_form.h"
#include "model/reg_string.h"
#include "windows/option_form.h"
#include "windows/use_data_form.h"
#include "windows/yosou_k_form.h"
#include "platform/forms/window_system.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <exception>
#include <optional>

namespace {

const QString kMissingDataFile =
    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (PB32.pbd) が発見できないため､実行できません。終了します。");
const QString kUnreadableDataFile =
    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (PB32.pbd) を読み込めないため､実行できません。終了します。");
const QString kUpdateNewer = QStringLiteral(
    "使用可能のﾃﾞｰﾀﾌｧｲﾙよりが古い物です。最新の物に更新します。\n次回起動から最新のﾃﾞｰﾀﾌｧｲﾙを使用します。");
const QString kUpdateSame = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙは、最新の物です。更新の必要はありません。");
const QString kUpdateOlder = QStringLiteral(
    "ｲﾝﾀｰﾈｯﾄ上のﾃﾞｰﾀﾌｧｲﾙは、使用可能のﾃﾞｰﾀﾌｧｲﾙより古い物です。\n"
    "ｲﾝﾀｰﾈｯﾄ上のﾃﾞｰﾀﾌｧｲﾙの更新が遅れています。2･3日後に再びｱｸｾｽして見てください。");
const QString kUpdateFailed =
    QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙを更新できませんでした。使用可能のﾃﾞｰﾀﾌｧｲﾙは元のままです。");
const QString kDisclaimer = QStringLiteral(
    "本ﾌﾟﾛｸﾞﾗﾑを使用することによって起きる損害\n等について、著作者は一切責任を負いません\n"
    "のでそのむねご了承くださいますか？\n");
const QString kDisclaimerAccepted = QStringLiteral("了解しました｡");
constexpr int kStartupStepWaitMs = 250;
// Another program holds the data file's lock for milliseconds at a time.
constexpr int kDataFileWaitMs = 1000;
// At most this many line numbers are listed; the rest are counted.
constexpr std::size_t kListedLines = 10;

// The size of a regular file; anything whose size cannot be read counts as 0.
qint64 fileSize(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() ? info.size() : 0;
}

// Replaces the data file as a whole or not at all, while no other program
// checks or writes it.
bool copyOver(const QString& from, const QString& to, const QString& appDir) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError) return false;
  DataFileLock lock(appDir);
  if (lock.acquire(kDataFileWaitMs) == DataFileLock::Busy) return false;
  return textfile::writeFileBytes(to, bytes, nullptr, textfile::InPlace::Never);
}

QString skippedLinesMessage(const std::vector<int>& lines) {
  QStringList listed;
  for (std::size_t i = 0; i < lines.size() && i < kListedLines; ++i) listed << QString::number(lines[i]);
  QString text = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (PB32.pbd) の次の行は正しいﾃﾞｰﾀではないため、読み込みませんでした。\n") +
                 QStringLiteral("行: ") + listed.join(QStringLiteral(", "));
  if (lines.size() > kListedLines)
    text += QStringLiteral(" ほか %1 行").arg(qsizetype(lines.size() - kListedLines));
  return text;
}

}  // namespace

void MainForm::tolerant(const char* what, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    qWarning("start-up: %s skipped: %s", what, e.what());
  }
}

void MainForm::MDIForm_Load() {
  p.WindowsLocked = 1;
  p.StartupCalcState = 1;
  // Each step below waits at most this long in all for a store that another
  // process holds locked; what it could not read or write is skipped.
  std::optional<reg::RegistryStore::WaitBudget> wait;
  const auto step = [&] {
    wait.reset();
    wait.emplace(p.registry, kStartupStepWaitMs);
  };
  tolerant("AppDir", [&] { p.AppDir = paths::withSlash(QFileInfo(p.programPath).absolutePath()); });
  step();
  registerFileType();
  // The early exits unload the main window from here; the program then ends.
  if (!updateDataFileFromCommandLine()) {
    unload();
    return;
  }
  tolerant("stale temporary files", [&] { DrawHistory::RemoveStaleTempFiles(p.AppDir); });
  if (!QFileInfo(paths::findNoCase(p.AppDir, kDataFileName)).isFile()) {
    p.ws.msgBox(kMissingDataFile, forms::vbExclamation);
    unload();
    return;
  }
  if (!loadHistory()) {
    unload();
    return;
  }
  step();
  selectStoredGame();
  tolerant("past-draw page", [&] { p.pastForm().Scroll->setValue(0); });
  step();
  restoreMemo();
  step();
  placeWindows();
  step();
  if (!askDisclaimer()) {
    unload();
    return;
  }
  step();
  showTipsAtStart();
  wait.reset();
  p.StartupCalcState = 0;
}

void MainForm::registerFileType() {
  const QString program = p.AppDir + QStringLiteral("pb32.exe");
  tolerant(".pbd", [&] {
    SetRegString(p.registry, reg::HKEY_CLASSES_ROOT, QStringLiteral(".pbd"), QString(), QStringLiteral("Pelbrook"));
  });
  tolerant("open command", [&] {
    SetRegString(p.registry, reg::HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook\\shell\\open\\command"), QString(),
                 program + QStringLiteral(" \"%1\""));
  });
  tolerant("icon", [&] {
    SetRegString(p.registry, reg::HKEY_CLASSES_ROOT, QStringLiteral("Pelbrook\\DefaultIcon"), QString(),
                 program + QStringLiteral(",1"));
  });
  tolerant("desktop file type", [&] { desktop::registerPbdFileType(program); });
}

bool MainForm::updateDataFileFromCommandLine() {
  if (p.arguments.isEmpty()) return true;
  QString path = p.arguments;
  if (path.startsWith(u'"')) path = path.mid(1, path.size() - 2);
  if (path.compare(p.AppDir + kDataFileName, Qt::CaseInsensitive) == 0) return true;
  if (path.right(8).toUpper() != QStringLiteral("PB32.PBD")) return true;

  const QString own = paths::findNoCase(p.AppDir, kDataFileName);
  const qint64 newSize = fileSize(path);
  const qint64 ownSize = fileSize(own);
  if (newSize > ownSize) {
    // The player is told what became of the file once it is known.
    if (copyOver(path, own, p.AppDir))
      p.ws.msgBox(kUpdateNewer, forms::vbOKOnly);
    else
      p.ws.msgBox(kUpdateFailed, forms::vbExclamation);
  } else if (newSize == ownSize) {
    p.ws.msgBox(kUpdateSame, forms::vbOKOnly);
  } else {
    p.ws.msgBox(kUpdateOlder, forms::vbOKOnly);
  }
  return false;
}

bool MainForm::loadHistory() {
  const DrawHistory::LoadResult r = p.history.LoadDrawData(p.AppDir);
  if (!r.ok) {
    QString text = kUnreadableDataFile;
    if (!r.error.isEmpty()) text += u'\n' + r.error;
    p.ws.msgBox(text, forms::vbExclamation);
    return false;
  }
  if (!r.skippedLines.empty()) p.ws.msgBox(skippedLinesMessage(r.skippedLines), forms::vbExclamation);
  return true;
}

void MainForm::selectStoredGame() {
  tolerant("game", [&] {
    const std::optional<QString> type = p.readSetting(QStringLiteral("Type"));
    p.useDataForm().selectGame(type != QStringLiteral("4"), type.has_value());
  });
}

void MainForm::restoreMemo() {
  const std::optional<QString> memo = p.readSetting(QStringLiteral("TextData"));
  OptionForm& o = p.optionForm();
  // Until the memo is read the player cannot type over it.
  memoUnread_ = !memo;
  tolerant("memo box", [&] { o.Text->setEnabled(!memoUnread_); });
  if (memoUnread_) return;
  tolerant("memo text", [&] { o.Text->setText(*memo); });
  tolerant("memo caret", [&] { o.Text->setSelStart(int(o.Text->text().size())); });
  tolerant("memo print button", [&] { o.PrintText->setEnabled(!memo->isEmpty()); });
}

bool MainForm::askDisclaimer() {
  const std::optional<QString> ok = p.readSetting(QStringLiteral("Ok"));
  // Not known yet: asked once it is known not to be accepted.
  disclaimerUnread_ = !ok;
  if (!ok || *ok == kDisclaimerAccepted) return true;
  if (p.ws.msgBox(kDisclaimer, forms::vbCritical | forms::vbOKCancel) != forms::vbOK) return false;
  // The player's answer took its time; the write has its own short wait.
  reg::RegistryStore::WaitBudget wait(p.registry, kStartupStepWaitMs);
  tolerant("disclaimer accepted", [&] { p.saveSetting(QStringLiteral("Ok"), kDisclaimerAccepted); });
  return true;
}

bool MainForm::readWhatStartUpCouldNot() {
  if (memoUnread_ && p.readSetting(QStringLiteral("TextData"))) restoreMemo();
  if (placementUnread_) placeWindows();
  tolerant("prediction record", [&] { p.yosouKForm().showRowsNotYetRead(); });
  if (disclaimerUnread_) return askDisclaimer();
  return true;
}

void MainForm::showTipsAtStart() {
  tolerant("tips", [&] {
    if (settingNumber(QStringLiteral("OneMore")).value_or(0) == 1) p.doYouForm().showModal();
  });
}
