// The installer as a player runs it, from its start-up: the mode that the
// command line and the registration choose, a whole install and uninstall
// through the screens' buttons, and making a folder in the folder chooser.
#include "install_fixture.h"

#include "setup/change_f_form.h"
#include "setup/welcome_form.h"
#include "model/reg_string.h"

using namespace install_testing;

class SetupFlowTest : public InstallTest {
 protected:
  // A run of the installer with this command line, as main starts it.
  setup::SetupProgram& make(const QString& arguments) {
    // The assignment destroys the previous program, so references from an earlier make() become
    // invalid. The hooks therefore go through program each time they run.
    program = std::make_unique<setup::SetupProgram>(ws, *registry, installerDir() + "SetUp_Pb.exe", arguments);
    return *program;
  }
  void registerInstallation() {
    SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName", "Pelbrook32  Version5.10");
    SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString",
                 windowsDir() + "SetUp_Pb.exe -u " + target());
  }
};

TEST_F(SetupFlowTest, CommandLineAndRegistrationChooseTheMode) {
  struct Case {
    QString arguments;
    bool registered;
    QString firstScreen;
  } cases[] = {
      {"", false, "WelcomeForm"},  {"-u", false, "SetUpForm"},   {"-u /x/PB", false, "SetUpForm"},
      {"-uninstall", false, "SetUpForm"}, {"-U", false, "WelcomeForm"}, {"-U", true, "SetUpForm"},
      {"", true, "SetUpForm"},     {" -u", false, "WelcomeForm"},
  };
  // Only a lower-case -u at the very start chooses the uninstall by command line: "-uninstall"
  // matches, " -u" and "-U" do not. A registration chooses it whatever the arguments are.
  for (const Case& c : cases) {
    SCOPED_TRACE((c.arguments + (c.registered ? " registered" : "")).toStdString());
    registry->RegDeleteKeyA(reg::HKEY_LOCAL_MACHINE, textfile::encode(uninstallKey()));
    if (c.registered) registerInstallation();
    ws.modalShown.clear();
    QString installCaption;
    // Both this hook and program are used only inside Main, after make() has put the new program
    // in place.
    ws.onModal("SetUpForm", [&](forms::Form&) { installCaption = program->setUpForm().InstallCommand->caption(); });
    ws.onModal("WelcomeForm", [](forms::Form&) {});
    setup::Main(make(c.arguments));
    // Stops here on an empty list, on which first() must not be called.
    ASSERT_FALSE(ws.modalShown.isEmpty());
    EXPECT_EQ(ws.modalShown.first(), c.firstScreen);
    if (c.firstScreen == "SetUpForm") {
      EXPECT_EQ(installCaption, QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ"));
    }
  }
}

// 次へ, ｲﾝｽﾄｰﾙ, OK to the menu question; the next start offers the
// uninstall, which removes the program; the start after that installs again.
TEST_F(SetupFlowTest, InstallThenUninstallThroughTheScreens) {
  writeDistribution();
  copyToolkit();
  env.set("windir", home() + "/.local/share");
  ws.onModal("WelcomeForm", [&](forms::Form&) { program->welcomeForm().NextCommand_Click(); });
  ws.onModal("SetUpForm", [&](forms::Form&) { program->setUpForm().InstallCommand_Click(); });
  // The boxes come up while Main runs, so both answers have to be waiting beforehand.
  ws.answerMsgBox(forms::vbOK);
  ws.answerMsgBox(forms::vbOK);
  setup::Main(make(QString()));
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ws.modalShown, (QStringList{"WelcomeForm", "SetUpForm"}));
  EXPECT_EQ(filesIn(target()).size(), 12);
  EXPECT_TRUE(QFileInfo::exists(dataHome() + "/applications/pelbrook32-pelbrook32.desktop"));
  EXPECT_FALSE(program->mainForm().isLoaded());

  ws.modalShown.clear();
  ws.messages.clear();
  ws.answerMsgBox(forms::vbOK);
  // The command line is empty as before; the registration left by the install turns this run into
  // the uninstall, and the same button hook now removes the files.
  setup::Main(make(QString()));
  EXPECT_EQ(ws.modalShown, QStringList{"SetUpForm"});
  EXPECT_EQ(prompts(), QStringList{QStringLiteral(
                           "正常にｱﾝｲﾝｽﾄｰﾙ出来ました。\nWindowsﾃﾞｨﾚｸﾄﾘにあるSetUp_Pb.exeを削除してください。")});
  EXPECT_FALSE(QFileInfo::exists(target()));

  ws.modalShown.clear();
  // Presses nothing. With the earlier hook the run would go on to SetUpForm and install again.
  ws.onModal("WelcomeForm", [](forms::Form&) {});
  setup::Main(make(QString()));
  EXPECT_EQ(ws.modalShown, QStringList{"WelcomeForm"});
}

TEST_F(SetupFlowTest, FolderCreationInTheChooser) {
  const QString base = home() + "/base";
  QDir().mkpath(base + "/Existing");
  struct Case {
    QString typed;
    QString created;  // "" nothing
    QString message;  // "" none
  } cases[] = {
      {"Pb", base + "/Pb", ""},
      {"/Pb2", base + "/Pb2", ""},
      {"", "", ""},
      {"Existing", "", "同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります。\n上のｴﾗｰが発生したためﾌｫﾙﾀﾞが作成出来ませんでした。"},
      {"a/b", "", "ﾊﾟｽが見つかりません。\n上のｴﾗｰが発生したためﾌｫﾙﾀﾞが作成出来ませんでした。"},
  };
  setup::SetupProgram& p = make(QString());
  setup::ChangeFForm& chooser = p.changeFForm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    ASSERT_TRUE(chooser.Dir->setPath(base));
    // Taken anew in each round, because folders made by earlier cases stay: for "/Pb2" it already
    // holds Existing and Pb.
    const QStringList before = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ws.messages.clear();
    ws.answerInputBox(c.typed);
    if (!c.message.isEmpty()) ws.answerMsgBox(forms::vbOK);
    // A leading slash still creates below the shown folder, not at the root. "a/b" fails because
    // base/a does not exist, and empty input ends without a message.
    chooser.MakeFolda_Click();
    EXPECT_EQ(prompts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    QStringList after = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!c.created.isEmpty()) {
      EXPECT_TRUE(QFileInfo(c.created).isDir());
      EXPECT_TRUE(chooser.Dir->folders().contains(QFileInfo(c.created).fileName()));
      after.removeOne(QFileInfo(c.created).fileName());
    }
    // With the one expected folder taken out, the list must equal the earlier one, so a failed
    // case may leave nothing behind.
    EXPECT_EQ(after, before);
    // Making a folder must not move the chooser into it; one closing slash is ignored in the
    // comparison.
    EXPECT_EQ(chooser.Dir->path().chopped(chooser.Dir->path().endsWith('/') ? 1 : 0), base);
  }
}
