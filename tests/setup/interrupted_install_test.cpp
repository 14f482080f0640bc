// The installer killed (SIGKILL) at every step of its file work: after each
// file operation and half way through each copy. A child process runs the
// install, the re-setup or the uninstall and kills itself at the n-th step;
// then the installer is started again as a player would start it, and the
// result must be a complete installation or a clean uninstall, with every
// distribution file in one of the two folders and no temporary file left.
#include "install_fixture.h"

#include "setup/install.h"
#include "setup/welcome_form.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace install_testing;

namespace {

const QStringList kInstalledFiles{"Access.url", "Number.dl_", "Number.dll", "pb32.cn_", "pb32.cnt", "pb32.ex_",
                                  "pb32.exe",   "pb32.hl_",   "pb32.hlp",   "pb32.pb_", "pb32.pbd", "readme.txt"};
const std::vector<std::pair<QString, QString>> kInstalledFrom{
    {"pb32.exe", "pb32.ex_"},     {"pb32.hlp", "pb32.hl_"},     {"pb32.pbd", "pb32.pb_"}, {"pb32.cnt", "pb32.cn_"},
    {"readme.txt", "readme.txt"}, {"Number.dll", "Number.dl_"}, {"Access.url", "Access.url"}};

enum class Work { Install, ReSetup, Uninstall };

}  // namespace

class InterruptedInstallTest : public InstallTest {
 protected:
  // Files large enough that a copy is stopped half way (beyond one buffer).
  void writeLargeDistribution() {
    for (const QString& name : kDistNames) writeFile(installerDir() + name, large(name));
    const QString program = installerDir() + "pb32.ex_";
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);
  }
  static QByteArray large(const QString& name) {
    return distContent(name) + QByteArray(100 * 1024, name.at(0).toLatin1());
  }

  // Runs the work in a child process that kills itself at its n-th step.
  // True when the kill happened, false when the work ended before it.
  bool runKilledAt(Work work, int n, const QString& programPath) {
    program.reset();
    registry.reset();  // no database connection crosses the fork
    const pid_t child = ::fork();
    if (child == 0) {
      reg::RegistryStore childRegistry(registryFile());
      forms::TestWindowSystem childWs;
      for (int i = 0; i < 4; ++i) childWs.answerMsgBox(forms::vbOK);
      setup::SetupProgram p(childWs, childRegistry, programPath, QString());
      p.work().table.Fill();
      p.mainForm().load();
      p.setUpForm().FLabel->setCaption(target());
      int steps = 0;
      p.work().ops.step = [&] {
        if (++steps == n) ::raise(SIGKILL);
      };
      if (work == Work::Install) {
        p.work().Install();
      } else if (work == Work::ReSetup) {
        p.setUpForm().ReturnCommand->setCaption(QStringLiteral("再ｾｯﾄｱｯﾌﾟ"));
        p.setUpForm().ReturnCommand_Click();
      } else {
        p.work().Uninstall();
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    registry = std::make_unique<reg::RegistryStore>(registryFile());
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The player starts the installer again and goes on with what it offers:
  // in install mode "次へ >" and "ｲﾝｽﾄｰﾙ", in uninstall mode the button given.
  // Returns the messages shown.
  QStringList startAgain(const QString& programPath, bool uninstall) {
    forms::TestWindowSystem player;
    setup::SetupProgram p(player, *registry, programPath, QString());
    player.onModal("WelcomeForm", [&](forms::Form&) { p.welcomeForm().NextCommand_Click(); });
    player.onModal("SetUpForm", [&](forms::Form&) {
      if (p.setUpForm().InstallCommand->caption() == QStringLiteral("ｲﾝｽﾄｰﾙ")) {
        // The same folder as the first time.
        p.setUpForm().FLabel->setCaption(target());
        p.setUpForm().InstallCommand_Click();
      } else if (uninstall) {
        p.setUpForm().InstallCommand_Click();
      } else {
        p.setUpForm().ReturnCommand_Click();
      }
    });
    setup::Main(p);  // every message box is answered OK
    return player.prompts();
  }

  QStringList temporaries() {
    QStringList found;
    for (const QString& folder : {installerDir(), target(), windowsDir()})
      for (const QString& f : filesIn(folder))
        if (f.startsWith(".SetUp_Pb.")) found << folder + f;
    return found;
  }

  void expectCompleteInstallation() {
    EXPECT_EQ(filesIn(target()), kInstalledFiles);
    for (const auto& [installed, dist] : kInstalledFrom)
      EXPECT_EQ(bytes(target() + "/" + installed), large(dist)) << installed.toStdString();
    for (const QString& name : kDistNames) {
      const bool inInstaller = QFileInfo::exists(installerDir() + name);
      const bool inTarget = QFileInfo::exists(target() + "/" + name);
      EXPECT_TRUE(inInstaller || inTarget) << name.toStdString();
      if (inInstaller) {
        EXPECT_EQ(bytes(installerDir() + name), large(name)) << name.toStdString();
      }
      if (inTarget) {
        EXPECT_EQ(bytes(target() + "/" + name), large(name)) << name.toStdString();
      }
    }
    EXPECT_TRUE(QFileInfo(target() + "/pb32.exe").isExecutable());
    EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName"), QStringLiteral("Pelbrook32  Version5.10"));
    EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString"),
              windowsDir() + "SetUp_Pb.exe -u " + target());
    EXPECT_EQ(bytes(windowsDir() + "SetUp_Pb.exe"), QByteArray("installer program"));
    EXPECT_EQ(temporaries(), QStringList());
  }

  // Nothing installed, no registration, the distribution folder as shipped.
  void startFresh() {
    QDir(home()).removeRecursively();
    QDir(windowsDir()).removeRecursively();
    QDir().mkpath(home());
    registry->RegDeleteKeyA(reg::HKEY_LOCAL_MACHINE, textfile::encode(uninstallKey()));
    writeLargeDistribution();
  }

  // A whole installation, not interrupted.
  void installFully() {
    ws.messages.clear();
    install(forms::vbCancel);
    ASSERT_EQ(filesIn(target()), kInstalledFiles);
    ws.messages.clear();
  }
};

TEST_F(InterruptedInstallTest, InstallKilledAtAnyStepIsCompletedByTheNextStart) {
  int killed = 0;
  for (int n = 1; n < 100; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    startFresh();

    if (!runKilledAt(Work::Install, n, installerDir() + "SetUp_Pb.exe")) break;
    ++killed;
    // Started again from the distribution folder.
    const QStringList shown = startAgain(installerDir() + "SetUp_Pb.exe", false);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("正常に"))) << shown.join("|").toStdString();
    expectCompleteInstallation();
  }
  // Two folder levels, the own copy, seven install copies, seven keep copies
  // (a fresh target takes every file) and seven moves, each copy stopped half
  // way and after.
  EXPECT_EQ(killed, 2 + 2 + 7 * 2 + 7 * 2 + 7);
}

TEST_F(InterruptedInstallTest, ReSetupKilledAtAnyStepIsCompletedByTheNextStart) {
  int killed = 0;
  for (int n = 1; n < 100; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    startFresh();
    installFully();
    writeFile(target() + "/pb32.exe", "damaged");

    // The re-setup from the installer's copy in the Windows folder, as its menu entry starts it.
    if (!runKilledAt(Work::ReSetup, n, windowsDir() + "SetUp_Pb.exe")) break;
    ++killed;
    const QStringList shown = startAgain(windowsDir() + "SetUp_Pb.exe", false);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), QStringLiteral("正常に再ｾｯﾄｱｯﾌﾟ出来ました。\nSetUp_Pb.exeは、削除してください。"));
    expectCompleteInstallation();
  }
  // The five install copies under other names, each half way and after.
  EXPECT_EQ(killed, 5 * 2);
}

TEST_F(InterruptedInstallTest, UninstallKilledAtAnyStepIsCompletedByTheNextStart) {
  int killed = 0;
  for (int n = 1; n < 100; ++n) {
    SCOPED_TRACE("killed at step " + std::to_string(n));
    startFresh();
    installFully();
    // A copy stopped long ago left its temporary beside the program.
    writeFile(target() + "/.SetUp_Pb.q1W2e3", "part of a copy");
    SettingsStore(*registry).SaveSetting("Pelbrook32", "Kako", "N3", "123");

    if (!runKilledAt(Work::Uninstall, n, windowsDir() + "SetUp_Pb.exe")) break;
    ++killed;
    const QStringList shown = startAgain(windowsDir() + "SetUp_Pb.exe", true);
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "正常にｱﾝｲﾝｽﾄｰﾙ出来ました。\nWindowsﾃﾞｨﾚｸﾄﾘにあるSetUp_Pb.exeを削除してください。")});
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
    EXPECT_FALSE(keyExists(reg::HKEY_CURRENT_USER, "Software\\ProgramSettings\\Pelbrook32"));
  }
  // The temporary, twelve files, the folder.
  EXPECT_EQ(killed, 1 + 12 + 1);
}
