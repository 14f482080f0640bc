// The drive list and the folder list of the form kit, and a
// modal window that is shown again while its first modal run is pending.
#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "support/test_window_system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A small form with the controls under test. They are created in design(), where the drive list
// also gets a handler that counts its changes.
class ChooserForm : public forms::Form {
 public:
  explicit ChooserForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("ChooserForm"), forms::FormKind::Dialog) {}
  forms::ControlRef<forms::DriveListBox> Drive{this, QStringLiteral("Drive")};
  forms::ControlRef<forms::DirListBox> Dir{this, QStringLiteral("Dir")};
  forms::ControlRef<forms::Image> Picture{this, QStringLiteral("Picture")};
  int driveChanges = 0;

 protected:
  void design() override {
    add(Drive, nullptr).onChange = [this] { ++driveChanges; };
    add(Dir, nullptr);
    add(Picture, nullptr);
  }
};

// Points HOME and the current folder at a temporary folder for the length of a test, so the
// expected drives and paths do not depend on the user's real home.
class FileControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    oldHome = qgetenv("HOME");
    home = QDir::cleanPath(temp.path()) + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    // The lists start on the current folder: the home folder here.
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(home);
  }
  void TearDown() override {
    // The current folder has to be left before the fixture is destroyed, because the QTemporaryDir
    // member then deletes the tree it lies in.
    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
  }
  void makeFolders(const QStringList& relative) {
    // mkpath also makes the parents, so "a/b" yields both folders.
    for (const QString& r : relative) ASSERT_TRUE(QDir().mkpath(home + QLatin1Char('/') + r));
  }

  QTemporaryDir temp;
  QByteArray oldHome;
  QString oldCurrent;
  QString home;
  forms::TestWindowSystem ws;
  // Must stay declared after ws: members are built in order and destroyed in reverse, so the
  // window system exists as long as the form.
  ChooserForm form{ws};
};

TEST_F(FileControlsTest, DriveOfAFolderIsTheHomeFolderInsideItElseItsMountPoint) {
  // A drive is written with a closing "/". The path itself need not exist, as the folders not made
  // yet and the missing one below /proc show.
  const struct {
    QString path;
    QString drive;
  } cases[] = {
      {home, home + "/"},
      {home + "/", home + "/"},
      {home + "/Program Files/PB", home + "/"},  // not made yet
      {home + "/.local/share/", home + "/"},
      // /proc is a volume of its own on every Linux system.
      {QStringLiteral("/proc/sys/kernel"), QStringLiteral("/proc/")},
      {QStringLiteral("/proc/no such folder/x"), QStringLiteral("/proc/")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(forms::driveOf(c.path), c.drive);
  }
  // A folder whose name only begins like the home folder's is not in it.
  EXPECT_NE(forms::driveOf(home + "2/x"), home + "/");
}

TEST_F(FileControlsTest, DriveListListsTheHomeFolderFirstThenTheVolumes) {
  // The source names the home folder last, yet it is expected once and in front.
  form.Drive->setVolumeSource([this] { return QStringList{"/", "/media/stick/", home + "/"}; });
  EXPECT_EQ(form.Drive->items(), (QStringList{home + "/", "/", "/media/stick/"}));
  // The real volumes: the root is always mounted, each ends in "/".
  const QStringList real = forms::DriveListBox::mountedVolumes();
  EXPECT_TRUE(real.contains(QStringLiteral("/")));
  for (const QString& v : real) EXPECT_TRUE(v.endsWith('/')) << v.toStdString();
}

TEST_F(FileControlsTest, ChoosingADriveRunsTheChangeHandlerOnlyWhenTheChoiceChanges) {
  form.Drive->setVolumeSource([] { return QStringList{"/", "/proc/"}; });
  form.Drive->setDrive(home + "/");
  // Counted from here, because the first setDrive may or may not have been a change.
  const int before = form.driveChanges;
  form.Drive->setDrive(QStringLiteral("/proc/"));
  EXPECT_EQ(form.Drive->drive(), QStringLiteral("/proc/"));
  EXPECT_EQ(form.driveChanges, before + 1);
  form.Drive->setDrive(QStringLiteral("/proc/"));
  // A folder stands for the drive it lies on.
  form.Drive->setDrive(QStringLiteral("/proc/sys"));
  // Neither the same drive again nor a folder on it counts as a change, so the counter still
  // stands at one more than before.
  EXPECT_EQ(form.driveChanges, before + 1);
  form.Drive->setDrive(home + "/Program Files/PB");
  EXPECT_EQ(form.Drive->drive(), home + "/");
  EXPECT_EQ(form.driveChanges, before + 2);
}

TEST_F(FileControlsTest, ADriveMissingFromTheListIsListedFirstAndSurvivesARefresh) {
  form.Drive->setVolumeSource([] { return QStringList{"/"}; });
  form.Drive->setDrive(QStringLiteral("/proc/"));
  // The chosen drive is put even before the home folder, although the source does not name it.
  EXPECT_EQ(form.Drive->items(), (QStringList{"/proc/", home + "/", "/"}));
  form.Drive->refresh();
  EXPECT_EQ(form.Drive->drive(), QStringLiteral("/proc/"));
  EXPECT_EQ(form.Drive->items().first(), QStringLiteral("/proc/"));
}

TEST_F(FileControlsTest, RefreshAsksForTheVolumesAgain) {
  QStringList volumes{"/", "/media/stick/"};
  // The source is captured by reference and shrinks right after it is set. The list still holds
  // three entries, home included, so it keeps its own copy until refresh() asks again.
  form.Drive->setVolumeSource([&volumes] { return volumes; });
  volumes.removeLast();
  EXPECT_EQ(form.Drive->items().size(), 3);
  form.Drive->refresh();
  EXPECT_EQ(form.Drive->items(), (QStringList{home + "/", "/"}));
}

TEST_F(FileControlsTest, FolderListListsTheFoldersByNameWithoutHiddenOnesOrFiles) {
  // "b/inner" is there to show that the list stops at the direct subfolders.
  makeFolders({"b", "A", "c", ".hidden", "b/inner"});
  QFile file(home + "/file.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_TRUE(form.Dir->setPath(home));
  EXPECT_EQ(form.Dir->path(), home);
  EXPECT_EQ(form.Dir->folders(), (QStringList{"A", "b", "c"}));
}

TEST_F(FileControlsTest, FolderListPathIsKeptWhenTheNewOneIsNotAFolder) {
  makeFolders({"a"});
  ASSERT_TRUE(form.Dir->setPath(home + "/a/"));
  // The closing slash is removed, so paths can be compared as plain strings.
  EXPECT_EQ(form.Dir->path(), home + "/a");
  QFile file(home + "/file.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // A missing folder, a file and an empty path are refused alike, and the path set before stays in
  // force.
  for (const QString& bad : {home + "/missing", home + "/file.txt", QString()}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_FALSE(form.Dir->setPath(bad));
    EXPECT_EQ(form.Dir->path(), home + "/a");
  }
}

TEST_F(FileControlsTest, OpeningAFolderGoesDownAndTheFirstEntryGoesUp) {
  makeFolders({"a/b"});
  ASSERT_TRUE(form.Dir->setPath(home));
  EXPECT_TRUE(form.Dir->open(QStringLiteral("a")));
  EXPECT_EQ(form.Dir->path(), home + "/a");
  EXPECT_EQ(form.Dir->folders(), QStringList{"b"});
  EXPECT_FALSE(form.Dir->open(QStringLiteral("missing")));
  // "b/.." would lead to an existing folder, but a name containing a path is refused; ".." by
  // itself is the way up.
  EXPECT_FALSE(form.Dir->open(QStringLiteral("b/..")));
  EXPECT_EQ(form.Dir->path(), home + "/a");
  EXPECT_EQ(form.Dir->parentPath(), home);
  EXPECT_TRUE(form.Dir->open(QStringLiteral("..")));
  EXPECT_EQ(form.Dir->path(), home);
  // The root has nothing above it.
  ASSERT_TRUE(form.Dir->setPath(QStringLiteral("/")));
  EXPECT_EQ(form.Dir->path(), QStringLiteral("/"));
  // An empty parent path marks the root, where going up fails and leaves the path as it is.
  EXPECT_EQ(form.Dir->parentPath(), QString());
  EXPECT_FALSE(form.Dir->open(QStringLiteral("..")));
  EXPECT_EQ(form.Dir->path(), QStringLiteral("/"));
}

TEST_F(FileControlsTest, RefreshListsAFolderMadeSince) {
  makeFolders({"a"});
  ASSERT_TRUE(form.Dir->setPath(home));
  makeFolders({"Pb"});
  EXPECT_EQ(form.Dir->folders(), QStringList{"a"});
  form.Dir->refresh();
  // "a" comes before "Pb", so the order ignores case; by character code the capital would come
  // first.
  EXPECT_EQ(form.Dir->folders(), (QStringList{"a", "Pb"}));
  EXPECT_EQ(form.Dir->path(), home);
}

TEST_F(FileControlsTest, ListsStartOnTheCurrentFolderAndItsDrive) {
  makeFolders({"work"});
  const QString old = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(home + "/work"));
  // A second form is needed to see the starting values with another current folder. That folder is
  // set back before the checks, so they see what the lists took over while loading.
  ChooserForm fresh(ws);
  fresh.load();
  QDir::setCurrent(old);
  EXPECT_EQ(fresh.Dir->path(), home + "/work");
  EXPECT_EQ(fresh.Drive->drive(), home + "/");
}

// A wizard's screen hidden from inside its own modal run, which the next
// screen shows modally again: the second run is nested in the first.
class Screen : public forms::Form {
 public:
  // The name is the key by which the test window system finds the onModal handler and the entry it
  // adds to modalShown.
  Screen(forms::WindowSystem& ws, QString name) : forms::Form(ws, std::move(name), forms::FormKind::Dialog) {}

 protected:
  void design() override {}
};

// The calls nest: First runs, hides itself and shows Second, whose handler hides Second and shows
// First again. The inner run of First ends first, then Second, then the outer run.
TEST(ModalRunTest, AWindowHiddenInItsModalRunRunsModallyAgainWhenShownAgain) {
  forms::TestWindowSystem ws;
  Screen first(ws, QStringLiteral("First")), second(ws, QStringLiteral("Second"));
  int firstRuns = 0;
  bool modalInNestedRun = false;
  ws.onModal(QStringLiteral("First"), [&](forms::Form&) {
    if (++firstRuns == 1) {
      first.hide();
      second.showModal();
      // The first run is still pending here, and ends after the nested one.
      EXPECT_TRUE(first.isModal());
    } else {
      // Stored in a flag and checked at the end, since this state lasts just as long as the nested
      // run.
      modalInNestedRun = first.isModal() && first.isVisible();
    }
  });
  ws.onModal(QStringLiteral("Second"), [&](forms::Form&) {
    second.hide();
    first.showModal();
  });
  first.showModal();
  EXPECT_EQ(ws.modalShown, (QStringList{"First", "Second", "First"}));
  EXPECT_TRUE(modalInNestedRun);
  // Once the outermost run has returned, neither window may still count as modal.
  EXPECT_FALSE(first.isModal());
  EXPECT_FALSE(second.isModal());
}

TEST(ModalRunTest, AVisibleModalWindowIsNotRunAgain) {
  forms::TestWindowSystem ws;
  Screen first(ws, QStringLiteral("First"));
  // The handler shows its own window while that is visible. If this started another run, the
  // handler would call itself without end; the single entry in modalShown proves the call was
  // ignored.
  ws.onModal(QStringLiteral("First"), [&](forms::Form&) { first.showModal(); });
  first.showModal();
  EXPECT_EQ(ws.modalShown, QStringList{"First"});
}

}  // namespace
