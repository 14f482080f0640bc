/*
 * Starts the whole program against a scripted window system, a temporary folder and a private
 * registry store, then checks what was shown, stored, registered and written. A case first
 * prepares the data file, the settings and the queued answers, then calls load() on the main form,
 * and reads the results from the recorded messages and the program's state. That order matters
 * because boxes and modal windows appear inside load(). Start-up either ends with the main form
 * loaded or stops early and leaves it unloaded, which is how most outcomes are told apart. Further
 * cases cover the shutdown order, the update from a named data file, the desktop files, and stores
 * that are broken or locked.
 */
#include "windows/appearance_form.h"
#include "windows/do_re_form.h"
#include "platform/desktop_file_type.h"
#include "windows/main_form.h"
#include "windows/option_form.h"
#include "windows/resident_form.h"
#include "windows/use_data_form.h"
#include "windows/version_form.h"
#include "platform/text_file.h"
#include "support/file_size_limit.h"
#include "support/peer_store_lock.h"
#include "support/program_fixture.h"
#include "support/store_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

using testing_support::drawLine;
using testing_support::readBytes;

namespace {

// The prompts below are compared character by character, half-width katakana and line breaks
// included, so a change to the program's wording has to be made here too.
const QString kDisclaimer = QStringLiteral(
    "本ﾌﾟﾛｸﾞﾗﾑを使用することによって起きる損害\n等について、著作者は一切責任を負いません\n"
    "のでそのむねご了承くださいますか？\n");
// The stored value counts as consent only when it matches in full, down to the half-width full
// stop at its end.
const QString kAccepted = QStringLiteral("了解しました｡");
const QString kMissing = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (PB32.pbd) が発見できないため､実行できません。終了します。");
// This and the next two texts are the outcomes of comparing a named data file with the program's
// own: larger, equal, smaller. A named file that is absent or is a folder gets the last one.
const QString kNewer = QStringLiteral(
    "使用可能のﾃﾞｰﾀﾌｧｲﾙよりが古い物です。最新の物に更新します。\n次回起動から最新のﾃﾞｰﾀﾌｧｲﾙを使用します。");
const QString kSame = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙは、最新の物です。更新の必要はありません。");
const QString kOlder = QStringLiteral(
    "ｲﾝﾀｰﾈｯﾄ上のﾃﾞｰﾀﾌｧｲﾙは、使用可能のﾃﾞｰﾀﾌｧｲﾙより古い物です。\n"
    "ｲﾝﾀｰﾈｯﾄ上のﾃﾞｰﾀﾌｧｲﾙの更新が遅れています。2･3日後に再びｱｸｾｽして見てください。");

// Draw numbers run from 1 to count and the winning numbers are the same in each line, so files
// differ only in how many draws they hold. A count of 0 gives an empty list.
QStringList draws(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << drawLine(i, QStringLiteral("1234"), QStringLiteral("567"));
  return lines;
}

// A data file of the given draws written at path (header lines included).
void writeDataFileAt(const QString& path, int count) {
  // The two header lines come first, so draw n stands on file line n + 2. A failed ASSERT here
  // returns from this helper only; the calling test is marked as failed but goes on.
  QStringList lines{kDataFileHeader1, kDataFileHeader2};
  lines += draws(count);
  ASSERT_TRUE(textfile::writeLines(path, lines));
}

QString regDefault(reg::RegistryStore& r, const QString& subKey) {
  std::uint32_t type = 0;
  QByteArray data = testing_support::storedValue(r, reg::HKEY_CLASSES_ROOT, textfile::encode(subKey), QByteArray(), &type);
  if (data.startsWith('<') || type != reg::REG_SZ) return QStringLiteral("<none>");
  // Only one terminating zero byte is taken off before decoding; otherwise it would become part of
  // the string and break the comparison.
  if (data.endsWith('\0')) data.chop(1);
  return textfile::decode(data);
}

// Permission bits do not stop root from reading, so the tests that make a file unreadable by
// clearing them skip themselves when this is true.
bool runningAsRoot() { return geteuid() == 0; }

}  // namespace

// Base for the start-up cases. The data file is in place before the test body runs, but nothing is
// started, so a test can still change the file, the settings or the answers before it calls
// start().
class StartupTest : public ProgramTest {
 protected:
  // Thirty draws is the number that later checks of DrawCount() and of the series sizes rely on.
  void SetUp() override { h.writeDataFile(draws(30)); }
  // A player who has run the program before: no first-run step, no disclaimer.
  void returningPlayer() {
    // Both settings are needed for a quiet start: the first marks the program as run before, the
    // second answers the disclaimer. Call this before start(), which reads them.
    p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    p().saveSetting(QStringLiteral("Ok"), kAccepted);
  }
  MainForm& main() { return p().mainForm(); }
  void start() { main().load(); }
};

TEST_F(StartupTest, FirstStartRegistersAsksAndEndsInTheRunningState) {
  // The answer is queued before the start because the disclaimer appears inside load(), where the
  // test has no control.
  ws().answerMsgBox(forms::vbOK);
  bool tipsShownDuringStartup = false;
  // The handler runs while the modal window is up, in the middle of load(). It is the one point
  // where the start-up state can be seen from inside; once start() returns, StartupCalcState is 0
  // again.
  ws().onModal(QStringLiteral("DoYouForm"), [&](forms::Form&) {
    tipsShownDuringStartup = p().StartupCalcState != 0 && p().WindowsLocked == 1;
  });
  start();

  ASSERT_TRUE(main().isLoaded());
  EXPECT_EQ(main().caption(), QStringLiteral("Pelbrook32"));
  EXPECT_EQ(p().AppDir, h.dir());
  EXPECT_EQ(regDefault(*h.registry, QStringLiteral(".pbd")), QStringLiteral("Pelbrook"));
  EXPECT_EQ(regDefault(*h.registry, QStringLiteral("Pelbrook\\shell\\open\\command")),
            h.dir() + QStringLiteral("pb32.exe \"%1\""));
  EXPECT_EQ(regDefault(*h.registry, QStringLiteral("Pelbrook\\DefaultIcon")), h.dir() + QStringLiteral("pb32.exe,1"));

  // A single message means that a first start with a readable data file and a working store says
  // nothing besides the disclaimer.
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, kDisclaimer);
  EXPECT_EQ(ws().messages[0].style, 17);
  EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32"));
  EXPECT_EQ(p().setting(QStringLiteral("Ok")), kAccepted);
  // The test stores no OneMore setting, yet the tips window opens: the first-run step stores "1"
  // for it.
  EXPECT_EQ(ws().modalShown, QStringList{QStringLiteral("DoYouForm")});
  EXPECT_TRUE(tipsShownDuringStartup);
  EXPECT_EQ(p().history.DrawCount(), 30);
  // The two flags end differently: the close lock stays on for as long as the program runs, while
  // the calculation state goes back to 0 at the end of the start.
  EXPECT_EQ(p().WindowsLocked, 1);
  EXPECT_EQ(p().StartupCalcState, 0);
  for (forms::Form* f : p().residentWindows()) EXPECT_TRUE(f->isLoaded()) << f->name().toStdString();
}

TEST_F(StartupTest, StatisticsAreComputedOnceDuringStartup) {
  returningPlayer();
  // OneMore makes the tips window open during the start, which gives the handler below its chance
  // to run.
  p().saveSetting(QStringLiteral("OneMore"), QStringLiteral("1"));
  // The value -1 cannot be a series size, so a handler that never ran fails the check instead of
  // passing by accident.
  int seriesDuringStart = -1;
  ws().onModal(QStringLiteral("DoYouForm"), [&](forms::Form&) {
    // A second request while start-up still runs computes nothing.
    p().useDataForm().Text(0).setText(QStringLiteral("21"));
    // The first record is set to 21 and a calculation is asked for, but StartupCalcState is still
    // nonzero, so the click leaves the series at the 30 records computed before.
    p().appearanceForm().Option_Click(0);
    seriesDuringStart = int(p().stats.DoSeries.size());
  });
  start();
  EXPECT_EQ(seriesDuringStart, 30);  // the whole history, from the game selection
  // The same click after the start does compute, now with the range typed in the handler: records
  // 21 to 30 are 30 - 21 + 1 = 10.
  p().appearanceForm().Option_Click(0);
  EXPECT_EQ(p().stats.DoSeries.size(), 10);  // records 21 to 30
}

// Each case gets a harness of its own, since a consent stored by one case would silence the box in
// the next.
TEST_F(StartupTest, DisclaimerIsAskedUntilAccepted) {
  struct Case {
    const char* stored;
    int answer;  // 0: the box must not appear
    bool runs;
    const char* storedAfter;
  };
  // The third case differs from the accepted text by its last character alone. It must still bring
  // up the box, and Cancel must leave the stored text as it was rather than clear it.
  const Case cases[] = {
      {"", forms::vbOK, true, "了解しました｡"},
      {"", forms::vbCancel, false, ""},
      {"了解しました", forms::vbCancel, false, "了解しました"},  // without the final full stop
      {"了解しました｡", 0, true, "了解しました｡"},
  };
  for (const Case& c : cases) {
    testing_support::ProgramHarness run;
    run.writeDataFile(draws(5));
    run.program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    run.program->saveSetting(QStringLiteral("Ok"), QString::fromUtf8(c.stored));
    // With an answer of 0 nothing is queued, and the checks below then require that no message was
    // shown and nothing unexpected was recorded.
    if (c.answer) run.ws.answerMsgBox(c.answer);
    run.program->mainForm().load();
    EXPECT_EQ(run.program->mainForm().isLoaded(), c.runs) << c.stored << " " << c.answer;
    EXPECT_EQ(run.ws.messages.size(), c.answer ? 1u : 0u) << c.stored;
    EXPECT_EQ(run.program->setting(QStringLiteral("Ok")), QString::fromUtf8(c.storedAfter)) << c.stored;
    EXPECT_TRUE(run.ws.unexpected.isEmpty()) << run.ws.unexpected.join(u'\n').toStdString();
    // An early exit leaves the start-up state as it was; the program is ending.
    if (!c.runs) {
      // Because the state stays nonzero after a refusal, a zero StartupCalcState can be read as a
      // start that ran to its end.
      EXPECT_NE(run.program->StartupCalcState, 0);
    }
  }
}

TEST_F(StartupTest, StoredGameIsSelected) {
  // Only the exact text "4" selects option 1. The trailing space in "4 " is enough to fall back to
  // option 0, as do an empty value and other text.
  const std::pair<const char*, int> cases[] = {{"", 0}, {"3", 0}, {"4", 1}, {"x", 0}, {"4 ", 0}};
  for (auto [stored, option] : cases) {
    testing_support::ProgramHarness run;
    run.writeDataFile(draws(5));
    run.program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    run.program->saveSetting(QStringLiteral("Ok"), kAccepted);
    run.program->saveSetting(QStringLiteral("Type"), QString::fromUtf8(stored));
    run.program->mainForm().load();
    EXPECT_TRUE(run.program->useDataForm().Option(option).value()) << "Type=" << stored;
    // The options are a pair, so 1 - option is the other one: for "4" option 1 must be on and
    // option 0 off.
    EXPECT_FALSE(run.program->useDataForm().Option(1 - option).value()) << "Type=" << stored;
  }
}

TEST_F(StartupTest, TipsWindowOpensOnlyWhenOneMoreIsOne) {
  // The setting is compared as text with "1"; a "2" does not count as true.
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"", false}, {"abc", false}, {"2", false}};
  for (auto [stored, shown] : cases) {
    testing_support::ProgramHarness run;
    run.writeDataFile(draws(5));
    run.program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    run.program->saveSetting(QStringLiteral("Ok"), kAccepted);
    run.program->saveSetting(QStringLiteral("OneMore"), QString::fromUtf8(stored));
    // The handler is registered for all cases, so a window opened by mistake still returns and
    // shows up in modalShown.
    run.ws.onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
    run.program->mainForm().load();
    EXPECT_EQ(run.ws.modalShown.contains(QStringLiteral("DoYouForm")), shown) << "OneMore=" << stored;
    // The calculation state must be cleared on both paths, with the tips window and without it.
    EXPECT_EQ(run.program->StartupCalcState, 0);
  }
}

TEST_F(StartupTest, MemoIsRestoredWithCaretAtTheEnd) {
  returningPlayer();
  p().saveSetting(QStringLiteral("TextData"), QStringLiteral("次は 123"));
  start();
  OptionForm& o = p().optionForm();
  EXPECT_EQ(o.Text->text(), QStringLiteral("次は 123"));
  // The caret position counts characters, not bytes: two Japanese characters, a space and three
  // digits make 6, while the same text takes 10 bytes in UTF-8.
  EXPECT_EQ(o.Text->selStart(), 6);
  // Printing is enabled because the restored memo has text; the case with an empty memo checks the
  // opposite.
  EXPECT_TRUE(o.PrintText->enabled());
}

// A window without a stored placement has to open all the same. Nothing is saved for the other
// windows here, so a start that took missing values for "hidden" would fail.
TEST_F(StartupTest, EveryResidentWindowIsOpenWithoutSavedPlacement) {
  returningPlayer();  // only "AppearanceForm.Top" saved
  start();
  for (forms::Form* f : p().residentWindows()) EXPECT_TRUE(f->isVisible()) << f->name().toStdString();
}

TEST_F(StartupTest, EmptyMemoLeavesPrintDisabled) {
  returningPlayer();
  start();
  EXPECT_EQ(p().optionForm().Text->text(), QString());
  EXPECT_FALSE(p().optionForm().PrintText->enabled());
}

TEST_F(StartupTest, MissingDataFileEndsWithItsMessageAfterRegistering) {
  // No disclaimer consent is stored either, yet the one message expected is about the data file.
  // The file is therefore looked for before the disclaimer is asked, and after the file type is
  // registered.
  QFile::remove(h.dir() + kDataFileName);
  ws().answerMsgBox(forms::vbOK);
  start();
  EXPECT_FALSE(main().isLoaded());
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, kMissing);
  EXPECT_EQ(ws().messages[0].style, 48);
  EXPECT_EQ(regDefault(*h.registry, QStringLiteral(".pbd")), QStringLiteral("Pelbrook"));
  // The start stops before the close lock is taken, so nothing is left locked.
  EXPECT_EQ(p().WindowsLocked, 0);
}

TEST_F(StartupTest, DataFileNamedInAnotherCaseIsFound) {
  // On a file system that tells case apart this is a different name, so the program has to search
  // without regard to case instead of opening the fixed name.
  QFile::rename(h.dir() + kDataFileName, h.dir() + QStringLiteral("PB32.PBD"));
  returningPlayer();
  start();
  EXPECT_TRUE(main().isLoaded());
  EXPECT_EQ(p().history.DrawCount(), 30);
}

TEST_F(StartupTest, UnreadableDataFileIsReportedAndLeftAlone) {
  if (runningAsRoot()) GTEST_SKIP() << "root reads every file";
  const QString path = h.dir() + kDataFileName;
  const QByteArray before = readBytes(path);
  QFile::setPermissions(path, QFileDevice::Permissions());
  ws().answerMsgBox(forms::vbOK);
  start();
  // The permissions come back before the checks, since the last one has to read the file to
  // compare its bytes.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_FALSE(main().isLoaded());
  ASSERT_EQ(ws().messages.size(), 1u);
  // Only the beginning of the prompt is compared, so any text that follows it is left open.
  EXPECT_TRUE(ws().messages[0].prompt.startsWith(
      QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ (PB32.pbd) を読み込めないため､実行できません。終了します。")));
  EXPECT_EQ(readBytes(path), before);
}

TEST_F(StartupTest, LinesLeftOutAreToldOnceWithTheirNumbers) {
  QStringList lines = draws(3);
  lines.insert(1, QStringLiteral("これは当選番号ではありません"));  // file line 4
  // The fields have five and two digits instead of four and three. The total of seven is the same
  // as in a good line, so the widths have to be checked field by field.
  lines.insert(3, drawLine(9, QStringLiteral("12345"), QStringLiteral("67")));  // line 6, fields of wrong widths
  h.writeDataFile(lines);
  returningPlayer();
  ws().answerMsgBox(forms::vbOK);
  start();
  EXPECT_TRUE(main().isLoaded());
  // The three good draws around the bad lines are kept; a bad line is left out without ending the
  // reading.
  EXPECT_EQ(p().history.DrawCount(), 3);
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_TRUE(ws().messages[0].prompt.endsWith(QStringLiteral("行: 4, 6"))) << ws().messages[0].prompt.toStdString();
  EXPECT_EQ(ws().messages[0].style, 48);
}

TEST_F(StartupTest, ManyLinesLeftOutAreCountedBeyondTheFirstTen) {
  QStringList lines = draws(2);
  for (int i = 0; i < 15; ++i) lines << QStringLiteral("bad");  // file lines 5 to 19
  h.writeDataFile(lines);
  returningPlayer();
  ws().answerMsgBox(forms::vbOK);
  start();
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_TRUE(ws().messages[0].prompt.endsWith(QStringLiteral("行: 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 ほか 5 行")))
      << ws().messages[0].prompt.toStdString();
}

TEST_F(StartupTest, CloseLockHoldsWhileRunningAndShutDownClosesEverything) {
  returningPlayer();
  start();
  ws().answerMsgBox(forms::vbOK);
  // While the close lock is on, a window answers a request to close with a message and stays
  // loaded.
  EXPECT_FALSE(p().appearanceForm().requestClose());
  EXPECT_TRUE(p().appearanceForm().isLoaded());
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, CloseRefusedMessage);

  ws().onModal(QStringLiteral("VersionForm"), [](forms::Form&) {});
  p().versionForm().showModal();  // loaded, then hidden
  // Closing the main form is the way out: it lifts the lock and unloads the other windows,
  // including the version window, which is not a resident one and was only hidden.
  EXPECT_TRUE(main().requestClose());
  EXPECT_EQ(ws().messages.size(), 1u);  // nothing more was said
  EXPECT_FALSE(main().isLoaded());
  EXPECT_EQ(p().WindowsLocked, 0);
  for (forms::Form* f : p().residentWindows()) EXPECT_FALSE(f->isLoaded()) << f->name().toStdString();
  EXPECT_FALSE(p().versionForm().isLoaded());
  // Help is told to quit exactly once, with the help file's full path, as part of the shutdown.
  ASSERT_EQ(ws().helpCalls.size(), 1u);
  EXPECT_EQ(ws().helpCalls[0].command, forms::HELP_QUIT);
  EXPECT_EQ(ws().helpCalls[0].file, h.dir() + QStringLiteral("Pb32.hlp"));
}

TEST_F(StartupTest, EveryResidentWindowRefusesToCloseWhileRunning) {
  returningPlayer();
  start();
  const QString refused = QStringLiteral(
      "このｳｨﾝﾄﾞｳは、消すことが出来ません。\n邪魔でしたら、ｱｲｺﾝ化しておいてください｡");
  // The names stand in the order of residentWindows() and are matched by index, so a window added
  // to or moved in that list needs the same change here.
  const char* names[] = {"AppearanceForm", "DoReForm",       "OptionForm",      "PastForm",  "UseDataForm",
                         "AverageForm",    "DoReNumberForm", "ExpectationForm", "YosouKForm"};
  const auto windows = p().residentWindows();
  ASSERT_EQ(windows.size(), 9u);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    forms::Form& f = *windows[i];
    EXPECT_EQ(f.name(), QString::fromLatin1(names[i]));
    // The messages are emptied in each round so that a count of 1 proves that this window gave the
    // refusal.
    ws().messages.clear();
    ws().answerMsgBox(forms::vbOK);
    EXPECT_FALSE(f.requestClose()) << names[i];
    EXPECT_TRUE(f.isLoaded()) << names[i];
    ASSERT_EQ(ws().messages.size(), 1u) << names[i];
    EXPECT_EQ(ws().messages[0].prompt, refused) << names[i];
    EXPECT_EQ(ws().messages[0].style, 48) << names[i];
    EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32")) << names[i];
  }
}

// Keeps the order in which windows are unloaded.
class UnloadRecorder : public forms::TestWindowSystem {
 public:
  QStringList unloaded;
  // The name is noted first and the call is then passed on, so the base class still does its own
  // work for the unloaded window.
  void formUnloaded(forms::Form& form) override {
    unloaded << form.name();
    TestWindowSystem::formUnloaded(form);
  }
};

TEST_F(StartupTest, ShutDownUnloadsInItsFixedOrder) {
  UnloadRecorder rec;
  // This program is built by hand because the recorder has to be its window system. It shares the
  // fixture's registry and folder and therefore finds the data file with 30 draws.
  Pb32Program run(rec, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
  run.saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
  run.saveSetting(QStringLiteral("Ok"), kAccepted);
  run.mainForm().load();
  ASSERT_TRUE(run.mainForm().isLoaded());
  // The modal windows need handlers before the menu clicks below, because a click returns only
  // after its modal window has ended. The windows then stay loaded but hidden, and the shutdown
  // has to unload them as well.
  for (const char* modal : {"TuikaForm", "SaitenForm", "VersionForm", "DoYouForm"})
    rec.onModal(QString::fromLatin1(modal), [](forms::Form&) {});
  run.mainForm().SMF(0).click();
  run.mainForm().SubMenuOp(0).click();
  run.mainForm().SMH(5).click();
  run.mainForm().SubMenuOp(2).click();
  // Anything unloaded before the shutdown is dropped, so the list compared below holds the
  // shutdown alone.
  rec.unloaded.clear();

  EXPECT_TRUE(run.mainForm().requestClose());
  // Nine resident windows, four modal ones and the main form last make 14 names. The order is not
  // that of residentWindows(): DoReNumberForm, for instance, goes just before the main form.
  const QStringList order = {
      QStringLiteral("AppearanceForm"), QStringLiteral("AverageForm"), QStringLiteral("YosouKForm"),
      QStringLiteral("UseDataForm"),    QStringLiteral("TuikaForm"),   QStringLiteral("SaitenForm"),
      QStringLiteral("DoReForm"),       QStringLiteral("ExpectationForm"), QStringLiteral("VersionForm"),
      QStringLiteral("PastForm"),       QStringLiteral("OptionForm"),  QStringLiteral("DoYouForm"),
      QStringLiteral("DoReNumberForm"), QStringLiteral("MainForm")};
  EXPECT_EQ(rec.unloaded, order);
  EXPECT_TRUE(rec.unexpected.isEmpty()) << rec.unexpected.join(u'\n').toStdString();
}

TEST_F(StartupTest, StartGoesOnWhenTheRegistryRefusesEverything) {
  // A store whose database cannot be opened refuses every read and write.
  QDir().mkpath(h.temp.path() + QStringLiteral("/not-a-database"));
  // The path names a folder, so no database file can be opened there, however often it is tried.
  reg::RegistryStore broken(h.temp.path() + QStringLiteral("/not-a-database"));
  Pb32Program run(ws(), broken, h.dir() + QStringLiteral("pb32.exe"), QString());
  // Two answers are queued because two boxes follow: the warning about the store, then the
  // disclaimer, which is asked since no consent can be read.
  ws().answerMsgBox(forms::vbOK);
  ws().answerMsgBox(forms::vbOK);
  ws().onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
  run.mainForm().load();
  EXPECT_TRUE(run.mainForm().isLoaded());
  EXPECT_EQ(run.StartupCalcState, 0);
  // The player is told once why nothing is kept, with the store's path and
  // the reason, and the start goes on.
  EXPECT_EQ(ws().prompts(),
            QStringList({QStringLiteral("設定を保存するﾌｧｲﾙを開けないか書き込めないため、設定は保存されません｡\n") +
                             broken.path() + QStringLiteral("\n(同じ名前のﾌｫﾙﾀﾞがあります)"),
                         kDisclaimer}));
  EXPECT_EQ(ws().messages[0].style, 48);
  ws().tickTimers();  // refused writes are skipped without another word
  EXPECT_EQ(ws().messages.size(), 2u);
}

// The data-file update by a path on the command line.
class CommandLineTest : public ::testing::Test {
 protected:
  QTemporaryDir elsewhere;
};

TEST_F(CommandLineTest, NamedDataFileReplacesTheOwnOnlyWhenLarger) {
  struct Case {
    const char* what;
    int ownDraws, newDraws;
    bool quoted;
    QString message;
    bool replaced;
  };
  // An ownDraws of -1 means that no own file is written; any named file with draws then counts as
  // the newer one.
  const Case cases[] = {
      {"larger", 10, 12, false, kNewer, true},
      {"larger, quoted", 10, 12, true, kNewer, true},
      {"equal", 10, 10, false, kSame, false},
      {"smaller", 10, 8, false, kOlder, false},
      {"own file missing", -1, 3, false, kNewer, true},
  };
  for (const Case& c : cases) {
    QTemporaryDir download;
    const QString named = download.path() + QStringLiteral("/PB32.PBD");
    writeDataFileAt(named, c.newDraws);
    // Quotes around the path must be taken off before the file is looked up; both forms have to
    // give the same result.
    const QString arg = c.quoted ? u'"' + named + u'"' : named;
    testing_support::ProgramHarness run(arg);
    if (c.ownDraws >= 0) run.writeDataFile(draws(c.ownDraws));
    const QString own = run.dir() + kDataFileName;
    // In the case without an own file these bytes are not used, because that case expects a
    // replacement and compares with the named file.
    const QByteArray ownBefore = readBytes(own);
    run.ws.answerMsgBox(forms::vbOK);
    run.program->mainForm().load();

    // With a usable path on the command line the run only updates: it reports the outcome and ends
    // without opening the main form, whether or not the file was replaced.
    EXPECT_FALSE(run.program->mainForm().isLoaded()) << c.what;
    ASSERT_EQ(run.ws.messages.size(), 1u) << c.what;
    EXPECT_EQ(run.ws.messages[0].prompt, c.message) << c.what;
    // The outcomes of a working comparison have style 0; a failed copy is reported with 48.
    EXPECT_EQ(run.ws.messages[0].style, 0) << c.what;
    EXPECT_EQ(readBytes(own), c.replaced ? readBytes(named) : ownBefore) << c.what;
    EXPECT_EQ(regDefault(*run.registry, QStringLiteral(".pbd")), QStringLiteral("Pelbrook")) << c.what;

    if (c.replaced) {
      // The next start shows the new history.
      forms::TestWindowSystem ws2;
      // A second program on the same folder and registry stands for the next start. It gets no
      // argument, so it opens normally and must count the draws of the new file.
      Pb32Program next(ws2, *run.registry, run.dir() + QStringLiteral("pb32.exe"), QString());
      next.saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
      next.saveSetting(QStringLiteral("Ok"), kAccepted);
      next.mainForm().load();
      EXPECT_TRUE(next.mainForm().isLoaded()) << c.what;
      EXPECT_EQ(next.history.DrawCount(), c.newDraws) << c.what;
    }
  }
}

TEST_F(CommandLineTest, OtherArgumentsAreIgnored) {
  // The %1 is replaced by the harness folder, which ends in a slash. The first two patterns lead
  // back to the program's own file, which must not be treated as an update of itself.
  const QString cases[] = {
      QStringLiteral("%1PB32.PBD"),        // the own data file, in another case
      QStringLiteral("\"%1Pb32.Pbd\""),    // the own data file, quoted
      QStringLiteral("%1../x/other.pbd"),  // another name
      QStringLiteral("%1../x/pb32.pbd.bak"),
      QStringLiteral("-u"),
  };
  for (const QString& pattern : cases) {
    testing_support::ProgramHarness run;
    const QString arg = pattern.arg(run.dir());
    run.writeDataFile(draws(4));
    // The argument contains the harness folder, which is known only once the harness exists. The
    // case therefore starts a second program with the harness's parts instead of run.program.
    Pb32Program started(run.ws, *run.registry, run.dir() + QStringLiteral("pb32.exe"), arg);
    started.saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    started.saveSetting(QStringLiteral("Ok"), kAccepted);
    started.mainForm().load();
    EXPECT_TRUE(started.mainForm().isLoaded()) << arg.toStdString();
    // An ignored argument is passed over without a word and the start is a normal one.
    EXPECT_TRUE(run.ws.messages.empty()) << arg.toStdString();
    EXPECT_EQ(started.history.DrawCount(), 4);
  }
}

TEST_F(CommandLineTest, UnusableNamedFilesCountAsEmpty) {
  struct Case {
    const char* what;
    bool folder;  // a folder of that name instead of a file
  };
  for (const Case& c : {Case{"missing", false}, Case{"folder", true}}) {
    QTemporaryDir download;
    const QString named = download.path() + QStringLiteral("/pb32.pbd");
    // Without this call nothing exists at the path. Both cases count as size zero, which is less
    // than the ten draws of the own file, so the answer is the "older" message and not an error.
    if (c.folder) QDir().mkpath(named);
    testing_support::ProgramHarness run(named);
    run.writeDataFile(draws(10));
    const QByteArray before = readBytes(run.dir() + kDataFileName);
    run.ws.answerMsgBox(forms::vbOK);
    run.program->mainForm().load();
    EXPECT_FALSE(run.program->mainForm().isLoaded()) << c.what;
    EXPECT_EQ(run.ws.prompts(), QStringList{kOlder}) << c.what;
    EXPECT_EQ(readBytes(run.dir() + kDataFileName), before) << c.what;
  }
}

TEST_F(CommandLineTest, FailedCopyIsReportedAndKeepsTheOwnFile) {
  if (runningAsRoot()) GTEST_SKIP() << "root reads every file";
  const QString named = elsewhere.path() + QStringLiteral("/PB32.PBD");
  // Twenty draws against ten make the named file the larger one, so the update is attempted and
  // fails at the copying, where the missing permission matters.
  writeDataFileAt(named, 20);
  QFile::setPermissions(named, QFileDevice::Permissions());
  testing_support::ProgramHarness run(named);
  run.writeDataFile(draws(10));
  const QByteArray before = readBytes(run.dir() + kDataFileName);
  run.ws.answerMsgBox(forms::vbOK);
  run.program->mainForm().load();
  QFile::setPermissions(named, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_FALSE(run.program->mainForm().isLoaded());
  // The outcome only, once: no word of an update that did not happen.
  ASSERT_EQ(run.ws.messages.size(), 1u);
  EXPECT_EQ(run.ws.messages[0].prompt,
            QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙを更新できませんでした。使用可能のﾃﾞｰﾀﾌｧｲﾙは元のままです。"));
  EXPECT_EQ(run.ws.messages[0].style, 48);
  // The own file must be unchanged to the byte, so a failed copy may not have started to overwrite
  // it.
  EXPECT_EQ(readBytes(run.dir() + kDataFileName), before);
}

TEST_F(CommandLineTest, CopyCutShortByAFullDiskIsReportedAndKeepsTheOwnFile) {
  struct Case {
    const char* what;
    int newDraws;
  };
  // A small file fails only when its buffer is flushed, a large one while it is written.
  for (const Case& c : {Case{"small", 12}, Case{"large", 400}}) {
    QTemporaryDir download;
    // Both sizes, 12 and 400 draws, are larger than the own ten, so both cases get as far as
    // copying.
    const QString named = download.path() + QStringLiteral("/PB32.PBD");
    writeDataFileAt(named, c.newDraws);
    testing_support::ProgramHarness run(named);
    run.writeDataFile(draws(10));
    const QByteArray before = readBytes(run.dir() + kDataFileName);
    // One answer is for the warning about the settings store and one for the outcome of the
    // update.
    for (int i = 0; i < 2; ++i) run.ws.answerMsgBox(forms::vbOK);
    {
      // The limit is half the size of the own file, and the named file is larger still, so its
      // copy can never fit. The block ends the limit before the checks below.
      testing_support::FileSizeLimit full(rlim_t(before.size() / 2));
      run.program->mainForm().load();
    }
    EXPECT_FALSE(run.program->mainForm().isLoaded()) << c.what;
    // The full disk refuses the settings store first, which is said once;
    // then the update's outcome, once, and never the word that it is made.
    ASSERT_EQ(run.ws.messages.size(), 2u) << c.what;
    EXPECT_TRUE(run.ws.messages[0].prompt.startsWith(QStringLiteral("設定を保存するﾌｧｲﾙを開けないか書き込めないため")))
        << c.what;
    EXPECT_EQ(run.ws.messages[1].prompt,
              QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙを更新できませんでした。使用可能のﾃﾞｰﾀﾌｧｲﾙは元のままです。"))
        << c.what;
    EXPECT_EQ(run.ws.messages[1].style, 48) << c.what;
    EXPECT_EQ(readBytes(run.dir() + kDataFileName), before) << c.what;
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(run.dir()).entryList({QStringLiteral("pb32.pbd*")}, QDir::Files),
              QStringList{kDataFileName})
        << c.what;
  }
}

// The desktop side of the file-type registration.
class DesktopRegistrationTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The variable is set before any start, because the start is what writes the files.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  }
  QString entryPath() const { return dataHome.path() + u'/' + desktop::kDesktopEntryFile; }
  QString mimePath() const { return dataHome.path() + u'/' + desktop::kMimePackageFile; }
  QTemporaryDir dataHome;
};

TEST_F(DesktopRegistrationTest, StartWritesMimeTypeAndDesktopEntry) {
  returningPlayer();
  start();
  const QString entry = QString::fromUtf8(readBytes(entryPath()));
  EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
  // The arg() call fills in only %1; the %f is not a numbered place and stays as the field code
  // for the opened file.
  EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"%1pb32.exe\" %f\n").arg(h.dir()))) << entry.toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-pelbrook-pbd;\n")));
  const QString mime = QString::fromUtf8(readBytes(mimePath()));
  EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-pelbrook-pbd\">")));
  EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.pbd\"/>")));
  // The desktop reads the type from the cache that the database tool builds.
  if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
    // The cache is checked only where the tool is installed; without it the two files above are
    // all that can be expected.
    EXPECT_TRUE(QFileInfo::exists(dataHome.path() + QStringLiteral("/mime/mime.cache")));
  }
}

TEST_F(DesktopRegistrationTest, CurrentFilesAreNotTouched) {
  returningPlayer();
  start();
  // The files get an old date that no rewrite could leave behind: writing them again, even with
  // the same content, would set the current time.
  const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
  for (const QString& path : {entryPath(), mimePath()}) {
    QFile f(path);
    // Setting a file time needs an open file, and ReadWrite opens it without emptying it as
    // WriteOnly would.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  }
  forms::TestWindowSystem ws2;
  Pb32Program again(ws2, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
  again.mainForm().load();
  ASSERT_TRUE(again.mainForm().isLoaded());
  EXPECT_EQ(QFileInfo(entryPath()).lastModified(), old);
  EXPECT_EQ(QFileInfo(mimePath()).lastModified(), old);
}

TEST_F(DesktopRegistrationTest, UnwritableDataFolderDoesNotStopTheStart) {
  QFile blocker(dataHome.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A plain file stands where the folder should be, so no subfolder can be made in it. The
  // registration is given up silently and the program still opens.
  qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));  // a file, not a folder
  returningPlayer();
  start();
  EXPECT_TRUE(main().isLoaded());
  EXPECT_TRUE(ws().messages.empty());
}

TEST(DesktopExecTest, ProgramPathIsQuotedAsOneArgument) {
  // One backslash in a path grows to four: quoting makes two of it, and the entry file's escape
  // doubles each. A quote becomes two backslashes and the quote, and "100%" becomes "100%%".
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("/opt/pb/pb32.exe"), QStringLiteral("\"/opt/pb/pb32.exe\" %f")},
      {QStringLiteral("/home/a b/ﾍﾟﾙ/pb32.exe"), QStringLiteral("\"/home/a b/ﾍﾟﾙ/pb32.exe\" %f")},
      // Inside quotes " ` $ \ take a backslash, which the entry file's own
      // escape then doubles; % is doubled so it is no field code.
      {QStringLiteral("/x\"y/pb32.exe"), QStringLiteral("\"/x\\\\\"y/pb32.exe\" %f")},
      {QStringLiteral("/x$HOME/pb32.exe"), QStringLiteral("\"/x\\\\$HOME/pb32.exe\" %f")},
      {QStringLiteral("/x`id`/pb32.exe"), QStringLiteral("\"/x\\\\`id\\\\`/pb32.exe\" %f")},
      {QStringLiteral("/x\\y/pb32.exe"), QStringLiteral("\"/x\\\\\\\\y/pb32.exe\" %f")},
      {QStringLiteral("/100%/pb32.exe"), QStringLiteral("\"/100%%/pb32.exe\" %f")},
  };
  for (const auto& [path, exec] : cases) EXPECT_EQ(desktop::execValue(path), exec) << path.toStdString();
}

TEST(DesktopExecTest, PathsWithLineBreaksAreRefused) {
  // Written into the entry file, the line break would end the Exec line and the rest would be read
  // as a line of its own, here one that looks like a group header. A tab is refused as well.
  EXPECT_FALSE(desktop::execValue(QStringLiteral("/x\n[Desktop Entry]/pb32.exe")).has_value());
  EXPECT_FALSE(desktop::execValue(QStringLiteral("/x\ty/pb32.exe")).has_value());
}

// A rewrite killed halfway leaves its temporary file; the next start removes it.
TEST_F(StartupTest, StaleTemporaryDataFilesAreRemovedAtStart) {
  returningPlayer();
  // The two names differ only in the file they belong to, and both files get the same age. Only
  // the one derived from the data file's name may be removed.
  const QString stale = h.dir() + QStringLiteral(".pb32.pbd.pb32tmp-q7Xk2A");
  const QString other = h.dir() + QStringLiteral(".notes.txt.pb32tmp-q7Xk2A");
  for (const QString& path : {stale, other}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0001,");
    // The bytes have to reach the file before its time is set; a later flush of the buffer would
    // make it new again.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
  }
  start();
  ASSERT_TRUE(main().isLoaded());
  EXPECT_FALSE(QFile::exists(stale));
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_EQ(p().history.DrawCount(), 30);
}

// Files the player keeps beside the data file are the player's, whatever
// their names and age: a start leaves them as they are.
TEST_F(StartupTest, ThePlayersOwnFilesBesideTheDataFileSurviveAStart) {
  returningPlayer();
  // These names begin like the data file's, and the last even ends in six mixed characters as a
  // temporary name might. They lack the leading dot and the "pb32tmp-" part, and that must be
  // enough to keep them.
  const QStringList names{QStringLiteral("pb32.pbd.backup"), QStringLiteral("PB32.PBD.ORIGIN"),
                          QStringLiteral("pb32.pbd.2026ok"), QStringLiteral("pb32.pbd.Ab3dE9")};
  for (const QString& name : names) {
    QFile f(h.dir() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each file holds its own name, so a file that was replaced or mixed up is noticed as well as
    // a deleted one.
    f.write(name.toLatin1());
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
  }
  start();
  ASSERT_TRUE(main().isLoaded());
  for (const QString& name : names) {
    QFile f(h.dir() + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(f.readAll(), name.toLatin1());
  }
  EXPECT_EQ(p().history.DrawCount(), 30);
}

// Another process holds the store for a second: the start waits only a
// little per step and skips what the store refused (waiting a whole busy
// timeout, it would have written the file type once the lock went).
TEST_F(StartupTest, StartDoesNotWaitOutALockedStore) {
  // The settings are saved before the lock is taken, since they could not be written afterwards.
  returningPlayer();
  h.registry->setBusyTimeout(20000);
  {
    testing_support::StoreLock lock(h.registry->path());
    ASSERT_TRUE(lock.locked());
    // A start that waited out a busy timeout would see the lock go and write.
    lock.releaseAfter(std::chrono::seconds(1));
    start();
    ASSERT_TRUE(main().isLoaded());
    EXPECT_EQ(regDefault(*h.registry, QStringLiteral(".pbd")), QStringLiteral("<none>"));
  }
  EXPECT_EQ(p().history.DrawCount(), 30);
  // A store that is merely busy is not reported to the player, unlike one that cannot be opened.
  EXPECT_TRUE(ws().messages.empty());
}

// A store that cannot be opened, and a run with no home folder for one: the
// player is told once, with the path and the reason, and the program runs.
TEST_F(StartupTest, AStoreThatCannotBeUsedIsToldOnce) {
  QFile blocker(h.temp.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The path leads through a plain file, so its folders can never be made.
  const QString unmakeable = blocker.fileName() + QStringLiteral("/pb32/registry.sqlite");
  struct Case {
    QString path;
    QString message;
  };
  const Case cases[] = {
      {unmakeable, QStringLiteral("設定を保存するﾌｧｲﾙを開けないか書き込めないため、設定は保存されません｡\n") + unmakeable +
                       QStringLiteral("\n(ﾊﾟｽの途中にﾌｫﾙﾀﾞではないﾌｧｲﾙがあります)")},
      {QString(), QStringLiteral("設定を保存する場所がないため、設定は保存されずに実行します｡\n"
                                 "(no home folder: HOME is not set and the password database names none)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    forms::TestWindowSystem ws2;
    reg::RegistryStore store(c.path);
    Pb32Program run(ws2, store, h.dir() + QStringLiteral("pb32.exe"), QString());
    ws2.answerMsgBox(forms::vbOK);
    // The first answer is for the warning, the second for the disclaimer.
    ws2.answerMsgBox(forms::vbOK);
    ws2.onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
    run.mainForm().load();
    ASSERT_TRUE(run.mainForm().isLoaded());
    ASSERT_EQ(ws2.prompts(), QStringList({c.message, kDisclaimer}));
    EXPECT_EQ(ws2.messages[0].style, 48);
    // Later writes fail the same way without another word.
    run.optionForm().Text->setText(QStringLiteral("memo"));
    ws2.tickTimers();
    EXPECT_EQ(ws2.messages.size(), 2u);
    EXPECT_TRUE(ws2.unexpected.isEmpty()) << ws2.unexpected.join(QStringLiteral("\n")).toStdString();
  }
}

// Another process holds the store while the program starts, with the write-
// ahead log (reads go on, writes wait) and with the rollback journal (reads
// wait too). No setting is replaced by what a missing one would mean: the
// disclaimer accepted before is not asked, the placement is restored once it
// can be read and only then saved, the memo is shown once it can be read and
// cannot be typed over before, the game stays as stored.
TEST_F(StartupTest, SettingsThatCannotBeReadAtTheStartAreNeverReplaced) {
  const QString memo = QStringLiteral("ﾒﾓ 1行目\r\n2行目");
  // The keys are spelled as the program uses them, WindowSate for the inner windows and
  // WindowState for the main form. With another spelling the stored value would not be found.
  const std::pair<const char*, QString> stored[] = {
      {"Ok", kAccepted},
      {"Type", QStringLiteral("4")},
      {"TextData", memo},
      {"AppearanceForm.Left", QStringLiteral("-1620")},
      {"AppearanceForm.Top", QStringLiteral("330")},
      {"AppearanceForm.WindowSate", QStringLiteral("0")},
      {"DoReForm.WindowSate", QStringLiteral("1")},
      {"MainForm.Left", QStringLiteral("300")},
      {"MainForm.Top", QStringLiteral("200")},
      {"MainForm.Width", QStringLiteral("9000")},
      {"MainForm.Height", QStringLiteral("7000")},
      {"MainForm.WindowState", QStringLiteral("0")},
  };
  for (const char* mode : {"wal", "delete"}) {
    SCOPED_TRACE(mode);
    const bool rollback = qstrcmp(mode, "delete") == 0;
    testing_support::ProgramHarness run;
    run.writeDataFile(draws(30));
    {
      // Through a connection of its own, gone before the peer sets the journal mode.
      reg::RegistryStore seed(run.registry->path());
      SettingsStore settings(seed);
      for (const auto& [key, value] : stored)
        ASSERT_TRUE(settings.SaveSetting(kAppName, kSettingSection, QLatin1String(key), value));
    }
    // Inside the loop this name hides the fixture's p(); the checks are about this case's own
    // program.
    Program& p = *run.program;
    testing_support::PeerStoreLock lock(run.registry->path(), QLatin1String(mode));
    ASSERT_TRUE(lock.locked());
    p.mainForm().load();
    ASSERT_TRUE(p.mainForm().isLoaded());
    EXPECT_TRUE(run.ws.messages.empty()) << run.ws.prompts().join(QStringLiteral("|")).toStdString();
    OptionForm& o = p.optionForm();
    // With the log the settings were read at the start; with the rollback
    // journal the memo waits, unwritable, and the game shown is Numbers 3.
    EXPECT_EQ(o.Text->enabled(), !rollback);
    EXPECT_EQ(o.Text->text(), rollback ? QString() : memo);
    // The stored game "4" is not Numbers 3, so true here means that the setting could not be read
    // yet and the default is shown.
    EXPECT_EQ(p.useDataForm().isNumbers3(), rollback);
    // The timer runs three times while the lock is held. These ticks may neither report anything
    // nor leave default values waiting to be saved once the lock is gone.
    for (int tick = 0; tick < 3; ++tick) run.ws.tickTimers();

    lock.release();
    // Two ticks leave room for both steps: the settings are read and applied first and saved only
    // after that.
    run.ws.tickTimers();
    run.ws.tickTimers();
    EXPECT_TRUE(run.ws.messages.empty()) << run.ws.prompts().join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(o.Text->enabled());
    EXPECT_EQ(o.Text->text(), memo);
    EXPECT_EQ(p.appearanceForm().left(), -1620);
    EXPECT_EQ(p.appearanceForm().top(), 330);
    EXPECT_EQ(p.doReForm().windowState(), forms::vbMinimized);
    EXPECT_EQ(p.mainForm().left(), 300);
    EXPECT_EQ(p.mainForm().width(), 9000);
    // What the store holds is what it held, saved again by the timer.
    reg::RegistryStore after(run.registry->path());
    SettingsStore settings(after);
    for (const auto& [key, value] : stored)
      EXPECT_EQ(settings.GetSetting(kAppName, kSettingSection, QLatin1String(key)), value) << key;
    // No value was stored for this window, so finding "0" proves that the timer did save. Without
    // it, the unchanged values above could also mean that nothing was written at all.
    EXPECT_EQ(settings.GetSetting(kAppName, kSettingSection, QStringLiteral("YosouKForm.WindowSate")),
              QStringLiteral("0"));
    EXPECT_TRUE(run.ws.unexpected.isEmpty()) << run.ws.unexpected.join(QStringLiteral("\n")).toStdString();
  }
}

// The same with nothing stored: a first start under a lock waits with its
// first-run step until it can tell that it is one.
TEST_F(StartupTest, AFirstStartUnderALockIsMadeOnceTheStoreCanBeRead) {
  testing_support::ProgramHarness run;
  run.writeDataFile(draws(30));
  { reg::RegistryStore seed(run.registry->path()); SettingsStore(seed).SaveSetting(kAppName, QStringLiteral("Kako"), QStringLiteral("All"), QStringLiteral("0")); }
  Program& p = *run.program;
  testing_support::PeerStoreLock lock(run.registry->path(), QStringLiteral("delete"));
  ASSERT_TRUE(lock.locked());
  p.mainForm().load();
  ASSERT_TRUE(p.mainForm().isLoaded());
  // No answer is queued yet. Under the lock, an unreadable setting must not be taken for a missing
  // one, so the disclaimer may not appear here.
  EXPECT_TRUE(run.ws.messages.empty());
  lock.release();
  // The answer is queued only now, because the disclaimer is shown from the timer, at the first
  // tick that can read the store.
  run.ws.answerMsgBox(forms::vbOK);
  run.ws.tickTimers();
  // Now known: a first run, with its disclaimer, accepted.
  EXPECT_EQ(run.ws.prompts(), QStringList{kDisclaimer});
  EXPECT_EQ(p.setting(QStringLiteral("Ok")), kAccepted);
  // The values written by the first-run step are in the store after the same tick that asked the
  // disclaimer.
  EXPECT_EQ(p.setting(QStringLiteral("OneMore")), QStringLiteral("1"));
  EXPECT_EQ(p.setting(QStringLiteral("MainForm.WindowState")), QStringLiteral("2"));
  run.ws.tickTimers();
  // The placement follows with the next tick, after the first-run step is done. Only its presence
  // is checked, not its value.
  EXPECT_FALSE(p.setting(QStringLiteral("AppearanceForm.Top")).isEmpty());
  EXPECT_TRUE(run.ws.unexpected.isEmpty()) << run.ws.unexpected.join(QStringLiteral("\n")).toStdString();
}
