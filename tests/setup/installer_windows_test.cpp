// The installer's start-up and its four windows: the mode choice, the
// captions and places of the screens, the quit question, going back, and
// the folder chooser with its folder creation.
#include "install_fixture.h"

#include "setup/change_f_form.h"
#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/welcome_form.h"
#include "model/reg_string.h"

using namespace install_testing;
using setup::ChangeFForm;
using setup::SetUpForm;
using setup::WelcomeForm;

namespace {

// The prompts are compared as whole strings, so the half-width katakana must stay exactly as typed
// here; the same words in full-width letters would not match. The two quit questions differ in
// their first word, which is what shows the mode.
const QString kQuitInstall = QStringLiteral("ｲﾝｽﾄｰﾙの途中ですが、終了してよろしいですか？");
const QString kQuitUninstall = QStringLiteral("ｱﾝｲﾝｽﾄｰﾙの途中ですが、終了してよろしいですか？");
// Second line of the folder failure message: the description of the error comes first, then a line
// break, then this text.
const QString kFolderFailed = QStringLiteral("上のｴﾗｰが発生したためﾌｫﾙﾀﾞが作成出来ませんでした。");

// Gives the tests a start-up environment and short names for the windows. The tests script a
// screen with ws.onModal, start the program with make() or runMain(), and then look at the
// controls, at ws and at the disk. The scripts fetch the windows through program when they run, so
// they can be given before the program exists.
class InstallerWindowsTest : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    // The Windows folder inside the home folder: the default target is
    // ~/Program Files/PB.
    env.set("windir", dataHome() + "/");
    // The current folder belongs to the whole process, so it is kept here and put back in
    // TearDown; otherwise the next test would start in this test's installer folder.
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(installerDir());
  }
  void TearDown() override {
    InstallTest::TearDown();
    QDir::setCurrent(oldCurrent);
  }

  setup::SetupProgram& make(const QString& arguments = QString()) {
    // The new program is built before the assignment destroys the old one, so tests that make
    // several call program.reset() between them. References taken from the old program's windows
    // are invalid afterwards.
    program = std::make_unique<setup::SetupProgram>(ws, *registry, installerDir() + QStringLiteral("SetUp_Pb.exe"),
                                                    arguments);
    return *program;
  }
  // Runs Main; the screens do what the scripts given before say.
  void runMain(const QString& arguments = QString()) { setup::Main(make(arguments)); }
  // Puts the registration in place that makes a start without arguments an uninstall. The ASSERT
  // ends this helper on failure, not the test that called it.
  void registerUninstall() {
    ASSERT_TRUE(SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, uninstallKey(), QStringLiteral("DisplayName"),
                             QStringLiteral("Pelbrook32  Version5.10")));
  }
  // These accessors dereference program, so make() or runMain() must have run first, and program
  // must not have been reset since.
  WelcomeForm& welcome() { return program->welcomeForm(); }
  SetUpForm& setUp() { return program->setUpForm(); }
  ChangeFForm& chooser() { return program->changeFForm(); }
  // The unloaded backdrop stands for the end of the installer; after a cancelled quit question it
  // is still loaded.
  bool ended() { return !program->mainForm().isLoaded(); }

  QString oldCurrent;
};

// Uninstall mode comes from either of two things: a command line whose first two characters are
// exactly "-u", or an existing registration. So "-uninstall" counts, while "-U" and " -u" do not,
// the first for its capital and the second for its leading blank. With a registration even "/u" or
// an empty line gives uninstall mode.
TEST_F(InstallerWindowsTest, ModeFollowsTheFirstTwoCharactersOfTheCommandLineAndTheRegistration) {
  const struct {
    const char* arguments;
    bool registered;
    bool uninstall;
  } cases[] = {
      {"", false, false},        {"-u", false, true},     {"-u C:/old/PB", false, true}, {"-uninstall", false, true},
      {"-U", false, false},      {" -u", false, false},   {"-U", true, true},            {"", true, true},
      {"/u", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.arguments + "\" registered " + (c.registered ? "yes" : "no"));
    // ws outlives the passes and keeps adding to this list, so without the clear the second pass
    // would see two screens.
    ws.modalShown.clear();
    registry = std::make_unique<reg::RegistryStore>(registryFile());
    if (c.registered) registerUninstall();
    // Both screens get a script that does nothing, so whichever one Main opens returns at once,
    // and modalShown tells which it was.
    ws.onModal(QStringLiteral("WelcomeForm"), [](forms::Form&) {});
    ws.onModal(QStringLiteral("SetUpForm"), [](forms::Form&) {});
    runMain(QString::fromUtf8(c.arguments));
    EXPECT_EQ(ws.modalShown, QStringList{c.uninstall ? "SetUpForm" : "WelcomeForm"});
    EXPECT_EQ(setUp().InstallCommand->caption(), c.uninstall ? "ｱﾝｲﾝｽﾄｰﾙ" : "ｲﾝｽﾄｰﾙ");
    EXPECT_EQ(setUp().ReturnCommand->caption(), c.uninstall ? "再ｾｯﾄｱｯﾌﾟ" : "戻る");
    // The order matters: the program holds a reference to the registry, so it goes first, then the
    // store is closed, then its file is removed. A file left behind would carry one row's
    // registration into the next.
    program.reset();
    registry.reset();
    QFile::remove(registryFile());
  }
  // The loop ends with no store open; this gives the fixture an open, empty one again.
  registry = std::make_unique<reg::RegistryStore>(registryFile());
}

TEST_F(InstallerWindowsTest, UninstallModeTurnsTheSetUpScreenIntoTheUninstallScreen) {
  registerUninstall();
  // The checks run inside the script, that is, while the set-up screen is being shown, because the
  // visibility of the backdrop is part of what is tested.
  ws.onModal(QStringLiteral("SetUpForm"), [this](forms::Form&) {
    EXPECT_FALSE(setUp().Frame(0).visible());
    EXPECT_FALSE(setUp().ChangeFCommand->visible());
    // 120 twips to the left of the 1440 that install mode keeps; the top stays at 2040.
    EXPECT_EQ(setUp().ReturnCommand->left(), 1320);
    EXPECT_EQ(setUp().ReturnCommand->top(), 2040);
    EXPECT_EQ(setUp().Label->caption(),
              QStringLiteral("ｱﾝｲﾝｽﾄｰﾙを行います。\n\n\n[ｱﾝｲﾝｽﾄｰﾙ]を押すとｱﾝｲﾝｽﾄｰﾙします。\n"
                             "[ｷｬﾝｾﾙ]を押すとｱﾝｲﾝｽﾄｰﾙを中止します。"));
    EXPECT_TRUE(program->mainForm().isVisible());
  });
  runMain();
  EXPECT_FALSE(welcome().isVisible());
}

// The captions, target and drive are read after Main has returned. The welcome script clicks
// nothing, so no quit question comes up and the windows can still be inspected.
TEST_F(InstallerWindowsTest, StartUpSetsTheTitlesTheDefaultTargetAndTheFileTable) {
  ws.onModal(QStringLiteral("WelcomeForm"), [this](forms::Form&) {
    EXPECT_TRUE(program->mainForm().isVisible());
    // The backdrop must be visible but not modal, because the welcome screen is shown modally
    // while it is up.
    EXPECT_FALSE(program->mainForm().isModal());
  });
  runMain();
  setup::SetupProgram& p = *program;
  EXPECT_EQ(p.mainForm().caption(), "Pelbrook32");
  EXPECT_EQ(welcome().caption(), "Pelbrook32");
  EXPECT_EQ(setUp().caption(), "Pelbrook32");
  EXPECT_EQ(chooser().caption(), "ﾌｫﾙﾀﾞの変更");
  EXPECT_EQ(welcome().LabelSoftName->caption(), "Pelbrook32  Version5.10");
  EXPECT_EQ(p.mainForm().Label(0).caption(), "Pelbrook32  Version5.10");
  EXPECT_EQ(p.mainForm().Label(2).caption(), "Pelbrook32  Version5.10");
  // The target is the volume of the Windows folder plus "Program Files/PB". Here windir lies
  // inside the home folder, and the home folder counts as the volume, as the drive list's home() +
  // "/" shows.
  EXPECT_EQ(setUp().FLabel->caption(), home() + "/Program Files/PB");
  EXPECT_EQ(chooser().Drive->drive(), home() + "/");
  // The drive was changed from the installer folder's: the list opened its root.
  EXPECT_EQ(chooser().Dir->path(), home());
  // One entry for each of the seven installed files, from pb32.exe to Access.url; the packed and
  // installed names of a file count as one.
  EXPECT_EQ(p.work().table.FileCount, 7);
  // Install mode keeps the set-up screen's design.
  EXPECT_EQ(setUp().Label->caption(), "以下のﾌｫﾙﾀﾞにｾｯﾄｱｯﾌﾟします。");
  EXPECT_TRUE(setUp().Frame(0).visible());
  EXPECT_EQ(setUp().ReturnCommand->left(), 1440);
}

// With windir at /proc/sys/ the volume is /proc/, so the target becomes /proc/Program Files/PB.
// This is a matter of paths alone: nothing is clicked that would create the folder.
TEST_F(InstallerWindowsTest, AWindowsFolderOnAnotherVolumeGivesThatVolumesTarget) {
  // /proc is a volume of its own, as D: was.
  env.set("windir", QStringLiteral("/proc/sys/"));
  ws.onModal(QStringLiteral("WelcomeForm"), [](forms::Form&) {});
  runMain();
  EXPECT_EQ(setUp().FLabel->caption(), "/proc/Program Files/PB");
  EXPECT_EQ(chooser().Drive->drive(), "/proc/");
  EXPECT_EQ(chooser().Dir->path(), "/proc");
}

TEST_F(InstallerWindowsTest, TheScreensHaveTheirCaptionsFontsAndPlaces) {
  // Main is not run, so these are the values the windows are built with: the target label is still
  // empty and the return button is at its install mode place.
  make();
  // The pointers lead to controls owned by the windows of program, so the table is good only as
  // long as that program exists.
  struct Place {
    forms::Control* control;
    QString caption;
    double left, top, width, height;
  };
  const Place places[] = {
      {&*welcome().Image1, "", 120, 120, 1935, 3615},
      {&*welcome().Label1, "", 120, 120, 1935, 3615},
      {&*welcome().MassegeLabel, WelcomeForm::Notice(), 2160, 1080, 5295, 2655},
      {&*welcome().NextCommand, "次へ >", 4560, 4080, 1215, 375},
      {&*welcome().CanCommand, "ｷｬﾝｾﾙ", 5880, 4080, 1215, 375},
      {&*setUp().Label, "以下のﾌｫﾙﾀﾞにｾｯﾄｱｯﾌﾟします。", 120, 120, 5295, 975},
      {&setUp().Frame(0), "ﾌｫﾙﾀﾞ", 120, 480, 5295, 615},
      {&*setUp().FLabel, "", 240, 240, 4815, 255},
      {&*setUp().ChangeFCommand, "ｲﾝｽﾄｰﾙするﾌｫﾙﾀﾞの変更", 3000, 1200, 2295, 375},
      {&*setUp().ReturnCommand, "戻る", 1440, 2040, 1215, 375},
      {&*setUp().InstallCommand, "ｲﾝｽﾄｰﾙ", 2640, 2040, 1215, 375},
      {&*setUp().CanCommand, "ｷｬﾝｾﾙ", 3960, 2040, 1215, 375},
      {&*chooser().Label, "ｲﾝｽﾄｰﾙしたいﾌｫﾙﾀﾞを選択してください。", 120, 120, 3135, 255},
      {&*chooser().Drive, "", 120, 480, 3135, 300},
      {&*chooser().Dir, "", 120, 960, 3135, 2340},
      {&*chooser().OkCommand, "OK", 2040, 3480, 1215, 375},
      {&*chooser().HideCommand, "ｷｬﾝｾﾙ", 720, 3480, 1215, 375},
      {&program->mainForm().Label(0), "Pelbrook32  Version5.10", 240, 240, 17415, 975},
      {&program->mainForm().Label(2), "Pelbrook32  Version5.10", 300, 300, 18555, 1395},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control->form().name().toStdString() + "." + p.control->name().toStdString());
    EXPECT_EQ(p.control->caption(), p.caption);
    EXPECT_EQ(p.control->left(), p.left);
    EXPECT_EQ(p.control->top(), p.top);
    EXPECT_EQ(p.control->width(), p.width);
    EXPECT_EQ(p.control->height(), p.height);
  }
  // The target label belongs to the frame, which itself stands at 120, 480; the label's own 240,
  // 240 is its place within that frame.
  EXPECT_EQ(setUp().FLabel->container(), &setUp().Frame(0));
  // Both title labels share one font. The grey Label(2) stands 60 twips to the right of and below
  // the white Label(0), which gives the title a shadow.
  const forms::Font mincho{QStringLiteral("ＭＳ Ｐ明朝"), 36, true};
  EXPECT_EQ(program->mainForm().Label(0).font(), mincho);
  EXPECT_EQ(program->mainForm().Label(2).font(), mincho);
  EXPECT_EQ(program->mainForm().Label(0).foreColor(), forms::colors::White);
  EXPECT_EQ(program->mainForm().Label(2).foreColor(), forms::rgb(128, 128, 128));
  EXPECT_EQ(welcome().LabelSoftName->font(), (forms::Font{QStringLiteral("ＭＳ ゴシック"), 18, true}));
  EXPECT_EQ(welcome().Image1->picture(), setup::kWelcomePicture);
  // Client areas 7560 x 4620, 5535 x 2565 and 3390 x 4005 in their frames.
  EXPECT_EQ(welcome().width() - setup::kFrameWidth, 7560);
  // The client height has to hold the button row: on the welcome screen the buttons end at 4080 +
  // 375 = 4455, which leaves 165 below them. On the set-up screen they end at 2415 of 2565.
  EXPECT_EQ(welcome().height() - setup::kFrameHeight, 4620);
  EXPECT_EQ(setUp().width() - setup::kFrameWidth, 5535);
  EXPECT_EQ(setUp().height() - setup::kFrameHeight, 2565);
  EXPECT_EQ(chooser().width() - setup::kFrameWidth, 3390);
  // The menu items: one in the menu bar, one in the hidden pop-up menu.
  EXPECT_EQ(chooser().MakeFolda->caption(), "ﾌｫﾙﾀﾞの作成(&F)");
  EXPECT_EQ(chooser().MakeFolda->container(), nullptr);
  EXPECT_TRUE(chooser().MakeFolda->visible());
  EXPECT_FALSE(chooser().TopMenu->visible());
  EXPECT_EQ(chooser().MakeFoldaPop->caption(), "ﾌｫﾙﾀﾞの作成(&F)");
  EXPECT_EQ(chooser().MakeFoldaPop->container(), &*chooser().TopMenu);
}

TEST_F(InstallerWindowsTest, SeparatorIsAGreyLineAboveAWhiteOne15TwipsLower) {
  make();
  // The loop goes over pointers to the two arrays, so that the last check can tell by address
  // which screen's button row applies.
  for (forms::ControlArray<forms::Line>* lines : {&welcome().Line, &setUp().Line}) {
    forms::Line& grey = (*lines)(0);
    forms::Line& white = (*lines)(1);
    EXPECT_EQ(grey.borderColor(), forms::rgb(128, 128, 128));
    EXPECT_EQ(white.borderColor(), forms::colors::White);
    // 15 twips are one pixel at the scale the backdrop test uses for the screen, so the two lines
    // touch and look like an engraved groove.
    EXPECT_EQ(white.y1() - grey.y1(), 15);
    EXPECT_EQ(grey.y1(), grey.y2());
    // Above the buttons.
    EXPECT_LT(white.y1(), lines == &welcome().Line ? 4080 : 2040);
  }
}

// The text is written out here because the table of places compares the label with
// WelcomeForm::Notice() itself and would not notice a changed wording. The line breaks are part of
// the text; two of the nine lines are blank.
TEST_F(InstallerWindowsTest, WelcomeNoticeIsTheNineLinesBrokenByHand) {
  make();
  const QString expected = QStringLiteral(
      "セットアップを始める前に、ＧＲＰＨ＋ＴＡＢで画面を切り替えて、現\n"
      "在実行中の他のアプリケーション（コントロールパネル等）を終了さ\n"
      "せておいてください。\n"
      "\n"
      "もし、Pelbrook32の前のバージョンをインストールされているい\n"
      "る場合は、前のバージョンをアンインストールしてください。\n"
      "\n"
      "[次へ]を押すとｾｯﾄｱｯﾌﾟ方法の選択画面に移ります。\n"
      "[ｷｬﾝｾﾙ]を押すとｾｯﾄｱｯﾌﾟを終了します。");
  EXPECT_EQ(welcome().MassegeLabel->caption(), expected);
}

// Each way to ask the quit question: the "ｷｬﾝｾﾙ" button or the close box, on
// the welcome screen (install mode) or the set-up screen (either mode).
TEST_F(InstallerWindowsTest, QuitQuestionNamesTheModeAndOkEndsTheInstaller) {
  const struct {
    const char* screen;
    bool uninstall;
    bool closeBox;
    int answer;
  } cases[] = {
      {"WelcomeForm", false, false, forms::vbOK}, {"WelcomeForm", false, true, forms::vbOK},
      {"WelcomeForm", false, false, forms::vbCancel}, {"WelcomeForm", false, true, forms::vbCancel},
      {"SetUpForm", false, false, forms::vbOK},   {"SetUpForm", true, false, forms::vbOK},
      {"SetUpForm", true, true, forms::vbOK},     {"SetUpForm", true, true, forms::vbCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.uninstall ? " uninstall" : " install") + (c.closeBox ? " close box" : "") +
                 (c.answer == forms::vbOK ? " OK" : " Cancel"));
    ws.messages.clear();
    bool stillShownAfterCancel = false;
    // Plays the user on whichever screen is being tested. The answer is queued before the click
    // because the question is asked and answered inside the click or the close request.
    auto ask = [&](forms::Form& f) {
      ws.answerMsgBox(c.answer);
      // The script receives the base type, so the window's name decides which cast is valid.
      forms::CommandButton& cancel =
          f.name() == "WelcomeForm" ? *static_cast<WelcomeForm&>(f).CanCommand : *static_cast<SetUpForm&>(f).CanCommand;
      // requestClose() must return false for both answers. Even after OK the window does not go by
      // having its close request granted; the installer is ended by its own path.
      if (c.closeBox)
        EXPECT_FALSE(f.requestClose());
      else
        cancel.click();
      // Taken while the script is still running, since the screen's modal run is over by the time
      // the checks below are reached.
      stillShownAfterCancel = f.isVisible() && f.isLoaded();
    };
    if (std::string(c.screen) == "WelcomeForm") {
      ws.onModal(QStringLiteral("WelcomeForm"), ask);
    } else {
      // In install mode the set-up screen is reached through the welcome screen's button. In
      // uninstall mode Main opens it directly and this script is not used.
      ws.onModal(QStringLiteral("WelcomeForm"), [this](forms::Form&) { welcome().NextCommand->click(); });
      ws.onModal(QStringLiteral("SetUpForm"), ask);
    }
    runMain(c.uninstall ? "-u" : "");
    // Exactly one question, also after OK: unloading the remaining windows must not make the
    // welcome or set-up screen ask again.
    ASSERT_EQ(ws.messages.size(), 1u);
    EXPECT_EQ(ws.messages[0].prompt, c.uninstall ? kQuitUninstall : kQuitInstall);
    EXPECT_EQ(ws.messages[0].style, forms::vbOKCancel);
    EXPECT_EQ(ws.messages[0].title, "Pelbrook32");
    // OK must unload all four windows, including the chooser, which was not opened in this test.
    if (c.answer == forms::vbOK) {
      EXPECT_TRUE(ended());
      EXPECT_FALSE(welcome().isLoaded());
      EXPECT_FALSE(setUp().isLoaded());
      EXPECT_FALSE(chooser().isLoaded());
    } else {
      EXPECT_TRUE(stillShownAfterCancel);
      EXPECT_FALSE(ended());
    }
    program.reset();
  }
}

// The welcome screen goes forward twice and the set-up screen goes back twice, which gives the
// five modal runs compared at the end.
TEST_F(InstallerWindowsTest, NextHidesTheWelcomeAndBackShowsItAgainKeepingTheTarget) {
  int welcomeRuns = 0, setUpRuns = 0;
  ws.onModal(QStringLiteral("WelcomeForm"), [&](forms::Form&) {
    // Runs 1 and 2 go on to the set-up screen; run 3 quits. Without that last branch the two
    // scripts would send each other back and forth without end.
    if (++welcomeRuns <= 2) {
      welcome().NextCommand->click();
    } else {
      ws.answerMsgBox(forms::vbOK);
      welcome().CanCommand->click();
    }
  });
  ws.onModal(QStringLiteral("SetUpForm"), [&](forms::Form&) {
    EXPECT_FALSE(welcome().isVisible());
    // The first visit changes the target and the second must find it unchanged, so going back may
    // hide the set-up screen but must not reset its controls.
    if (++setUpRuns == 1) {
      setUp().FLabel->setCaption(home() + "/Elsewhere");
    } else {
      EXPECT_EQ(setUp().FLabel->caption(), home() + "/Elsewhere");
    }
    setUp().ReturnCommand->click();
    EXPECT_FALSE(setUp().isVisible());
  });
  runMain();
  EXPECT_EQ(ws.modalShown, (QStringList{"WelcomeForm", "SetUpForm", "WelcomeForm", "SetUpForm", "WelcomeForm"}));
  EXPECT_TRUE(ended());
}

// The return button acts by its caption: "戻る" goes back and "再ｾｯﾄｱｯﾌﾟ" sets up again. Its texts
// are therefore part of the logic, and a new wording must be changed in the click handler as well.
TEST_F(InstallerWindowsTest, ReturnButtonWithAnotherCaptionDoesNothing) {
  make();
  setUp().ReturnCommand->setCaption(QStringLiteral("もどる"));
  // Shown without a modal run, so modalShown stays empty unless the click itself opens a screen.
  setUp().show();
  setUp().ReturnCommand->click();
  EXPECT_TRUE(setUp().isVisible());
  EXPECT_TRUE(ws.modalShown.isEmpty());
  EXPECT_TRUE(ws.messages.empty());
}

TEST_F(InstallerWindowsTest, InstallButtonRunsTheInstallation) {
  // No distribution beside the installer: the installation says which file
  // is missing and ends the installer.
  ws.onModal(QStringLiteral("WelcomeForm"), [this](forms::Form&) { welcome().NextCommand->click(); });
  // The OK queued here answers the message about the missing file; no quit question is asked on
  // this way out.
  ws.onModal(QStringLiteral("SetUpForm"), [this](forms::Form&) {
    ws.answerMsgBox(forms::vbOK);
    setUp().InstallCommand->click();
  });
  runMain();
  ASSERT_EQ(ws.messages.size(), 1u);
  // Only the beginning is compared: the name of the missing file and the first line of the
  // message.
  EXPECT_TRUE(ws.messages[0].prompt.startsWith(QStringLiteral("pb32.ex_ が発見できません。\n")));
  EXPECT_TRUE(ended());
}

// The chooser goes to the target folder if it is there and otherwise leaves its list alone.
// "Program Files/PB" is not created here, so the second row must find the list still at home().
TEST_F(InstallerWindowsTest, ChooserOpensOnTheTargetWhenItExistsElseWhereTheListWas) {
  ASSERT_TRUE(QDir().mkpath(home() + "/Games/PB"));
  const struct {
    QString target;
    QString listOpens;
  } cases[] = {
      {home() + "/Games/PB", home() + "/Games/PB"},
      {home() + "/Program Files/PB", home()},  // not made yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    ws.modalShown.clear();
    make();
    setUp().FLabel->setCaption(c.target);
    // Gives the list a known folder first, so that a jump to the target and an untouched list can
    // be told apart.
    chooser().Dir->setPath(home());
    QString opened;
    ws.onModal(QStringLiteral("ChangeFForm"), [&](forms::Form&) { opened = chooser().Dir->path(); });
    setUp().ChangeFCommand->click();
    EXPECT_EQ(ws.modalShown, QStringList{"ChangeFForm"});
    EXPECT_EQ(opened, c.listOpens);
    program.reset();
  }
}

// Each way of closing first moves the list to Games, so the two ways that keep the target show
// that moving the list alone does not change it. Only OK copies the list's folder to the set-up
// screen.
TEST_F(InstallerWindowsTest, OkTakesTheListsFolderCancelAndTheCloseBoxKeepTheTarget) {
  ASSERT_TRUE(QDir().mkpath(home() + "/Games"));
  const struct {
    const char* how;
    QString target;
  } cases[] = {
      {"OK", home() + "/Games"},
      {"ｷｬﾝｾﾙ", home() + "/Program Files/PB"},
      {"close box", home() + "/Program Files/PB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    make();
    setUp().FLabel->setCaption(home() + "/Program Files/PB");
    ws.onModal(QStringLiteral("ChangeFForm"), [&](forms::Form&) {
      ASSERT_TRUE(chooser().Dir->setPath(home()));
      ASSERT_TRUE(chooser().Dir->open(QStringLiteral("Games")));
      const std::string how = c.how;
      if (how == "OK")
        chooser().OkCommand->click();
      else if (how == "close box")
        EXPECT_FALSE(chooser().requestClose());
      else
        chooser().HideCommand->click();
      // The chooser is hidden, not unloaded, even by its close box; requestClose() returns false
      // for that reason. Its list can so keep its folder for the next opening.
      EXPECT_FALSE(chooser().isVisible());
      EXPECT_TRUE(chooser().isLoaded());
    });
    setUp().ChangeFCommand->click();
    EXPECT_EQ(setUp().FLabel->caption(), c.target);
    program.reset();
  }
}

TEST_F(InstallerWindowsTest, ChooserKeepsItsFolderFromOneOpeningToTheNext) {
  ASSERT_TRUE(QDir().mkpath(home() + "/Games"));
  make();
  // This target does not exist, so the chooser has no folder to jump to and the list's own
  // position decides.
  setUp().FLabel->setCaption(home() + "/Program Files/PB");
  ASSERT_TRUE(chooser().Dir->setPath(home() + "/Games"));
  QString opened;
  ws.onModal(QStringLiteral("ChangeFForm"), [&](forms::Form&) { opened = chooser().Dir->path(); });
  setUp().ChangeFCommand->click();
  // The second opening overwrites opened, so the value checked is the one after a full open and
  // close.
  setUp().ChangeFCommand->click();
  EXPECT_EQ(opened, home() + "/Games");
}

// The rows build on each other in one folder and their order matters: the second "\\Pb3" and the
// second "Pb" fail because earlier rows made those folders. One leading slash or backslash is
// dropped from the answer. "Games/PB" fails because Games does not exist and only one level is
// made at a time.
TEST_F(InstallerWindowsTest, FolderCreationMakesOneFolderInTheOpenOne) {
  const struct {
    const char* answer;
    const char* made;      // relative to the open folder; "" none
    const char* failure;   // the description shown; "" no message
  } cases[] = {
      {"Pb", "Pb", ""},
      {"/Pb2", "Pb2", ""},
      {"\\Pb3", "Pb3", ""},                     // the backslash a Windows player types
      {"\\Pb3", "", "同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります。"},  // the same folder again
      {"", "", ""},                               // Cancel, or an empty answer
      {"Pb", "", "同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります。"},  // made by the first case
      {"Games/PB", "", "ﾊﾟｽが見つかりません。"},              // two levels
  };
  make();
  const QString open = home() + "/Chosen";
  ASSERT_TRUE(QDir().mkpath(open));
  ASSERT_TRUE(chooser().Dir->setPath(open));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("answer \"") + c.answer + "\"");
    ws.messages.clear();
    ws.inputBoxes.clear();
    // The folder as it was before the answer; the expected result is this list plus at most the
    // one new name, so a stray extra folder would be noticed too.
    const QStringList before = QDir(open).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ws.answerInputBox(QString::fromUtf8(c.answer));
    // An answer is queued only for rows that should fail; the other rows must show no message at
    // all.
    if (*c.failure) ws.answerMsgBox(forms::vbOK);
    chooser().MakeFolda->click();
    ASSERT_EQ(ws.inputBoxes.size(), 1u);
    EXPECT_EQ(ws.inputBoxes[0].prompt, "作成したいﾌｫﾙﾀﾞ名を入力してください。");
    EXPECT_EQ(ws.inputBoxes[0].title, "Pelbrook32");
    EXPECT_EQ(ws.inputBoxes[0].defaultText, "Pb");
    const QStringList after = QDir(open).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = before;
    if (*c.made) expected << QString::fromUtf8(c.made);
    // Both lists are sorted because the order of the names is not what is tested.
    expected.sort();
    QStringList sortedAfter = after;
    sortedAfter.sort();
    EXPECT_EQ(sortedAfter, expected);
    if (*c.failure) {
      ASSERT_EQ(ws.messages.size(), 1u);
      EXPECT_EQ(ws.messages[0].prompt, QString::fromUtf8(c.failure) + "\n" + kFolderFailed);
      EXPECT_EQ(ws.messages[0].style, forms::vbOKOnly);
      EXPECT_EQ(ws.messages[0].title, "Pelbrook32");
    } else {
      EXPECT_TRUE(ws.messages.empty());
    }
    // The list shows the new folder; its own folder stays.
    EXPECT_EQ(chooser().Dir->path(), open);
    // Compared with the disk after failures as well, so the list must be read again when a folder
    // was made and must stay correct when none was.
    QStringList listed = chooser().Dir->folders();
    listed.sort();
    EXPECT_EQ(listed, sortedAfter);
  }
}

// The path given ends in a separator and the answer begins with one; the folder must still be made
// directly under home().
TEST_F(InstallerWindowsTest, FolderCreationAtTheHomeRootAddsOneSeparatorOnly) {
  make();
  ASSERT_TRUE(chooser().Dir->setPath(home() + "/"));
  ws.answerInputBox(QStringLiteral("/Pb"));
  chooser().MakeFolda->click();
  EXPECT_TRUE(QFileInfo(home() + "/Pb").isDir());
}

TEST_F(InstallerWindowsTest, RightButtonOverTheFolderListPopsUpTheHiddenMenu) {
  make();
  ASSERT_TRUE(chooser().Dir->setPath(home()));
  // The first argument is the button: 1 is the left one and must open nothing, 2 is the right one
  // and opens the menu.
  chooser().Dir->onMouseDown(1, 0, 300, 300);
  EXPECT_TRUE(ws.popups.isEmpty());
  chooser().Dir->onMouseDown(2, 0, 300, 300);
  // The whole list is compared, so one right press must give exactly one pop-up.
  EXPECT_EQ(ws.popups, QStringList{"TopMenu"});
  // Its item makes a folder as the menu bar's does.
  ws.answerInputBox(QStringLiteral("Pb"));
  chooser().MakeFoldaPop->click();
  EXPECT_TRUE(QFileInfo(home() + "/Pb").isDir());
  EXPECT_TRUE(chooser().Dir->folders().contains("Pb"));
}

TEST_F(InstallerWindowsTest, TheFolderListFollowsTheDriveListUnlessTheDriveIsGone) {
  make();
  int volumeReads = 0;
  // Replaces the machine's real volumes with a fixed list and counts how often it is read. The
  // last entry is listed as a volume but has no folder behind it, like a drive without a disk.
  chooser().Drive->setVolumeSource([&volumeReads] {
    ++volumeReads;
    return QStringList{"/", "/proc/", "/media/no-medium/"};
  });
  ASSERT_TRUE(chooser().Dir->setPath(home()));
  chooser().Drive->setDrive(QStringLiteral("/proc/"));
  EXPECT_EQ(chooser().Dir->path(), "/proc");
  // How many reads the first change needs is left open; only the difference made by the failing
  // change is checked, which must be one, so there is no repeated retry.
  const int reads = volumeReads;
  chooser().Drive->setDrive(QStringLiteral("/media/no-medium/"));
  EXPECT_EQ(chooser().Dir->path(), "/proc");
  EXPECT_EQ(volumeReads, reads + 1);
  // After the failed change the list must follow the drive again, so the failure leaves nothing
  // blocked.
  chooser().Drive->setDrive(home() + "/");
  EXPECT_EQ(chooser().Dir->path(), home());
}

TEST_F(InstallerWindowsTest, BackdropUnloadsTheOtherWindowsAndFillsTheScreen) {
  make();
  // The windows are loaded without being shown. They have to be loaded first, or the checks at the
  // end would hold even if the backdrop unloaded nothing.
  chooser().load();
  setUp().load();
  welcome().load();
  program->mainForm().load();
  EXPECT_EQ(program->mainForm().left(), 0);
  EXPECT_EQ(program->mainForm().top(), 0);
  // The test screen is 1024 x 768 pixels at 15 twips each, so the backdrop must measure 15360 x
  // 11520.
  EXPECT_EQ(program->mainForm().width(), 1024 * 15);
  EXPECT_EQ(program->mainForm().height(), 768 * 15);
  // Unloading the backdrop takes the other three windows with it; this is the state the quit test
  // expects after OK.
  EXPECT_TRUE(program->mainForm().unload());
  EXPECT_FALSE(chooser().isLoaded());
  EXPECT_FALSE(setUp().isLoaded());
  EXPECT_FALSE(welcome().isLoaded());
}

}  // namespace
