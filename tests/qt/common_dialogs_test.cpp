// The common dialogs of the Qt window system on the offscreen platform: the
// file dialog is set up from its record (caption, filters, folder, offered
// name, default extension, flags), owned by the window its record names, and
// refuses what the flags forbid; the colour, font and print dialogs start
// from their records and give the choice back.
#include "platform/forms/form.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/qt_window_system.h"
#include "qt/qt_test_app.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontDialog>
#include <QMimeDatabase>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

class OwnerForm : public forms::Form {
 public:
  explicit OwnerForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("OwnerForm"), forms::FormKind::Dialog) {}

 protected:
  void design() override {
    setCaption(QStringLiteral("出現率"));
    move(600, 600, 4500, 3000);
  }
};

const QString kReportFilter1 = QStringLiteral("ﾃｷｽﾄ文書 (*.txt) ");
const QString kReportFilter2 = QStringLiteral("すべてのﾌｧｲﾙ (*.*) ");

class CommonDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    form.show();
  }
  void TearDown() override { form.unload(); }

  // Answers the next message box over a dialog with OK and keeps its text.
  static void answerNextBox(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok) {
    QTimer::singleShot(0, [text, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        ADD_FAILURE() << "no message box up";
        return;
      }
      *text = box->text();
      if (QAbstractButton* b = box->button(button))
        b->click();
      else
        box->reject();
    });
  }
  // The save dialog of the text-file reports.
  forms::FileDialogRecord reportSave() {
    forms::FileDialogRecord r;
    r.mode = forms::FileDialogRecord::Save;
    r.owner = &form;
    r.filters = {{kReportFilter1, "*.txt"}, {kReportFilter2, "*.*"}};
    r.filterIndex = 0;
    r.maxFile = 255;
    r.initialDir = temp.path();
    r.title = QStringLiteral("ﾌｧｲﾙの保存");
    r.flags = 0x280804;
    return r;
  }
  QString inTemp(const QString& name) const { return QDir(temp.path()).filePath(name); }

  qtface::QtWindowSystem ws;
  OwnerForm form{ws};
  QTemporaryDir temp;
};

TEST_F(CommonDialogsTest, TheSaveDialogShowsItsRecordOverItsOwner) {
  forms::FileDialogRecord r = reportSave();
  r.fileName = QStringLiteral("予想.txt");
  QString title, directory, selectedFilter;
  QStringList filters, files, labelsWithFields;
  bool confirmsOverwrite = true, hidesDetails = false, native = true, readOnlyBox = true;
  QWidget* parent = nullptr;
  QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    title = d.windowTitle();
    filters = d.nameFilters();
    selectedFilter = d.selectedNameFilter();
    directory = d.directory().absolutePath();
    files = d.selectedFiles();
    confirmsOverwrite = !d.testOption(QFileDialog::DontConfirmOverwrite);
    hidesDetails = d.testOption(QFileDialog::HideNameFilterDetails);
    native = !d.testOption(QFileDialog::DontUseNativeDialog);
    readOnlyBox = d.findChild<QCheckBox*>(qtface::kReadOnlyCheckName) != nullptr;
    acceptMode = d.acceptMode();
    parent = d.parentWidget();
    // The access keys of the folder and type fields lead to their fields.
    for (const char* label : {"lookInLabel", "fileTypeLabel", "fileNameLabel"}) {
      auto* l = d.findChild<QLabel*>(QLatin1String(label));
      if (l && l->buddy()) labelsWithFields << l->text();
    }
    static_cast<QDialog&>(d).accept();
  });
  ASSERT_EQ(ws.fileDialog(r), 1);
  EXPECT_EQ(labelsWithFields, (QStringList{QStringLiteral("保存する場所(&I):"), QStringLiteral("ファイルの種類(&T):"),
                                           QStringLiteral("ファイル名(&N):")}));
  EXPECT_EQ(title, QStringLiteral("ﾌｧｲﾙの保存"));
  // Each description with its patterns; only the description is shown.
  // Qt keeps one blank between a description and its patterns.
  EXPECT_EQ(filters, (QStringList{QStringLiteral("ﾃｷｽﾄ文書 (*.txt) (*.txt)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*) (*.*)")}));
  EXPECT_TRUE(hidesDetails);
  EXPECT_EQ(selectedFilter, QStringLiteral("ﾃｷｽﾄ文書 (*.txt)"));
  EXPECT_EQ(directory, QDir(temp.path()).absolutePath());
  EXPECT_EQ(files, QStringList{inTemp(QStringLiteral("予想.txt"))});
  EXPECT_FALSE(confirmsOverwrite);  // 0x2 is not among 0x280804
  EXPECT_FALSE(readOnlyBox);        // 0x4 hides it
  EXPECT_FALSE(native);
  EXPECT_EQ(acceptMode, QFileDialog::AcceptSave);
  EXPECT_EQ(parent, ws.renderer().windowOf(form));
  EXPECT_EQ(r.fileName, inTemp(QStringLiteral("予想.txt")));
  EXPECT_EQ(r.fileTitle, QStringLiteral("予想.txt"));
}

// The list's type column goes by the name: reading a file to tell its type
// would hang the dialog on a device such as /proc/kmsg.
TEST_F(CommonDialogsTest, TheFileListTellsTypesByNameWithoutReadingTheFiles) {
  const QString png = inTemp(QStringLiteral("picture"));
  QFile f(png);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(QByteArray("\x89PNG\r\n\x1a\n", 8)), 8);
  f.close();
  QString byName, byContent, textType;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    ASSERT_NE(d.iconProvider(), nullptr);
    byName = d.iconProvider()->type(QFileInfo(png));
    textType = d.iconProvider()->type(QFileInfo(inTemp(QStringLiteral("report.txt"))));
    d.reject();
  });
  forms::FileDialogRecord r = reportSave();
  EXPECT_EQ(ws.fileDialog(r), 0);
  byContent = QMimeDatabase().mimeTypeForFile(png).comment();
  EXPECT_EQ(byContent, QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment());
  EXPECT_EQ(byName, QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream")).comment());
  EXPECT_EQ(textType, QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment());
}

TEST_F(CommonDialogsTest, FlagsFilterIndexAndDefaultExtensionShapeTheDialog) {
  struct Case {
    forms::FileDialogRecord::Mode mode;
    unsigned flags;
    int filterIndex;
    QString defaultExt;
    bool confirmsOverwrite;
    bool readOnlyBox;
    bool readOnlyChecked;
    QFileDialog::FileMode fileMode;
    int selectedFilter;
  };
  using M = forms::FileDialogRecord;
  // (A null default extension: none.)
  const Case cases[] = {
      {M::Save, 0x2 | 0x4, 2, "txt", true, false, false, QFileDialog::AnyFile, 1},
      {M::Save, 0x280804, 1, QString(), false, false, false, QFileDialog::AnyFile, 0},
      {M::Open, 0x1000, 0, QString(), false, true, false, QFileDialog::ExistingFile, 0},
      {M::Open, 0x1 | 0x800, 9, QString(), false, true, true, QFileDialog::AnyFile, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    forms::FileDialogRecord r = reportSave();
    r.mode = c.mode;
    r.flags = c.flags;
    r.filterIndex = c.filterIndex;
    r.defaultExt = c.defaultExt;
    bool confirmsOverwrite = false, readOnlyBox = false, readOnlyChecked = false;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    QString selectedFilter, defaultSuffix;
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      confirmsOverwrite = !d.testOption(QFileDialog::DontConfirmOverwrite);
      auto* box = d.findChild<QCheckBox*>(qtface::kReadOnlyCheckName);
      readOnlyBox = box && box->isVisibleTo(&d);
      readOnlyChecked = box && box->isChecked();
      fileMode = d.fileMode();
      filters = d.nameFilters();
      selectedFilter = d.selectedNameFilter();
      defaultSuffix = d.defaultSuffix();
      d.reject();
    });
    EXPECT_EQ(ws.fileDialog(r), 0);
    EXPECT_EQ(confirmsOverwrite, c.confirmsOverwrite);
    EXPECT_EQ(readOnlyBox, c.readOnlyBox);
    EXPECT_EQ(readOnlyChecked, c.readOnlyChecked);
    EXPECT_EQ(fileMode, c.fileMode);
    const QStringList shown{kReportFilter1.trimmed(), kReportFilter2.trimmed()};
    EXPECT_EQ(selectedFilter, shown.value(c.selectedFilter));
    EXPECT_EQ(defaultSuffix, c.defaultExt);
  }
}

TEST_F(CommonDialogsTest, TheDefaultExtensionIsAddedToANameWithoutOne) {
  forms::FileDialogRecord r = reportSave();
  r.defaultExt = QStringLiteral("txt");
  whenShown<QFileDialog>([](QFileDialog& d) {
    d.selectFile(QStringLiteral("過去データ"));
    static_cast<QDialog&>(d).accept();
  });
  ASSERT_EQ(ws.fileDialog(r), 1);
  EXPECT_EQ(r.fileName, inTemp(QStringLiteral("過去データ.txt")));
}

// An empty but not null default extension is the selected filter's: a name
// typed without an extension gets ".txt" under the text filter and nothing
// under "*.*", also when the player changes the filter in the dialog; a
// typed extension stays. A null one adds nothing; a given one is added
// whatever the filter.
TEST_F(CommonDialogsTest, AnEmptyDefaultExtensionIsTheSelectedFiltersOwn) {
  struct Case {
    QString defaultExt;
    int filterIndex;  // as the record hands it over
    int chosenType;   // the type the player then chooses in the list; -1 none
    const char* typed;
    const char* saved;
  };
  const QString empty = QStringLiteral("");
  const Case cases[] = {
      {empty, 0, -1, "noext", "noext.txt"},
      {empty, 2, -1, "noext", "noext"},
      {empty, 1, -1, "typed.log", "typed.log"},
      {empty, 2, 0, "noext", "noext.txt"},
      {empty, 1, 1, "noext", "noext"},
      {QString(), 1, -1, "noext", "noext"},
      {QStringLiteral("csv"), 2, -1, "noext", "noext.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " filter " + std::to_string(c.filterIndex) + " then " +
                 std::to_string(c.chosenType) + (c.defaultExt.isNull() ? " null" : " ext ") + c.defaultExt.toStdString());
    forms::FileDialogRecord r = reportSave();
    r.filterIndex = c.filterIndex;
    r.defaultExt = c.defaultExt;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      if (c.chosenType >= 0) {
        // As the player chooses it in the list of types.
        auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(c.chosenType);
      }
      d.selectFile(QString::fromLatin1(c.typed));
      static_cast<QDialog&>(d).accept();
    });
    ASSERT_EQ(ws.fileDialog(r), 1);
    EXPECT_EQ(r.fileName, inTemp(QString::fromLatin1(c.saved)));
  }
}

TEST_F(CommonDialogsTest, TheOverwritePromptAsksOnlyWhenItsFlagIsSet) {
  QFile existing(inTemp(QStringLiteral("old.txt")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  for (unsigned flags : {0x280804u, 0x280806u}) {
    SCOPED_TRACE(flags);
    forms::FileDialogRecord r = reportSave();
    r.flags = flags;
    QString asked;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      d.selectFile(inTemp(QStringLiteral("old.txt")));
      if (flags & 0x2) answerNextBox(&asked, QMessageBox::Yes);
      static_cast<QDialog&>(d).accept();
    });
    ASSERT_EQ(ws.fileDialog(r), 1);
    EXPECT_EQ(r.fileName, inTemp(QStringLiteral("old.txt")));
    EXPECT_EQ(!asked.isEmpty(), bool(flags & 0x2));
  }
}

// A name the dialog refuses keeps it open with a warning; the player then
// cancels. Without the flag the same name is taken.
TEST_F(CommonDialogsTest, TheDialogRefusesWhatItsFlagsAndBufferForbid) {
  struct Case {
    forms::FileDialogRecord::Mode mode;
    unsigned flags;
    int maxFile;
    QString name;
    bool refused;
  };
  using M = forms::FileDialogRecord;
  const QString missingFolder = QStringLiteral("no-such-folder/a.txt");
  const Case cases[] = {
      {M::Save, 0x800, 255, missingFolder, true},
      {M::Save, 0x0, 255, missingFolder, false},
      {M::Save, 0x1000, 255, QStringLiteral("missing.txt"), true},
      {M::Save, 0x0, 255, QStringLiteral("missing.txt"), false},
      // The path must fit the caller's buffer in Shift-JIS, NUL included.
      {M::Save, 0x0, 8, QStringLiteral("missing.txt"), true},
      // The wave dash an input method types is written as its look-alike.
      {M::Save, 0x0, 255, QStringLiteral("a\u301Cb.txt"), false},
      {M::Save, 0x0, 255, QStringLiteral("a\u2603b.txt"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    SCOPED_TRACE(c.flags);
    forms::FileDialogRecord r = reportSave();
    r.mode = c.mode;
    r.flags = c.flags;
    r.maxFile = c.maxFile;
    QString warning;
    bool stillOpen = false;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      d.selectFile(inTemp(c.name));
      if (c.refused) answerNextBox(&warning);
      static_cast<QDialog&>(d).accept();
      stillOpen = d.isVisible();
      if (stillOpen) d.reject();
    });
    const int result = ws.fileDialog(r);
    EXPECT_EQ(stillOpen, c.refused);
    EXPECT_EQ(result, c.refused ? 0 : 1);
    EXPECT_EQ(warning.isEmpty(), !c.refused);
    if (!c.refused) {
      EXPECT_EQ(r.fileName, inTemp(c.name));
    }
  }
}

// A refusal names the character the code page lacks and the limit in bytes,
// and a long path stands on lines of its own instead of widening the box.
TEST_F(CommonDialogsTest, ARefusalSaysWhatIsWrongInABoxOfReadableWidth) {
  const qsizetype folderBytes = QDir(temp.path()).absolutePath().size() + 1;  // ASCII, with the "/"
  struct Case {
    QString name;
    int maxFile;
    QString reason;
  };
  const Case cases[] = {
      {QStringLiteral("a\u2603b.txt"), 255,
       QStringLiteral("このファイル名には使えない文字「\u2603」(U+2603) が含まれています。")},
      // Outside the basic plane the character is one, not two halves.
      {QStringLiteral("\u301C") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(".txt"), 255,
       QStringLiteral("このファイル名には使えない文字「") + QString::fromUcs4(U"\U0001F600") +
           QStringLiteral("」(U+1F600) が含まれています。")},
      // "予想.txt": 2 + 2 + 4 bytes after the folder; the buffer holds 19.
      {QStringLiteral("予想.txt"), 20,
       QStringLiteral("ファイル名が長すぎます。\nフォルダを含めて 19 バイト (半角 1 文字が 1 バイト、全角 1 文字が 2 "
                      "バイト) までです。この名前は %1 バイトです。")
           .arg(folderBytes + 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    forms::FileDialogRecord r = reportSave();
    r.maxFile = c.maxFile;
    QString warning;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      d.selectFile(inTemp(c.name));
      answerNextBox(&warning);
      static_cast<QDialog&>(d).accept();
      d.reject();
    });
    EXPECT_EQ(ws.fileDialog(r), 0);
    const QString path = inTemp(c.name);
    ASSERT_TRUE(warning.endsWith(u'\n' + c.reason)) << warning.toStdString();
    EXPECT_EQ(warning.chopped(c.reason.size() + 1).remove(u'\n'), path);
  }

  // A path of 255 characters: no line of it is wider than 60 digits, and the
  // box stays far narrower than the screen.
  const QString folder = inTemp(QString(40, u'f')) + u'/' + QString(30, u'g');
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString name = QString(255 - folder.size() - 1, u'n');
  const QString path = folder + u'/' + name;
  ASSERT_EQ(path.size(), 255);
  forms::FileDialogRecord r = reportSave();
  r.maxFile = 100;
  QString warning;
  int boxWidth = 0, lineWidth = 0, sixty = 0;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    d.selectFile(path);
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      warning = box->text();
      boxWidth = box->sizeHint().width();
      const QFontMetrics metrics(box->font());
      sixty = metrics.horizontalAdvance(QString(60, u'0'));
      const QStringList lines = warning.split(u'\n');
      for (const QString& line : lines.mid(0, lines.size() - 2))
        lineWidth = std::max(lineWidth, metrics.horizontalAdvance(line));
      box->accept();
    });
    static_cast<QDialog&>(d).accept();
    d.reject();
  });
  EXPECT_EQ(ws.fileDialog(r), 0);
  const QStringList lines = warning.split(u'\n');
  ASSERT_GE(lines.size(), 2 + 4);  // 255 characters in 60 columns, and the two lines of the reason
  EXPECT_EQ(lines.mid(0, lines.size() - 2).join(QString()), path);
  EXPECT_LE(lineWidth, sixty);
  EXPECT_LT(boxWidth, 640);
}

TEST_F(CommonDialogsTest, TheColourDialogHasSixteenWhiteCustomColours) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, Qt::black);
  struct Case {
    unsigned flags;
    QColor initial;
  };
  const Case cases[] = {
      {0x1, QColor(255, 0, 0)},  // start from the given colour
      {0x0, QColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    forms::ColorDialogRecord r;
    r.owner = &form;
    r.color = forms::rgb(255, 0, 0);
    for (auto& cc : r.customColors) cc = forms::rgb(255, 255, 255);
    r.flags = c.flags;
    QColor initial;
    QList<QColor> custom;
    QWidget* parent = nullptr;
    whenShown<QColorDialog>([&](QColorDialog& d) {
      initial = d.currentColor();
      for (int i = 0; i < 16; ++i) custom << QColorDialog::customColor(i);
      parent = d.parentWidget();
      // The player defines a custom colour of their own, then picks a colour.
      QColorDialog::setCustomColor(3, Qt::green);
      d.setCurrentColor(QColor(0, 128, 255));
      d.accept();
    });
    ASSERT_EQ(ws.colorDialog(r), 1);
    EXPECT_EQ(initial, c.initial);
    EXPECT_EQ(custom, QList<QColor>(16, QColor(255, 255, 255)));
    EXPECT_EQ(parent, ws.renderer().windowOf(form));
    EXPECT_EQ(r.color, forms::rgb(0, 128, 255));
  }
}

TEST_F(CommonDialogsTest, TheFontDialogStartsFromTheRecordsFont) {
  forms::FontDialogRecord r;
  r.owner = &form;
  r.font = {QStringLiteral("DejaVu Serif"), 12, true, true, false, true};
  QFont initial;
  whenShown<QFontDialog>([&](QFontDialog& d) {
    initial = d.currentFont();
    d.accept();
  });
  ASSERT_EQ(ws.fontDialog(r), 1);
  EXPECT_EQ(initial.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(initial.pointSizeF(), 12);
  EXPECT_TRUE(initial.bold());
  EXPECT_TRUE(initial.italic());
  EXPECT_EQ(r.font, (forms::Font{QStringLiteral("DejaVu Serif"), 12, true, true, false, true}));
  EXPECT_GE(r.weight, 700);

  // The Japanese names reach the dialog as their stand-ins and come back as
  // they were asked.
  r.font = {QStringLiteral("ＭＳ ゴシック"), 15};
  whenShown<QFontDialog>([&](QFontDialog& d) {
    initial = d.currentFont();
    QFont underlined = d.currentFont();
    underlined.setUnderline(true);
    d.setCurrentFont(underlined);
    d.accept();
  });
  ASSERT_EQ(ws.fontDialog(r), 1);
  EXPECT_EQ(initial.family(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(r.font, (forms::Font{QStringLiteral("ＭＳ ゴシック"), 15, false, false, true, false}));
  EXPECT_LT(r.weight, 500);

  whenShown<QFontDialog>([](QFontDialog& d) { d.reject(); });
  EXPECT_EQ(ws.fontDialog(r), 0);
}

// With Qt's words in Japanese, the dialog still starts from the style asked
// for, by the face's own style name, and gives back what the player accepts.
TEST_F(CommonDialogsTest, TheFontDialogStartsFromTheAskedStyleInJapanese) {
  ASSERT_NE(QCoreApplication::translate("QFontDatabase", "Bold"), QStringLiteral("Bold"));
  struct Case {
    QString family;
    bool bold, italic;
    QString style;  // as the dialog's style field shows it
  };
  const Case cases[] = {
      {QStringLiteral("DejaVu Serif"), false, false, QStringLiteral("Book")},
      {QStringLiteral("DejaVu Serif"), true, false, QStringLiteral("Bold")},
      {QStringLiteral("DejaVu Serif"), false, true, QStringLiteral("Italic")},
      {QStringLiteral("DejaVu Serif"), true, true, QStringLiteral("Bold Italic")},
      {QStringLiteral("DejaVu Sans"), false, true, QStringLiteral("Oblique")},
      // The IPA fonts have one face: a bold asked for is not there to offer.
      {QStringLiteral("ＭＳ ゴシック"), false, false, QStringLiteral("Regular")},
      {QStringLiteral("ＭＳ ゴシック"), true, false, QStringLiteral("Regular")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style.toStdString());
    SCOPED_TRACE(c.family.toStdString());
    forms::FontDialogRecord r;
    r.owner = &form;
    r.font = {c.family, 10, c.bold, c.italic, false, false};
    QString styleField;
    whenShown<QFontDialog>([&](QFontDialog& d) {
      for (auto* edit : d.findChildren<QLineEdit*>())
        if (QFontDatabase::styles(d.currentFont().family()).contains(edit->text())) styleField = edit->text();
      d.accept();
    });
    ASSERT_EQ(ws.fontDialog(r), 1);
    EXPECT_EQ(styleField, c.style);
    const bool hasBold = c.style.contains(QStringLiteral("Bold"));
    const bool hasSlant = c.style.contains(QStringLiteral("Italic")) || c.style.contains(QStringLiteral("Oblique"));
    EXPECT_EQ(r.font, (forms::Font{c.family, 10, hasBold, hasSlant, false, false}));
  }
}

// Qt's own words in the file dialog are Japanese, and its list writes sizes
// and dates as the Japanese locale does.
TEST_F(CommonDialogsTest, TheFileDialogSpeaksJapanese) {
  ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("sub")));
  QFile six(inTemp(QStringLiteral("six.txt")));
  ASSERT_TRUE(six.open(QIODevice::WriteOnly));
  ASSERT_EQ(six.write("123456"), 6);
  six.close();
  const QDateTime changed(QDate(2026, 12, 30), QTime(0, 56, 33));
  ASSERT_TRUE(six.open(QIODevice::ReadWrite));
  ASSERT_TRUE(six.setFileTime(changed, QFileDevice::FileModificationTime));
  six.close();
  QStringList tips, menu, sideBar, cutPlaces;
  QString size, type, date, folderType, acceptOnFolder;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    for (const char* name : {"backButton", "toParentButton", "newFolderButton", "listModeButton", "detailModeButton"})
      if (auto* b = d.findChild<QToolButton*>(QLatin1String(name))) tips << b->toolTip();
    for (const char* name : {"qt_rename_action", "qt_delete_action", "qt_show_hidden_action", "qt_new_folder_action"})
      if (auto* a = d.findChild<QAction*>(QLatin1String(name))) menu << a->text();
    if (auto* side = d.findChild<QListView*>(QStringLiteral("sidebar")))
      for (int row = 0; row < side->model()->rowCount(); ++row) {
        const QModelIndex place = side->model()->index(row, 0);
        sideBar << place.data().toString();
        // Each place is seen whole.
        if (side->sizeHintForIndex(place).width() > side->minimumWidth() - 2 * side->frameWidth())
          cutPlaces << place.data().toString();
      }
    auto* list = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = list ? list->model() : nullptr;
    if (model) {
      // The list fills in the background.
      for (int tries = 0; tries < 200; ++tries) {
        const QModelIndexList found = model->match(model->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                   QStringLiteral("six.txt"), 1, Qt::MatchExactly);
        const QModelIndexList folder = model->match(model->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                    QStringLiteral("sub"), 1, Qt::MatchExactly);
        if (!found.isEmpty() && !folder.isEmpty()) {
          folderType = folder.first().siblingAtColumn(2).data().toString();
          size = found.first().siblingAtColumn(1).data().toString();
          type = found.first().siblingAtColumn(2).data().toString();
          date = found.first().siblingAtColumn(3).data().toString();
          break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
      }
    }
    // A folder typed into the name box turns the accept button into opening it.
    if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setFocus();
      for (QChar ch : QStringLiteral("sub")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(name, &press);
      }
      QCoreApplication::processEvents();
    }
    if (auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
      if (auto* accept = buttons->button(QDialogButtonBox::Open) ? buttons->button(QDialogButtonBox::Open)
                                                                 : buttons->button(QDialogButtonBox::Save))
        acceptOnFolder = accept->text();
    d.reject();
  });
  forms::FileDialogRecord r = reportSave();
  EXPECT_EQ(ws.fileDialog(r), 0);
  EXPECT_EQ(tips, (QStringList{QStringLiteral("戻る"), QStringLiteral("親ディレクトリ"), QStringLiteral("新しいフォルダの作成"),
                               QStringLiteral("一覧表示"), QStringLiteral("詳細表示")}));
  EXPECT_EQ(menu, (QStringList{QStringLiteral("名前の変更(&R)"), QStringLiteral("削除(&D)"), QStringLiteral("隠しファイルの表示(&H)"),
                               QStringLiteral("新しいフォルダ(&N)")}));
  EXPECT_TRUE(sideBar.contains(QStringLiteral("コンピュータ"))) << sideBar.join(u',').toStdString();
  EXPECT_FALSE(sideBar.contains(QStringLiteral("Computer")));
  EXPECT_TRUE(cutPlaces.isEmpty()) << cutPlaces.join(u',').toStdString();
  EXPECT_NE(folderType, QStringLiteral("Folder"));
  EXPECT_EQ(folderType, QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment());
  EXPECT_EQ(size, QStringLiteral("6 バイト"));
  EXPECT_EQ(type, QStringLiteral("平文テキストドキュメント"));
  EXPECT_EQ(date, QStringLiteral("2026/12/30 0:56"));
  EXPECT_EQ(acceptOnFolder, QStringLiteral("開く(&O)"));
}

TEST_F(CommonDialogsTest, TheFontDialogKeepsToTheSizeLimitsWhenAsked) {
  struct Case {
    unsigned flags;
    double size;
    bool refused;
  };
  const Case cases[] = {
      {0x2000, 20, true},  // above the largest
      {0x2000, 6, true},   // below the smallest
      {0x2000, 12, false},
      {0x2000, 8, false},
      {0x0, 20, false},  // the limits count only with their flag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    SCOPED_TRACE(c.flags);
    forms::FontDialogRecord r;
    r.owner = &form;
    r.font = {QStringLiteral("DejaVu Sans"), c.size};
    r.flags = c.flags;
    r.sizeMin = 8;
    r.sizeMax = 12;
    QString warning;
    bool stillOpen = false;
    whenShown<QFontDialog>([&](QFontDialog& d) {
      if (c.refused) answerNextBox(&warning);
      d.accept();
      stillOpen = d.isVisible();
      if (stillOpen) d.reject();
    });
    EXPECT_EQ(ws.fontDialog(r), c.refused ? 0 : 1);
    EXPECT_EQ(stillOpen, c.refused);
    EXPECT_EQ(warning, c.refused ? QStringLiteral("サイズは 8 から 12 ポイントの間で指定してください。") : QString());
  }
}

TEST_F(CommonDialogsTest, ThePrintDialogOffersThePageRange) {
  forms::PrintDialogRecord r;
  r.owner = &form;
  r.flags = 0x2;  // the page range selected
  r.minPage = 1;
  r.maxPage = 9;
  r.fromPage = 2;
  r.toPage = 4;
  r.copies = 2;
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::AllPages;
  whenShown<QPrintDialog>([&](QPrintDialog& d) {
    minPage = d.minPage();
    maxPage = d.maxPage();
    from = d.fromPage();
    to = d.toPage();
    range = d.printRange();
    d.reject();
  });
  EXPECT_EQ(ws.printDialog(r), 0);
  EXPECT_EQ(minPage, 1);
  EXPECT_EQ(maxPage, 9);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 4);
  EXPECT_EQ(range, QAbstractPrintDialog::PageRange);
  EXPECT_EQ(r.fromPage, 2);
}

}  // namespace
