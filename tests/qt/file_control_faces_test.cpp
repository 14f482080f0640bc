// The widgets of the drive list, the folder list and the picture on the
// offscreen platform, and the menu bar of a dialog with menu items.
#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "platform/qt/qt_window_system.h"
#include "qt/qt_test_app.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// One recorded press with the handler's own arguments, so a test can check them after the event
// has been delivered.
struct MouseDown {
  int button, shift;
  double x, y;
};

class ChooserForm : public forms::Form {
 public:
  explicit ChooserForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("ChooserForm"), forms::FormKind::Dialog) {}
  forms::ControlRef<forms::DriveListBox> Drive{this, QStringLiteral("Drive")};
  forms::ControlRef<forms::DirListBox> Dir{this, QStringLiteral("Dir")};
  forms::ControlRef<forms::Image> Picture{this, QStringLiteral("Picture")};
  forms::ControlRef<forms::Menu> Make{this, QStringLiteral("Make")};
  forms::ControlRef<forms::Menu> Hidden{this, QStringLiteral("Hidden")};
  forms::ControlRef<forms::Menu> HiddenItem{this, QStringLiteral("HiddenItem")};
  // Handlers that ran, in order. The menu test expects only its own entry here without clearing
  // first, so showing the form and setting its folder must not run Drive_Change.
  QStringList calls;
  std::vector<MouseDown> mouseDowns;

 protected:
  void design() override {
    move(0, 0, 6000, 6000);
    auto& drive = add(Drive, nullptr);
    drive.move(120, 120, 3000, 300);
    // A fixed list of volumes keeps the drive tests independent of what is mounted on the machine.
    drive.setVolumeSource([] { return QStringList{"/", "/proc/"}; });
    // The drive is read from the model when the handler runs, so the recorded text also shows that
    // the model had changed before the handler was called.
    drive.onChange = [this] { calls << "Drive_Change " + Drive->drive(); };
    auto& dir = add(Dir, nullptr);
    // At 15 twips a pixel this is (8, 40) and 200 x 160 pixels, the geometry the folder list test
    // expects.
    dir.move(120, 600, 3000, 2400);
    dir.onMouseDown = [this](int b, int s, double x, double y) { mouseDowns.push_back({b, s, x, y}); };
    // 1935 x 3615 twips are 129 x 241 pixels, exactly the size of the image the picture test
    // saves.
    add(Picture, nullptr).move(3300, 120, 1935, 3615);
    auto& make = add(Make, nullptr);
    make.setCaption(QStringLiteral("作成(&F)"));
    make.onClick = [this] { calls << "Make_Click"; };
    auto& hidden = add(Hidden, nullptr);
    hidden.setCaption(QStringLiteral("Hidden"));
    // An invisible menu still gets its action in the bar, only not shown; the menu bar test counts
    // it.
    hidden.setVisible(false);
    // Placed below Hidden, so it must not turn up as a third entry of the bar.
    add(HiddenItem, &hidden).setCaption(QStringLiteral("作成"));
  }
};

class FileControlFacesTest : public ::testing::Test {
 protected:
  // The folders have to exist before the path is set, and the form is shown first so that the path
  // change must reach widgets already built. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    root = QDir::cleanPath(temp.path());
    ASSERT_TRUE(QDir().mkpath(root + "/tree/Alpha/inner"));
    ASSERT_TRUE(QDir().mkpath(root + "/tree/beta"));
    // Each pixel figure in these tests is twips divided by 15, so another screen scale would make
    // them meaningless.
    ASSERT_EQ(ws.twipsPerPixelX(), 15);
    form.show();
    ASSERT_TRUE(form.Dir->setPath(root + "/tree"));
  }
  void TearDown() override { form.unload(); }
  QListWidget* list() { return qobject_cast<QListWidget*>(ws.renderer().widgetOf(*form.Dir)); }
  // The indent of an entry is made of leading blanks in its text; trimming leaves the bare folder
  // name.
  QStringList entries() {
    QStringList shown;
    for (int i = 0; i < list()->count(); ++i) shown << list()->item(i)->text().trimmed();
    return shown;
  }
  // Gives the first match from the top, or null. If a step of the path and a folder inside the
  // open one share a name, the step wins because it is listed earlier.
  QListWidgetItem* entry(const QString& name) {
    for (int i = 0; i < list()->count(); ++i)
      if (list()->item(i)->text().trimmed() == name) return list()->item(i);
    return nullptr;
  }

  // Members are destroyed in reverse order: the form goes before the window system it was built
  // on, and the temporary folder goes last.
  QTemporaryDir temp;
  QString root;
  qtface::QtWindowSystem ws;
  ChooserForm form{ws};
};

TEST_F(FileControlFacesTest, FolderListShowsTheWayDownToItsFolderThenTheFoldersInIt) {
  ASSERT_NE(list(), nullptr);
  QStringList expected{"/"};
  // For a root of "/tmp/x" this gives "/", "tmp", "x", "tree", then "Alpha" and "beta".
  // SkipEmptyParts drops the empty piece before the first slash. Alpha's own folder "inner" is not
  // expected, as the list goes only one level below the open folder.
  for (const QString& part : (root + "/tree").split('/', Qt::SkipEmptyParts)) expected << part;
  expected << "Alpha" << "beta";
  EXPECT_EQ(entries(), expected);
  // The open folder is the current entry, each step a little further in.
  EXPECT_EQ(list()->currentItem()->text().trimmed(), "tree");
  // The position of the first letter is the width of the indent, so a smaller index means a step
  // further out.
  EXPECT_LT(entry("tree")->text().indexOf('t'), entry("Alpha")->text().indexOf('A'));
  EXPECT_EQ(list()->geometry(), QRect(8, 40, 200, 160));
}

TEST_F(FileControlFacesTest, DoubleClickOpensAFolderBelowOrAbove) {
  // The signal is raised directly instead of by mouse events. Entries are looked up afresh for
  // each step because opening a folder changes the list.
  emit list()->itemDoubleClicked(entry("Alpha"));
  EXPECT_EQ(form.Dir->path(), root + "/tree/Alpha");
  // With Alpha open, its neighbour "beta" has left the list.
  EXPECT_EQ(entries().mid(entries().size() - 3), (QStringList{"tree", "Alpha", "inner"}));
  emit list()->itemDoubleClicked(entry("/"));
  EXPECT_EQ(form.Dir->path(), "/");
  EXPECT_EQ(list()->item(0)->text().trimmed(), "/");
}

TEST_F(FileControlFacesTest, ARefreshedModelShowsTheNewFolder) {
  ASSERT_TRUE(QDir().mkpath(root + "/tree/Gamma"));
  form.Dir->refresh();
  EXPECT_NE(entry("Gamma"), nullptr);
}

TEST_F(FileControlFacesTest, PressesOnTheFolderListReachItsMouseHandlerInTwips) {
  QWidget* viewport = list()->viewport();
  const QPoint at(20, 30);
  QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  // A list widget takes its mouse events on the viewport, so the press goes there and not to the
  // list itself.
  QApplication::sendEvent(viewport, &press);
  ASSERT_EQ(form.mouseDowns.size(), 1u);
  EXPECT_EQ(form.mouseDowns[0].button, 2);
  // In the list's own pixels: the viewport lies inside the list's frame.
  const QPoint inList = viewport->mapTo(list(), at);
  // With a frame one pixel wide, for instance, (20, 30) in the viewport is (21, 31) in the list,
  // and the handler gets 315 and 465 twips.
  EXPECT_EQ(form.mouseDowns[0].x, inList.x() * 15);
  EXPECT_EQ(form.mouseDowns[0].y, inList.y() * 15);
  EXPECT_GE(inList.x(), at.x());
}

TEST_F(FileControlFacesTest, DriveListShowsTheDrivesAndAChoiceRunsTheChangeHandler) {
  auto* combo = qobject_cast<QComboBox*>(ws.renderer().widgetOf(*form.Drive));
  ASSERT_NE(combo, nullptr);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  EXPECT_EQ(shown, form.Drive->items());
  EXPECT_TRUE(shown.contains("/proc/"));
  EXPECT_EQ(combo->currentText(), form.Drive->drive());
  const int proc = int(shown.indexOf("/proc/"));
  form.calls.clear();
  // QComboBox raises activated for a choice by the user, not for a change from code, so this takes
  // the player's path into the model.
  emit combo->activated(proc);
  EXPECT_EQ(form.Drive->drive(), "/proc/");
  EXPECT_EQ(form.calls, QStringList{"Drive_Change /proc/"});
  // The other direction: a drive set from code has to move the box's current item.
  form.Drive->setDrive(QStringLiteral("/"));
  EXPECT_EQ(combo->currentText(), "/");
}

TEST_F(FileControlFacesTest, PictureShowsItsFileAtItsOwnSize) {
  QImage image(129, 241, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  ASSERT_TRUE(image.save(root + "/picture.png"));
  form.Picture->setPicture(root + "/picture.png");
  auto* label = qobject_cast<QLabel*>(ws.renderer().widgetOf(*form.Picture));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->pixmap().size(), QSize(129, 241));
  EXPECT_EQ(label->geometry(), QRect(220, 8, 129, 241));
}

TEST_F(FileControlFacesTest, ADialogWithMenuItemsHasAMenuBarAboveItsControls) {
  QWidget* window = ws.renderer().windowOf(form);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "作成(&F)");
  EXPECT_TRUE(actions[0]->isVisible());
  EXPECT_FALSE(actions[1]->isVisible());
  actions[0]->trigger();
  EXPECT_EQ(form.calls, QStringList{"Make_Click"});
  // The controls' twips count from below the menu bar.
  QWidget* client = ws.renderer().clientOf(form);
  EXPECT_NE(client, window);
  EXPECT_EQ(list()->parentWidget(), client);
  // The client area starts below the bar, so a control at 0 twips is not covered by it.
  EXPECT_GE(client->mapTo(window, QPoint(0, 0)).y(), bar->sizeHint().height());
}

}  // namespace
