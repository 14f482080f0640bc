// Install, re-setup and uninstall on temporary folders: the files that land
// where, the messages, the registry values and the menu entries.
#include "install_fixture.h"

#include "app/pb32_program.h"
#include "windows/main_form.h"
#include "model/reg_string.h"
#include "support/file_size_limit.h"
#include "support/immutable.h"

#include <QDirIterator>

using namespace install_testing;

namespace {

// The message texts are written out whole because the tests compare prompts() as a complete list:
// a changed word, an extra box or a missing box fails alike.
const QString kInstallDone = QStringLiteral("正常にｾｯﾄｱｯﾌﾟ出来ました。\nSetUp_Pb.exeは、削除してください。");
const QString kReSetupDone = QStringLiteral("正常に再ｾｯﾄｱｯﾌﾟ出来ました。\nSetUp_Pb.exeは、削除してください。");
const QString kUninstallDone =
    QStringLiteral("正常にｱﾝｲﾝｽﾄｰﾙ出来ました。\nWindowsﾃﾞｨﾚｸﾄﾘにあるSetUp_Pb.exeを削除してください。");
const QString kMenuQuestion = QStringLiteral("ｽﾀｰﾄｱｯﾌﾟﾒﾆｭｰにPelbrookを登録しますか？");
// Follows the reason of the failure, hence the line break at its start; the uninstall tests put
// different reasons before it.
const QString kUninstallFailedTail = QStringLiteral("\n上のｴﾗｰが発生しましたが、ｲﾝｽﾄｰﾙの記録を削除しますか？");

// The twelve files of a fresh installation.
const QStringList kInstalledFiles{"Access.url", "Number.dl_", "Number.dll", "pb32.cn_", "pb32.cnt", "pb32.ex_",
                                  "pb32.exe",   "pb32.hl_",   "pb32.hlp",   "pb32.pb_", "pb32.pbd", "readme.txt"};
// Which distribution file each installed name comes from.
const std::vector<std::pair<QString, QString>> kInstalledFrom{
    {"pb32.exe", "pb32.ex_"},     {"pb32.hlp", "pb32.hl_"},     {"pb32.pbd", "pb32.pb_"}, {"pb32.cnt", "pb32.cn_"},
    {"readme.txt", "readme.txt"}, {"Number.dll", "Number.dl_"}, {"Access.url", "Access.url"}};

// Makes a file impossible to delete, even for root, for the life of the object.
using Undeletable = testing_support::Immutable;

}  // namespace

TEST_F(InstallTest, FreshInstallCopiesMovesRegistersAndMakesTheMenu) {
  writeDistribution();
  copyToolkit();
  SettingsStore settings(*registry);
  // One value in each of two sections: installing has to drop "Setting" and leave "Kako" alone,
  // which the two GetSetting checks further down tell apart.
  settings.SaveSetting("Pelbrook32", "Setting", "Ok", "1");
  settings.SaveSetting("Pelbrook32", "Kako", "N3", "123");

  install();

  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  // An assertion that ends the test, since the next lines index into the messages.
  ASSERT_EQ(ws.messages.size(), 2u);
  EXPECT_EQ(ws.messages[0].style, forms::vbOKCancel);
  EXPECT_EQ(ws.messages[1].style, forms::vbOKOnly);
  for (const auto& m : ws.messages) EXPECT_EQ(m.title, QStringLiteral("Pelbrook32"));

  EXPECT_EQ(filesIn(target()), kInstalledFiles);
  // Each distribution file is looked for twice, under its installed name and as the copy kept
  // under its distribution name. Two of the seven pairs have equal names, so 7 * 2 - 2 gives the
  // twelve files of kInstalledFiles.
  for (const auto& [installed, dist] : kInstalledFrom) {
    EXPECT_EQ(bytes(target() + "/" + installed), distContent(dist)) << installed.toStdString();
    EXPECT_EQ(bytes(target() + "/" + dist), distContent(dist)) << dist.toStdString();
  }
  EXPECT_TRUE(QFileInfo(target() + "/pb32.exe").isExecutable());
  // The distribution files were moved, not just copied: what stays beside the installer is its own
  // file and the toolkit.
  EXPECT_EQ(filesIn(installerDir()), (QStringList{"SetUp_Pb.exe", "SetupKit.dll"}));
  // This copy is the program that the UninstallString below starts, so it has to exist before the
  // record is of use.
  EXPECT_EQ(bytes(windowsDir() + "SetUp_Pb.exe"), QByteArray("installer program"));
  EXPECT_EQ(program->work().table.CopiedFlag, (std::array<std::int16_t, 7>{1, 1, 1, 1, 1, 1, 1}));

  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName"), QStringLiteral("Pelbrook32  Version5.10"));
  // The folder follows "-u" without quotes although it contains a space, so a reader of this value
  // has to take the whole rest of the text as the folder.
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString"),
            windowsDir() + "SetUp_Pb.exe -u " + home() + "/Program Files/PB");
  EXPECT_EQ(value(reg::HKEY_CLASSES_ROOT, "Pelbrook\\DefaultIcon", ""), home() + "/Program Files/PB/pb32.exe,1");
  EXPECT_EQ(value(reg::HKEY_CLASSES_ROOT, ".pbd", ""), QStringLiteral("Pelbrook"));
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Setting", "Ok"), QString());
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QStringLiteral("123"));

  // The sub-menu and its three entries.
  EXPECT_TRUE(QFileInfo::exists(configHome() + "/menus/applications-merged/pelbrook32.menu"));
  EXPECT_TRUE(QFileInfo::exists(dataHome() + "/desktop-directories/pelbrook32.directory"));
  // Entry file names are not fixed here beyond their prefix. The entries are picked by the
  // sub-menu's category, their titles cut out after the five characters of "Name=", and the list
  // sorted so that the file order does not matter.
  QStringList names;
  for (const QString& f : QDir(dataHome() + "/applications").entryList({"pelbrook32-*.desktop"}, QDir::Files)) {
    const QString text = QString::fromUtf8(bytes(dataHome() + "/applications/" + f));
    if (!text.contains("Categories=X-pelbrook32;")) continue;
    for (const QString& line : text.split('\n'))
      if (line.startsWith("Name=")) names << line.mid(5);
  }
  names.sort();
  EXPECT_EQ(names, (QStringList{"Pelbrook32", "Pelbrook32のｾｯﾄｱｯﾌﾟ", "Readme.txt"}));
  // start() loaded this form; the end of a run has to unload it again.
  EXPECT_FALSE(program->mainForm().isLoaded());
}

TEST_F(InstallTest, InstalledProgramStartsFromTheTargetFolderOnTheInstalledDataFile) {
  // The real files of the build are used here instead of writeDistribution()'s short texts,
  // because the installed program has to read its data file.
  for (const QString& name : kDistNames)
    ASSERT_TRUE(QFile::copy(QStringLiteral(PB32_DIST_DIR "/") + name, installerDir() + name)) << name.toStdString();
  install(forms::vbCancel);
  ASSERT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));

  // The program gets a window system of its own, so its prompts do not mix with the installer's.
  // TearDown looks at ws alone, which is why the unexpected calls of this one are checked at the
  // end of the test.
  forms::TestWindowSystem mainWs;
  Pb32Program pb32(mainWs, *registry, target() + "/pb32.exe", QString());
  // The answer and the handler for the modal form have to be in place before load(), as the
  // prompts come up while the main form loads.
  mainWs.answerMsgBox(forms::vbOK);  // the disclaimer of a first start
  mainWs.onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
  pb32.mainForm().load();
  ASSERT_TRUE(pb32.mainForm().isLoaded()) << mainWs.prompts().join("\n").toStdString();
  EXPECT_EQ(pb32.AppDir, target() + "/");
  EXPECT_EQ(pb32.history.DrawCount(), 7054);
  EXPECT_TRUE(mainWs.unexpected.isEmpty()) << mainWs.unexpected.join("\n").toStdString();
}

TEST_F(InstallTest, InstallOverAnEarlierInstallationKeepsReadmeAndShortcut) {
  writeDistribution();
  // Two files that an installation must leave as they are, then two that it must replace. Each has
  // a content unlike the distribution's, so the checks can tell which one won.
  writeFile(target() + "/readme.txt", "earlier readme");
  writeFile(target() + "/Access.url", "earlier shortcut");
  writeFile(target() + "/pb32.pbd", "earlier draws");
  writeFile(target() + "/pb32.exe", "earlier program");

  install(forms::vbCancel);

  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  EXPECT_EQ(bytes(target() + "/readme.txt"), QByteArray("earlier readme"));
  EXPECT_EQ(bytes(target() + "/Access.url"), QByteArray("earlier shortcut"));
  EXPECT_EQ(bytes(target() + "/pb32.pbd"), distContent("pb32.pb_"));
  EXPECT_EQ(bytes(target() + "/pb32.exe"), distContent("pb32.ex_"));
  EXPECT_EQ(filesIn(target()), kInstalledFiles);
  // A file that was not installed is not moved either: the new readme and shortcut stay beside the
  // installer.
  EXPECT_EQ(filesIn(installerDir()), (QStringList{"Access.url", "SetUp_Pb.exe", "readme.txt"}));
  // Flags follow the table order of kDistNames: positions 4 and 6, counted from zero, are
  // readme.txt and Access.url, the two that were kept.
  EXPECT_EQ(program->work().table.CopiedFlag, (std::array<std::int16_t, 7>{1, 1, 1, 1, 0, 1, 0}));
}

TEST_F(InstallTest, MissingDistributionFileIsNamedAndNothingIsCopied) {
  struct Case {
    QStringList missing;
    QString named;
  } cases[] = {
      {{"pb32.ex_"}, "pb32.ex_"},
      {{"Access.url"}, "Access.url"},
      {{"Number.dl_", "readme.txt"}, "readme.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.toStdString());
    // The cases share one fixture, so the folders are emptied and filled anew. The installer's own
    // file is written separately because writeDistribution() makes just the seven others.
    QDir(home()).removeRecursively();
    QDir(installerDir()).removeRecursively();
    QDir(windowsDir()).removeRecursively();
    writeFile(installerDir() + "SetUp_Pb.exe", "installer program");
    writeDistribution();
    for (const QString& name : c.missing) QFile::remove(installerDir() + name);
    ws.messages.clear();
    ws.answerMsgBox(forms::vbOK);
    start().work().Install();

    // With several files missing, the first in table order is named: readme.txt comes before
    // Number.dl_ there, though the third case lists them the other way round.
    EXPECT_EQ(prompts(), QStringList{c.named + " が発見できません。\nSetUp_Pb.exeと同一ﾃﾞｨﾚｸﾄﾘに置いてください。"});
    // The folders this run created are gone again, and so is the "Program Files" above.
    EXPECT_FALSE(QFileInfo::exists(home() + "/Program Files"));
    // Eight is the installer plus seven distribution files; with two missing, six remain, so the
    // failed run has taken none away.
    EXPECT_EQ(filesIn(installerDir()).size(), 8 - c.missing.size());
    EXPECT_FALSE(QFileInfo::exists(windowsDir() + "SetUp_Pb.exe"));
    EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
    EXPECT_FALSE(program->mainForm().isLoaded());
  }
}

TEST_F(InstallTest, SecondInstallFromTheEmptiedFolderNamesTheProgramAndLeavesTheFirstInstallation) {
  writeDistribution();
  install(forms::vbCancel);
  // Messages add up over the runs of one test, so the first run's are dropped before the second is
  // judged.
  ws.messages.clear();
  ws.answerMsgBox(forms::vbOK);
  start().work().Install();
  // The first run moved the distribution files away, so the search already stops at the first name
  // of the table.
  EXPECT_EQ(prompts(), QStringList{"pb32.ex_ が発見できません。\nSetUp_Pb.exeと同一ﾃﾞｨﾚｸﾄﾘに置いてください。"});
  EXPECT_EQ(filesIn(target()), kInstalledFiles);
}

TEST_F(InstallTest, CancelAtTheMenuQuestionMakesNoEntriesButRegisters) {
  writeDistribution();
  // With the toolkit present, the missing menu can be put down to the Cancel; the test after this
  // one covers the missing library.
  copyToolkit();
  SettingsStore settings(*registry);
  settings.SaveSetting("Pelbrook32", "Setting", "Game", "4");
  install(forms::vbCancel);

  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  EXPECT_FALSE(QFileInfo::exists(configHome() + "/menus"));
  EXPECT_TRUE(QDir(dataHome() + "/applications").entryList({"pelbrook32-pelbrook32*"}, QDir::Files).isEmpty());
  EXPECT_EQ(value(reg::HKEY_CLASSES_ROOT, ".pbd", ""), QStringLiteral("Pelbrook"));
  EXPECT_EQ(value(reg::HKEY_CLASSES_ROOT, "Pelbrook\\DefaultIcon", ""), target() + "/pb32.exe,1");
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Setting", "Game"), QString());
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName"), QStringLiteral("Pelbrook32  Version5.10"));
}

TEST_F(InstallTest, MissingToolkitSkipsTheMenuAndInstallationGoesOn) {
  writeDistribution();
  // The question is asked and answered with OK although the toolkit is absent. No further box may
  // report that, since the prompts are compared as a whole.
  install(forms::vbOK);
  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  EXPECT_FALSE(QFileInfo::exists(configHome() + "/menus"));
  EXPECT_EQ(filesIn(target()), kInstalledFiles);
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName"), QStringLiteral("Pelbrook32  Version5.10"));
}

// The data file is larger than a write may grow a file, as on a full disk:
// its install copy and its keep copy fail, the others succeed.
TEST_F(InstallTest, CopyFailingHalfWayRollsBackAndKeepsEveryDistributionFile) {
  struct Case {
    const char* name;
    bool earlier;  // an earlier installation in the target folder
  } cases[] = {{"fresh target", false}, {"over an earlier installation", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(home()).removeRecursively();
    QDir().mkpath(home());
    writeDistribution();
    // 64 KiB against the limit of 16 KiB set below: writing this file breaks off part way, while
    // the other files, a few bytes each, fit.
    const QByteArray bigData(64 * 1024, 'd');
    writeFile(installerDir() + "pb32.pb_", bigData);
    if (c.earlier) {
      writeFile(target() + "/pb32.pbd", "earlier draws");
      writeFile(target() + "/readme.txt", "earlier readme");
      // A keep copy from before, under the distribution's own name: the rollback must not take it
      // for one that this run added.
      writeFile(target() + "/pb32.ex_", "earlier kept program");
    }
    ws.messages.clear();
    ws.answerMsgBox(forms::vbOK);
    {
      // The limit ends with this block. It would otherwise also stop the next case, which writes
      // the 64 KiB file again.
      testing_support::FileSizeLimit limit(16 * 1024);
      start().work().Install();
    }
    // The closing 4 is the error number; a file grown past the limit (EFBIG) shares it and its
    // text with a full disk.
    EXPECT_EQ(prompts(), QStringList{"ﾃﾞｨｽｸの空き容量が足りません。\n上のｴﾗｰが発生したため終了します。4"});
    // Every distribution file is still beside the installer.
    for (const QString& name : kDistNames) EXPECT_TRUE(QFileInfo::exists(installerDir() + name)) << name.toStdString();
    EXPECT_EQ(bytes(installerDir() + "pb32.pb_"), bigData);
    if (c.earlier) {
      // What was there before stays; what this run added is gone.
      EXPECT_EQ(filesIn(target()), (QStringList{"pb32.ex_", "pb32.pbd", "readme.txt"}));
      EXPECT_EQ(bytes(target() + "/pb32.pbd"), QByteArray("earlier draws"));
      EXPECT_EQ(bytes(target() + "/readme.txt"), QByteArray("earlier readme"));
    } else {
      // Both folder levels were made by this run, so the rollback has to remove "PB" and then
      // "Program Files" above it.
      EXPECT_FALSE(QFileInfo::exists(home() + "/Program Files"));
    }
    EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
    EXPECT_FALSE(keyExists(reg::HKEY_CLASSES_ROOT, ".pbd"));
    EXPECT_FALSE(program->mainForm().isLoaded());
  }
}

// A target folder that cannot be made (a file stands where a folder on the
// way should be): the first copy into it names the missing path and every
// distribution file stays.
TEST_F(InstallTest, TargetFolderThatCannotBeMadeIsToldByTheFirstCopy) {
  writeDistribution();
  writeFile(home() + "/Blocked", "a file, not a folder");
  ws.answerMsgBox(forms::vbOK);
  start(home() + "/Blocked/PB").work().Install();
  // A path that leads through a plain file gives ENOTDIR, which the installer's table turns into
  // number 2, path not found.
  EXPECT_EQ(prompts(), QStringList{"ﾊﾟｽが見つかりません。\n上のｴﾗｰが発生したため終了します。2"});
  for (const QString& name : kDistNames) EXPECT_TRUE(QFileInfo::exists(installerDir() + name)) << name.toStdString();
  EXPECT_EQ(bytes(home() + "/Blocked"), QByteArray("a file, not a folder"));
  EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
  EXPECT_FALSE(program->mainForm().isLoaded());
}

TEST_F(InstallTest, ReSetupRestoresTheProgramFolderFromItsKeptCopies) {
  writeDistribution();
  install(forms::vbCancel);
  // One damaged and one deleted file have to come back. The installer's folder is empty of
  // distribution files by now, so the copies kept in the target are the source.
  writeFile(target() + "/pb32.exe", "damaged");
  QFile::remove(target() + "/pb32.cnt");
  writeFile(target() + "/report.txt", "player's report");
  // The readme's installed name is also its distribution name, so no second copy exists to restore
  // it from, and the player's text has to stay.
  writeFile(target() + "/readme.txt", "player's notes in the readme");
  SettingsStore settings(*registry);
  settings.SaveSetting("Pelbrook32", "Setting", "Game", "4");
  settings.SaveSetting("Pelbrook32", "Kako", "N3", "123");
  ws.messages.clear();

  // The re-setup button of the uninstall screen.
  ws.answerMsgBox(forms::vbOK);
  setup::SetupProgram& p = start();
  // start() fills in the folder label but does not bring up the uninstall screen, so the button is
  // given that screen's caption by hand before the click.
  p.setUpForm().ReturnCommand->setCaption(QStringLiteral("再ｾｯﾄｱｯﾌﾟ"));
  p.setUpForm().ReturnCommand_Click();

  EXPECT_EQ(prompts(), QStringList{kReSetupDone});
  QStringList expected = kInstalledFiles;
  expected << "report.txt";
  expected.sort();
  EXPECT_EQ(filesIn(target()), expected);
  EXPECT_EQ(bytes(target() + "/pb32.exe"), distContent("pb32.ex_"));
  EXPECT_TRUE(QFileInfo(target() + "/pb32.exe").isExecutable());
  EXPECT_EQ(bytes(target() + "/pb32.cnt"), distContent("pb32.cn_"));
  EXPECT_EQ(bytes(target() + "/readme.txt"), QByteArray("player's notes in the readme"));
  // The kept copy is still there after it was used, so the folder can be restored again.
  EXPECT_EQ(bytes(target() + "/pb32.ex_"), distContent("pb32.ex_"));
  EXPECT_EQ(filesIn(installerDir()), QStringList{"SetUp_Pb.exe"});
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString"),
            windowsDir() + "SetUp_Pb.exe -u " + target());
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName"), QStringLiteral("Pelbrook32  Version5.10"));
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Setting", "Game"), QString());
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QStringLiteral("123"));
  EXPECT_FALSE(p.mainForm().isLoaded());
}

TEST_F(InstallTest, ReSetupWithoutARecordedFolderInstallsIntoTheDefaultTarget) {
  writeDistribution();
  // Unlike the fixture's value, this one has no slash at its end; the slash before SetUp_Pb.exe in
  // the UninstallString expected below has to be added by the installer.
  env.set("windir", home() + "/.local/share");
  ws.answerMsgBox(forms::vbOK);
  // An empty folder name means the default target. The label holds another path to show that
  // re-setup does not read it, and one answer is enough because the menu question is not asked.
  start(QStringLiteral("/elsewhere/not/used")).work().ReSetup(QString());
  EXPECT_EQ(prompts(), QStringList{kReSetupDone});
  EXPECT_EQ(filesIn(target()), kInstalledFiles);
  EXPECT_EQ(filesIn(installerDir()), QStringList{"SetUp_Pb.exe"});
  EXPECT_EQ(value(reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString"),
            home() + "/.local/share/SetUp_Pb.exe -u " + target());
  // Re-setup writes the uninstall record but not the file type; the .pbd key comes from a full
  // installation.
  EXPECT_FALSE(keyExists(reg::HKEY_CLASSES_ROOT, ".pbd"));
}

TEST_F(InstallTest, UninstallDeletesTheFilesAndTheSettingsAndKeepsThePlayersFiles) {
  struct Case {
    const char* name;
    bool playerFile;
  } cases[] = {{"only installed files", false}, {"a saved report beside them", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(home()).removeRecursively();
    writeDistribution();
    ws.messages.clear();
    install(forms::vbCancel);
    // A file that the installer did not bring has to keep the target folder alive, whereas an
    // emptied folder is deleted.
    if (c.playerFile) writeFile(target() + "/report.txt", "player's report");
    SettingsStore settings(*registry);
    settings.SaveSetting("Pelbrook32", "Setting", "Game", "4");
    settings.SaveSetting("Pelbrook32", "Kako", "N3", "123");
    ws.messages.clear();

    ws.answerMsgBox(forms::vbOK);
    start().work().Uninstall();

    EXPECT_EQ(prompts(), QStringList{kUninstallDone});
    if (c.playerFile)
      EXPECT_EQ(filesIn(target()), QStringList{"report.txt"});
    else
      EXPECT_FALSE(QFileInfo::exists(target()));
    // The whole settings key goes, "Kako" included, while installing and re-setup clear just the
    // "Setting" section.
    EXPECT_FALSE(keyExists(reg::HKEY_CURRENT_USER, "Software\\ProgramSettings\\Pelbrook32"));
    EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QString());
    EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
    // The uninstall leaves the file type and the installer's own copy.
    EXPECT_EQ(value(reg::HKEY_CLASSES_ROOT, ".pbd", ""), QStringLiteral("Pelbrook"));
    // A finished uninstall tells the user to delete this copy by hand, so it must still be there.
    EXPECT_TRUE(QFileInfo::exists(windowsDir() + "SetUp_Pb.exe"));
    EXPECT_FALSE(program->mainForm().isLoaded());
  }
}

TEST_F(InstallTest, UninstallWithTheReadmeDeletedByHandAsksWhetherToDropTheRecord) {
  struct Case {
    int answer;
    bool recordKept;
  } cases[] = {{forms::vbOK, false}, {forms::vbCancel, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    QDir(home()).removeRecursively();
    writeDistribution();
    ws.messages.clear();
    install(forms::vbCancel);
    // One missing file is enough to make the uninstall report a failure, while the remaining files
    // are still deleted.
    QFile::remove(target() + "/readme.txt");
    SettingsStore settings(*registry);
    settings.SaveSetting("Pelbrook32", "Kako", "N3", "123");
    ws.messages.clear();

    ws.answerMsgBox(c.answer);
    start().work().Uninstall();

    EXPECT_EQ(prompts(), QStringList{QStringLiteral("ﾌｧｲﾙが見つかりません。") + kUninstallFailedTail});
    ASSERT_FALSE(ws.messages.empty());
    EXPECT_EQ(ws.messages[0].style, forms::vbOKCancel);
    // The installed files are gone, yet after a failure the emptied folder itself stays.
    EXPECT_TRUE(filesIn(target()).isEmpty());
    EXPECT_TRUE(QFileInfo(target()).isDir());
    // After a failure the settings stay whichever button is pressed; the answer decides about the
    // uninstall record alone.
    EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QStringLiteral("123"));
    EXPECT_EQ(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()), c.recordKept);
  }
}

TEST_F(InstallTest, UninstallWithoutARecordedFolderDeletesNothing) {
  struct Case {
    const char* name;
    // An empty text leaves the value unwritten. The last case has the marker with no folder behind
    // it, which must count as no folder too.
    QString uninstallString;  // empty: no value at all
  } cases[] = {{"no value", QString()}, {"no -u in it", "/w/SetUp_Pb.exe"}, {"-u at the end", "/w/SetUp_Pb.exe -u"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files of the installed names in the current folder must survive.
    const QString cwd = root() + "/cwd";
    // Without a folder, a bare name such as pb32.exe would resolve against the current folder.
    // These two files stand there to show such a deletion.
    writeFile(cwd + "/pb32.exe", "someone's program");
    writeFile(cwd + "/readme.txt", "someone's readme");
    const QString old = QDir::currentPath();
    QDir::setCurrent(cwd);
    // Creates the key even in the case without an UninstallString, so that its absence at the end
    // proves a deletion. The OK of the case before removed the key, so no older value is left
    // over.
    SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, uninstallKey(), "DisplayName", "Pelbrook32  Version5.10");
    if (!c.uninstallString.isEmpty())
      SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, uninstallKey(), "UninstallString", c.uninstallString);
    ws.messages.clear();
    ws.answerMsgBox(forms::vbOK);
    start().work().Uninstall();
    // Set back at once: the folder lies inside the temporary one, and later tests should not run
    // from a place that gets deleted.
    QDir::setCurrent(old);

    EXPECT_EQ(prompts(), QStringList{QStringLiteral("ｲﾝｽﾄｰﾙしたﾌｫﾙﾀﾞが記録されていません。") + kUninstallFailedTail});
    EXPECT_EQ(filesIn(cwd), (QStringList{"pb32.exe", "readme.txt"}));
    EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
  }
}

TEST_F(InstallTest, InstallIntoAFolderNamedWithMinusUIsUninstalledFromThatFolder) {
  writeDistribution();
  // The recorded text ends in "-u <home>/Games -u PB". Cutting at the first marker gives the right
  // folder; cutting at the last would give just "PB" and miss the installation.
  const QString odd = home() + "/Games -u PB";
  install(forms::vbCancel, odd);
  EXPECT_EQ(filesIn(odd), kInstalledFiles);
  ws.messages.clear();
  ws.answerMsgBox(forms::vbOK);
  start().work().Uninstall();
  EXPECT_EQ(prompts(), QStringList{kUninstallDone});
  EXPECT_FALSE(QFileInfo::exists(odd));
}

// The move deletes the distribution files once every copy stands; when one
// of them cannot be deleted, the rollback must not delete the keep copies of
// those already gone from the installer's folder.
TEST_F(InstallTest, MoveFailingHalfWayLeavesEveryDistributionFileInOneOfTheFolders) {
  writeDistribution();
  ws.answerMsgBox(forms::vbOK);
  {
    // The file can still be read, so the copies succeed and the failure comes with the deletion.
    // In table order it is the fourth, with three files before it and three after.
    Undeletable stuck(installerDir() + "pb32.cn_");
    if (!stuck.ok()) GTEST_SKIP() << "the file system cannot make a file undeletable";
    start().work().Install();
  }
  // Number 3 is the refusal of access, the class that EPERM and EACCES both fall into.
  EXPECT_EQ(prompts(), QStringList{"ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。\n上のｴﾗｰが発生したため終了します。3"});
  for (const QString& name : kDistNames) {
    // Either folder will do here, as the point is that no file is lost; the last test of this file
    // asks for the stricter result, with each one back beside the installer.
    const bool inInstaller = QFileInfo::exists(installerDir() + name);
    const bool inTarget = QFileInfo::exists(target() + "/" + name);
    EXPECT_TRUE(inInstaller || inTarget) << name.toStdString();
    EXPECT_EQ(bytes(inInstaller ? installerDir() + name : target() + "/" + name), distContent(name));
  }
  EXPECT_TRUE(QFileInfo::exists(installerDir() + "pb32.cn_"));
  // The installed programs and files are taken back.
  for (const char* name : {"pb32.exe", "pb32.hlp", "pb32.pbd", "pb32.cnt", "Number.dll"})
    EXPECT_FALSE(QFileInfo::exists(target() + "/" + QString::fromLatin1(name))) << name;
  EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
}

// Copies stopped half way leave temporaries of the installer's own naming
// (".SetUp_Pb." and six characters): every run clears them from the folders
// it works in; other files stay.
TEST_F(InstallTest, InstallRemovesTheTemporariesOfStoppedCopiesFromItsFolders) {
  writeDistribution();
  // target() has no slash at its end while the other two folders do, so one is added before the
  // file names are joined on.
  for (const QString& folder : {installerDir(), target() + "/", windowsDir()}) {
    // "a1B2c3" has the six characters of a copy's temporary and must go; "old" has three and must
    // stay, which shows that the prefix alone does not decide.
    writeFile(folder + ".SetUp_Pb.a1B2c3", "half a copy");
    writeFile(folder + ".SetUp_Pb.old", "not a temporary of a copy");
  }
  install(forms::vbCancel);
  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  QStringList expected = kInstalledFiles;
  expected << ".SetUp_Pb.old";
  expected.sort();
  // filesIn() lists hidden files too; without that the names with a leading dot would escape these
  // comparisons.
  EXPECT_EQ(filesIn(target()), expected);
  EXPECT_EQ(filesIn(installerDir()), (QStringList{".SetUp_Pb.old", "SetUp_Pb.exe"}));
  EXPECT_EQ(filesIn(windowsDir()), (QStringList{".SetUp_Pb.old", "SetUp_Pb.exe"}));
}

TEST_F(InstallTest, UninstallRemovesTheTemporariesWithTheRest) {
  writeDistribution();
  install(forms::vbCancel);
  // Either leftover would keep the folder from being empty, so the check that the target is gone
  // also proves that both were removed.
  writeFile(target() + "/.SetUp_Pb.Zz9Yy8", "half a copy");
  writeFile(target() + "/.SetUp_Pb.xxxxxx", "half another copy");
  ws.messages.clear();
  ws.answerMsgBox(forms::vbOK);
  start().work().Uninstall();
  EXPECT_EQ(prompts(), QStringList{kUninstallDone});
  EXPECT_FALSE(QFileInfo::exists(target()));
}

// "~/Program Files" cannot be made: the reason is the folder's (no access),
// not that of the copy that then finds no folder.
TEST_F(InstallTest, FolderLevelRefusedForLackOfRightsIsToldAsNoAccess) {
  writeDistribution();
  ws.answerMsgBox(forms::vbOK);
  {
    // Root passes every permission, so the home is made unchangeable for it
    // (the system answers EPERM); any other user meets a home without write
    // permission (EACCES).
    std::unique_ptr<Undeletable> locked;
    if (::geteuid() == 0) {
      locked = std::make_unique<Undeletable>(home());
      if (!locked->ok()) GTEST_SKIP() << "the file system cannot make a folder unchangeable";
    } else {
      QFile::setPermissions(home(), QFile::ReadOwner | QFile::ExeOwner);
    }
    start().work().Install();
    // Gives the home its write permission back, so that the temporary folder can be cleared away.
    // For root the end of the block lifts the lock instead.
    QFile::setPermissions(home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // The refused folder gives number 3. Had the later copy been reported, its missing folder would
  // have given number 2.
  EXPECT_EQ(prompts(), QStringList{"ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。\n上のｴﾗｰが発生したため終了します。3"});
  for (const QString& name : kDistNames) EXPECT_TRUE(QFileInfo::exists(installerDir() + name)) << name.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home() + "/Program Files"));
  EXPECT_FALSE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
}

// Cancel keeps the record as it was: the next uninstall counts the missing
// files again as the first did.
TEST_F(InstallTest, UninstallCancelledAfterAFailureFailsTheSameWayNextTime) {
  writeDistribution();
  install(forms::vbCancel);
  QFile::remove(target() + "/readme.txt");
  // The first run already deletes the other files, so the second finds none of the seven. The text
  // stays the same because the reason is the same, and the kept record still leads to the folder.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ws.messages.clear();
    ws.answerMsgBox(forms::vbCancel);
    start().work().Uninstall();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("ﾌｧｲﾙが見つかりません。") + kUninstallFailedTail});
    EXPECT_TRUE(QFileInfo(target()).isDir());
    EXPECT_TRUE(keyExists(reg::HKEY_LOCAL_MACHINE, uninstallKey()));
  }
}

// After a move that fails half way, the files already moved go back beside
// the installer, so that the next run from there installs.
TEST_F(InstallTest, MoveFailingHalfWayPutsTheMovedFilesBackForTheNextRun) {
  writeDistribution();
  ws.answerMsgBox(forms::vbOK);
  {
    // The lock has to end before the second installation below, which must be able to delete this
    // file.
    Undeletable stuck(installerDir() + "pb32.cn_");
    if (!stuck.ok()) GTEST_SKIP() << "the file system cannot make a file undeletable";
    start().work().Install();
  }
  EXPECT_EQ(prompts(), QStringList{"ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。\n上のｴﾗｰが発生したため終了します。3"});
  // Contents are compared as well as names, so a file put back empty or cut short would fail.
  for (const QString& name : kDistNames) EXPECT_EQ(bytes(installerDir() + name), distContent(name)) << name.toStdString();
  // The target was new, so once the files are back nothing of this run may remain there, the
  // folders included.
  EXPECT_FALSE(QFileInfo::exists(home() + "/Program Files"));

  ws.messages.clear();
  // Proves that the state after the rollback is complete: a single file not put back would end
  // this run with the message that it cannot be found.
  install(forms::vbCancel);
  EXPECT_EQ(prompts(), (QStringList{kMenuQuestion, kInstallDone}));
  EXPECT_EQ(filesIn(target()), kInstalledFiles);
}
