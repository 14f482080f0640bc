// The installer's registry and folder procedures: the Windows folder and the
// default target, reading text values, deleting keys with their sub-keys, on
// the same registry file that the main program uses.
#include "install_fixture.h"

#include "model/reg_string.h"

using namespace install_testing;

// Calls the installer's procedures directly on a SetupProgram and checks what they return and what
// they leave in the registry file. The folder tests steer the result through the windir and
// XDG_DATA_HOME variables. The registry tests write values through SetRegString, SettingsStore or
// writeNumber and read them back through the installer, or delete them through it and look at what
// remains. p() dereferences program, so it may be used only after SetUp has run.
class RegTest : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    start();
  }
  setup::SetupProgram& p() { return *program; }
  // A value of another type than text.
  void writeNumber(const QString& key, const QString& name) {
    // A failed ASSERT returns only from this helper: the calling test is marked as failed but runs
    // on.
    reg::HKEY k = 0;
    ASSERT_EQ(registry->RegCreateKeyA(reg::HKEY_LOCAL_MACHINE, textfile::encode(key), &k), reg::ERROR_SUCCESS);
    // The explicit length keeps the three zero bytes; without it the byte array would end at the
    // first zero and hold one byte.
    ASSERT_EQ(registry->RegSetValueExA(k, textfile::encode(name), 0, 4, QByteArray("\x01\x00\x00\x00", 4)),
              reg::ERROR_SUCCESS);
    registry->RegCloseKey(k);
  }
};

TEST_F(RegTest, WindowsFolderEndsInExactlyOneSlash) {
  struct Case {
    const char* windir;  // nullptr: not set
    QString expected;
  } cases[] = {
      {"/srv/win", "/srv/win/"},
      {"/srv/win/", "/srv/win/"},
      {nullptr, ""},  // the data folder, filled in below
      {"", ""},
  };
  for (Case& c : cases) {
    // An empty expectation marks the fallback: windir unset and windir set to nothing must both
    // give the data folder with one slash.
    if (c.expected.isEmpty()) c.expected = dataHome() + "/";
    SCOPED_TRACE(c.windir ? c.windir : "(unset)");
    if (c.windir)
      env.set("windir", QString::fromUtf8(c.windir));
    else
      env.unset("windir");
    EXPECT_EQ(p().GetWindowsDir(), c.expected);
  }
}

TEST_F(RegTest, WithoutWindirOrDataFolderVariableTheHomesDataFolderStandsIn) {
  env.unset("windir");
  env.unset("XDG_DATA_HOME");
  // With both variables gone, the path can come only from the home folder, and the default target
  // has to follow the same fallback.
  EXPECT_EQ(p().GetWindowsDir(), home() + "/.local/share/");
  EXPECT_EQ(p().DefaultTargetFolder(), home() + "/Program Files/PB");
}

TEST_F(RegTest, DefaultTargetIsOnTheDriveRootOfTheWindowsFolder) {
  struct Case {
    QString windir;
    QString expected;
  } cases[] = {
      {home() + "/.local/share", home() + "/Program Files/PB"},
      {home() + "/a/b/c/", home() + "/Program Files/PB"},
      {home(), home() + "/Program Files/PB"},
      {"/", "/Program Files/PB"},
  };
  // The depth below the home folder does not matter: home/a/b/c/ has the drive root home/ and so
  // gives home/Program Files/PB, while "/" is its own root and gives /Program Files/PB.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windir.toStdString());
    env.set("windir", c.windir);
    EXPECT_EQ(p().DefaultTargetFolder(), c.expected);
  }
  EXPECT_EQ(setup::DriveRoot(home() + "/not/yet/there"), home() + "/");
}

TEST_F(RegTest, ReadsTextValuesAndGivesEmptyForEverythingElse) {
  // An empty value, a number, a missing value and a missing key all read as the same empty text,
  // so a caller cannot tell them apart by the result.
  const QString key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\PB";
  ASSERT_TRUE(SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, key, "DisplayName", "Pelbrook32  Version5.10"));
  ASSERT_TRUE(SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, key, "Folder", "/home/太郎/ﾌｫﾙﾀﾞ/表示"));
  ASSERT_TRUE(SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, key, "Empty", ""));
  writeNumber(key, "Count");
  struct Case {
    QString key, name, expected;
  } cases[] = {
      {key, "DisplayName", "Pelbrook32  Version5.10"},
      {key, "Folder", "/home/太郎/ﾌｫﾙﾀﾞ/表示"},
      {key, "Empty", ""},
      {key, "Count", ""},
      {key, "Missing", ""},
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QQ", "DisplayName", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(p().GetRegString(reg::HKEY_LOCAL_MACHINE, c.key, c.name), c.expected);
  }
  // The last call of the procedure is the close: of the opened key it succeeds,
  // of a key that never opened it fails.
  p().GetRegString(reg::HKEY_LOCAL_MACHINE, key, "Missing");
  // Success here does not mean that a value was read: "Missing" gave nothing, and RegResult still
  // reports the close.
  EXPECT_EQ(p().RegResult, reg::ERROR_SUCCESS);
  p().GetRegString(reg::HKEY_LOCAL_MACHINE, key + "\\Nothing", "DisplayName");
  EXPECT_EQ(p().RegResult, reg::ERROR_INVALID_HANDLE);
}

TEST_F(RegTest, DeletesAKeyWithItsSubKeysOnceAndOnlyThatKey) {
  SettingsStore settings(*registry);
  settings.SaveSetting("Pelbrook32", "Setting", "Game", "3");
  settings.SaveSetting("Pelbrook32", "Kako", "N3", "123");
  settings.SaveSetting("Other", "Setting", "Game", "4");

  // The first call misses the sub-key, the second the parent; both give false and must leave the
  // existing settings alone.
  EXPECT_FALSE(p().DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot, "Missing"));
  EXPECT_FALSE(p().DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot + "\\Missing", "Setting"));
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QStringLiteral("123"));

  EXPECT_TRUE(p().DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot, "Pelbrook32"));
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Setting", "Game"), QString());
  EXPECT_EQ(settings.GetSetting("Pelbrook32", "Kako", "N3"), QString());
  // Empty settings alone would not show whether the key itself is gone, so it is looked up too.
  EXPECT_FALSE(keyExists(reg::HKEY_CURRENT_USER, SettingsStore::kRoot + "\\Pelbrook32"));
  EXPECT_EQ(settings.GetSetting("Other", "Setting", "Game"), QStringLiteral("4"));
  EXPECT_FALSE(p().DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot, "Pelbrook32"));
}

// The main program and the installer are two processes on one registry file:
// here two stores on the file that PB32_REGISTRY names.
TEST_F(RegTest, InstallersDeletionReachesWhatTheMainProgramReads) {
  reg::RegistryStore mainProgramStore;
  // On two different files the checks below would say nothing about shared data.
  ASSERT_EQ(mainProgramStore.path(), registryFile());
  SettingsStore mainSettings(mainProgramStore);
  mainSettings.SaveSetting("Pelbrook32", "Setting", "Ok", "1");
  mainSettings.SaveSetting("Pelbrook32", "Kako", "N3", "123");

  EXPECT_TRUE(p().DeleteRegKey(reg::HKEY_CURRENT_USER, SettingsStore::kRoot + "\\Pelbrook32", "Setting"));
  // The value was saved through this very store, so the read fails the test if the store answers
  // from what it remembers instead of from the file.
  EXPECT_EQ(mainSettings.GetSetting("Pelbrook32", "Setting", "Ok"), QString());
  EXPECT_EQ(mainSettings.GetSetting("Pelbrook32", "Kako", "N3"), QStringLiteral("123"));
}

TEST_F(RegTest, ProgramFolderOfTheRegistrationIsTheTextAfterTheFirstMinusU) {
  const QString key = uninstallKey();
  struct Case {
    QString uninstallString;  // "<none>": no value
    QString expected;
  } cases[] = {
      {"/w/SetUp_Pb.exe -u /home/p/Program Files/PB", "/home/p/Program Files/PB"},
      {"/w/SetUp_Pb.exe -u /home/p/Games -u PB", "/home/p/Games -u PB"},
      {"/w/SetUp_Pb.exe -u ", ""},
      {"/w/SetUp_Pb.exe -u", ""},
      {"/w/SetUp_Pb.exe -U /home/p/PB", ""},
      {"<none>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uninstallString.toStdString());
    registry->RegDeleteKeyA(reg::HKEY_LOCAL_MACHINE, textfile::encode(key));
    if (c.uninstallString != "<none>")
      SetRegString(*registry, reg::HKEY_LOCAL_MACHINE, key, "UninstallString", c.uninstallString);
    // Only the first "-u " separates: "-u /home/p/Games -u PB" gives "/home/p/Games -u PB". The
    // capital -U does not count, and nothing after the mark gives an empty folder.
    EXPECT_EQ(p().RegisteredProgramFolder(), c.expected);
  }
}
