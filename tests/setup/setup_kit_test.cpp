// The setup toolkit library, loaded by name as the installer loads it: the
// sub-menu and its desktop entries under the user's folders.
#include "install_fixture.h"

#include "setup/setup_toolkit.h"

#include <QProcess>
#include <QStandardPaths>

using namespace install_testing;

// Calls the toolkit's two functions and reads back the menu, directory and desktop files they
// write below the user's data and configuration folders. A result of 1 means the files were made,
// 0 that the library could not be used. File names are lower-case forms of the given names, while
// the Name lines keep the original spelling. The category X-pelbrook32 ties the program entries to
// the sub-menu.
class SetupKitTest : public InstallTest {
 protected:
  // Must stay declared before kit: members are initialised in this order, and kit is built from
  // it.
  QString distDir = QStringLiteral(PB32_DIST_DIR "/");
  setup::SetupToolkit kit{distDir};
  QString text(const QString& path) { return QString::fromUtf8(bytes(path)); }
  QString applications() const { return dataHome() + "/applications/"; }
};

TEST_F(SetupKitTest, FolderBecomesASubMenuOfTheApplicationMenu) {
  EXPECT_EQ(kit.fCreateShellFolder("Pelbrook32"), 1);
  const QString menu = text(configHome() + "/menus/applications-merged/pelbrook32.menu");
  EXPECT_TRUE(menu.contains("<Name>Applications</Name>"));
  EXPECT_TRUE(menu.contains("<Name>Pelbrook32</Name>"));
  EXPECT_TRUE(menu.contains("<Directory>pelbrook32.directory</Directory>"));
  // The desktop entries must carry exactly this category, or the sub-menu would stay empty.
  EXPECT_TRUE(menu.contains("<Category>X-pelbrook32</Category>"));
  EXPECT_EQ(text(dataHome() + "/desktop-directories/pelbrook32.directory"),
            "[Desktop Entry]\nType=Directory\nName=Pelbrook32\nIcon=pelbrook32\n");
  // The program icon goes into the user's icon theme folder.
  EXPECT_FALSE(QDir(dataHome() + "/icons/hicolor").entryList({"*x*"}, QDir::Dirs).isEmpty());
}

TEST_F(SetupKitTest, ProgramEntryStartsTheProgramFromItsFolder) {
  // The space and the double quotes in the folder name put the quoting of the entry to the test.
  const QString folder = home() + "/Program Files/PB \"x\"";
  writeFile(folder + "/pb32.exe", "program");
  QFile::setPermissions(folder + "/pb32.exe", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(kit.fCreateShellLink("Pelbrook32", "Pelbrook32", folder + "/pb32.exe", ""), 1);
  // Exec is escaped twice: a quote inside the quoted argument gets a backslash, and the rules for
  // text values then double that backslash. TryExec and Path are plain paths and keep the quote as
  // it is.
  EXPECT_EQ(text(applications() + "pelbrook32-pelbrook32.desktop"),
            "[Desktop Entry]\nType=Application\nName=Pelbrook32\n"
            "TryExec=" + folder + "/pb32.exe\n"
            "Path=" + folder + "\n"
            "Icon=pelbrook32\n"
            "Exec=\"" + home() + "/Program Files/PB \\\\\"x\\\\\"/pb32.exe\"\n"
            "Categories=X-pelbrook32;Utility;\nTerminal=false\n");
}

TEST_F(SetupKitTest, ReadmeEntryOpensTheFileFoundWithoutRegardToCase) {
  const QString folder = home() + "/PB";
  writeFile(folder + "/readme.txt", "read me");
  // The file on disk is readme.txt, but Readme.txt is asked for: Exec must take the spelling on
  // disk, since the file system tells them apart, and Name keeps the one asked for.
  EXPECT_EQ(kit.fCreateShellLink("Pelbrook32", "Readme.txt", folder + "/Readme.txt", ""), 1);
  // The entry's file name is made from the link name, with capitals lowered and the dot turned
  // into a hyphen.
  const QString entry = text(applications() + "pelbrook32-readme-txt.desktop");
  EXPECT_TRUE(entry.contains("\nName=Readme.txt\n"));
  EXPECT_TRUE(entry.contains("\nExec=xdg-open \"" + folder + "/readme.txt\"\n")) << entry.toStdString();
  EXPECT_FALSE(entry.contains("TryExec"));
}

TEST_F(SetupKitTest, JapaneseNamesArriveInShiftJisAndGetEntriesOfTheirOwn) {
  writeFile(windowsDir() + "SetUp_Pb.exe", "installer");
  QFile::setPermissions(windowsDir() + "SetUp_Pb.exe", QFile::ReadOwner | QFile::ExeOwner);
  writeFile(home() + "/PB/pb32.exe", "program");
  QFile::setPermissions(home() + "/PB/pb32.exe", QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_EQ(kit.fCreateShellLink("Pelbrook32", "Pelbrook32", home() + "/PB/pb32.exe", ""), 1);
  EXPECT_EQ(kit.fCreateShellLink("Pelbrook32", "Pelbrook32のｾｯﾄｱｯﾌﾟ", windowsDir() + "SetUp_Pb.exe", ""), 1);
  const QStringList entries = QDir(applications()).entryList({"pelbrook32-*.desktop"}, QDir::Files);
  // If the Japanese characters were merely dropped, both names would shrink to pelbrook32 and the
  // second entry would overwrite the first.
  ASSERT_EQ(entries.size(), 2);
  QString setupEntry;
  // The file name of the Japanese entry is left open here; it is simply the one that is not the
  // program's.
  for (const QString& e : entries)
    if (e != "pelbrook32-pelbrook32.desktop") setupEntry = text(applications() + e);
  EXPECT_TRUE(setupEntry.contains("\nName=Pelbrook32のｾｯﾄｱｯﾌﾟ\n")) << setupEntry.toStdString();
  EXPECT_TRUE(setupEntry.contains("\nExec=\"" + windowsDir() + "SetUp_Pb.exe\"\n"));
}

TEST_F(SetupKitTest, MissingLibrarySkipsTheCalls) {
  const QString empty = root() + "/no-kit/";
  QDir().mkpath(empty);
  setup::SetupToolkit missing{empty};
  EXPECT_EQ(missing.fCreateShellFolder("Pelbrook32"), 0);
  EXPECT_EQ(missing.fCreateShellLink("Pelbrook32", "Pelbrook32", home() + "/pb32.exe", ""), 0);
  // The result 0 must also mean that nothing was written, not even an empty folder.
  EXPECT_FALSE(QFileInfo::exists(configHome() + "/menus"));
  EXPECT_FALSE(QFileInfo::exists(applications()));
}

// Every entry and the sub-menu's folder pass the desktop's own check, which
// also wants a registered main category; without the checker, the
// categories are read as it would read them.
TEST_F(SetupKitTest, EntriesPassTheDesktopEntryCheck) {
  writeFile(home() + "/PB/pb32.exe", "program");
  QFile::setPermissions(home() + "/PB/pb32.exe", QFile::ReadOwner | QFile::ExeOwner);
  writeFile(home() + "/PB/readme.txt", "read me");
  ASSERT_EQ(kit.fCreateShellFolder("Pelbrook32"), 1);
  ASSERT_EQ(kit.fCreateShellLink("Pelbrook32", "Pelbrook32", home() + "/PB/pb32.exe", ""), 1);
  ASSERT_EQ(kit.fCreateShellLink("Pelbrook32", "Pelbrook32のｾｯﾄｱｯﾌﾟ", home() + "/PB/pb32.exe", ""), 1);
  ASSERT_EQ(kit.fCreateShellLink("Pelbrook32", "Readme.txt", home() + "/PB/Readme.txt", ""), 1);
  QStringList files{dataHome() + "/desktop-directories/pelbrook32.directory"};
  for (const QString& f : QDir(applications()).entryList({"*.desktop"}, QDir::Files)) files << applications() + f;
  // One directory file and three entries; two names falling on the same file would make it fewer.
  ASSERT_EQ(files.size(), 4);
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    if (file.endsWith(".desktop")) {
      QStringList categories;
      // "Categories=" is 11 characters long, so "X-pelbrook32;Utility;" remains. The closing
      // semicolon would add an empty last part, which is skipped.
      for (const QString& line : text(file).split('\n'))
        if (line.startsWith("Categories=")) categories = line.mid(11).split(';', Qt::SkipEmptyParts);
      EXPECT_EQ(categories, (QStringList{"X-pelbrook32", "Utility"}));
    }
    // Without the checker on the machine, the comparison of categories above is the only check of
    // the entry.
    if (validator.isEmpty()) continue;
    QProcess check;
    check.start(validator, {file});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString said = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    EXPECT_EQ(check.exitCode(), 0) << said.toStdString();
    // The checker can end with 0 and still print hints or warnings, so its output has to be empty
    // as well.
    EXPECT_EQ(said, QString()) << "hints or warnings";
  }
}
