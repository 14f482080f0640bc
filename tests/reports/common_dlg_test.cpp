// The common dialog class on the scripted window system: the creation values,
// the filter conversion, each show method's rules (what the dialog is handed,
// what a choice and a cancel leave), Action's dispatch, the error texts and
// a chosen path that does not fit the file-name buffer.
#include "reports/common_dlg.h"
#include "support/test_window_system.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using reports::cCommonDlg;

const QChar N(u'\0');

class OwnerForm : public forms::Form {
 public:
  explicit OwnerForm(forms::WindowSystem& ws) : forms::Form(ws, QStringLiteral("OwnerForm"), forms::FormKind::Dialog) {}

 protected:
  void design() override {}
};

class CommonDlgTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(ws.unexpected.isEmpty()) << ws.unexpected.join(QStringLiteral("\n")).toStdString();
  }
  // A new object owned by the window, as every caller makes it.
  std::unique_ptr<cCommonDlg> dialog() {
    auto d = std::make_unique<cCommonDlg>();
    d->setForm(&owner);
    return d;
  }

  forms::TestWindowSystem ws;
  OwnerForm owner{ws};
};

TEST_F(CommonDlgTest, ANewObjectHasTheCreationValues) {
  cCommonDlg d;
  EXPECT_EQ(d.storedFilter(), QStringLiteral("All Files (*.*)") + N + QStringLiteral("*.*") + N);
  EXPECT_EQ(d.FileName(), QString());
  EXPECT_EQ(d.storedFileTitle(), QString(254, u' '));
  EXPECT_EQ(d.Color(), 0);
  EXPECT_EQ(d.HelpFile(), QString());
  EXPECT_EQ(d.HelpCommand(), 0);
  EXPECT_EQ(d.HelpContext(), 0);
  EXPECT_EQ(d.HelpKey(), QStringLiteral("0"));
  EXPECT_EQ(d.Form(), nullptr);
  EXPECT_FALSE(d.FontBold());
  EXPECT_FALSE(d.FontItalic());
  EXPECT_EQ(d.FontName(), QString());
  EXPECT_EQ(d.FontSize(), 0);
  EXPECT_FALSE(d.FontStrikethru());
  EXPECT_FALSE(d.FontUnderline());
  EXPECT_EQ(d.Max(), 0);
  EXPECT_EQ(d.Min(), 0);
  EXPECT_FALSE(d.CancelError());
  EXPECT_EQ(d.Action(), 0);
  EXPECT_FALSE(d.CancelButton());
  EXPECT_EQ(d.ErrNumber(), 0);
  EXPECT_EQ(d.hDC(), 0);
  EXPECT_EQ(d.FromPage(), 0);
  EXPECT_EQ(d.ToPage(), 0);
  EXPECT_EQ(d.Copies(), 0);
  EXPECT_EQ(d.PrinterDefault(), 0);
  EXPECT_EQ(d.rawResult(), 0);

  // The set-only creation values, as the file dialog is handed them.
  d.setForm(&owner);
  ws.cancelFileDialog();
  d.ShowOpen();
  ASSERT_EQ(ws.fileDialogs.size(), 1u);
  const forms::FileDialogRecord& r = ws.fileDialogs[0];
  EXPECT_EQ(r.mode, forms::FileDialogRecord::Open);
  EXPECT_EQ(r.owner, &owner);
  EXPECT_EQ(r.title, QStringLiteral("Open File"));
  EXPECT_EQ(r.maxFile, 255);
  EXPECT_EQ(r.initialDir, QDir::currentPath());
  EXPECT_EQ(r.fileName, QString());
  EXPECT_EQ(r.filterIndex, 0);
  EXPECT_EQ(r.flags, 0u);
  EXPECT_EQ(r.defaultExt, QString());  // one NUL: set, and empty
  // Empty but not null: the dialog takes the selected filter's extension.
  EXPECT_FALSE(r.defaultExt.isNull());
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].description, QStringLiteral("All Files (*.*)"));
  EXPECT_EQ(r.filters[0].patterns, QStringLiteral("*.*"));
}

TEST_F(CommonDlgTest, FilterBarsBecomeNulsWithOneClosingNul) {
  struct Case {
    QString given;
    QString stored;
  };
  const Case cases[] = {
      // The text-file reports' filter: nothing appended, the blanks before
      // each bar stay in the description.
      {QStringLiteral("ﾃｷｽﾄ文書 (*.txt) |*.txt|すべてのﾌｧｲﾙ (*.*) |*.*|"),
       QStringLiteral("ﾃｷｽﾄ文書 (*.txt) ") + N + "*.txt" + N + QStringLiteral("すべてのﾌｧｲﾙ (*.*) ") + N + "*.*" + N},
      {QStringLiteral("Text|*.txt"), QStringLiteral("Text") + N + "*.txt" + N},
      {QStringLiteral("Text") + N + "*.txt" + N, QStringLiteral("Text") + N + "*.txt" + N},
      {QStringLiteral("a||b"), QStringLiteral("a") + N + N + "b" + N},
      {QStringLiteral("|"), QString(N)},
      {QString(), QString(N)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.toStdString());
    cCommonDlg d;
    d.setFilter(c.given);
    EXPECT_EQ(d.storedFilter(), c.stored);
  }
}

TEST_F(CommonDlgTest, TheFileDialogGetsEachDescriptionWithItsPatterns) {
  struct Case {
    QString filter;
    std::vector<std::pair<QString, QString>> pairs;
  };
  const Case cases[] = {
      {QStringLiteral("ﾃｷｽﾄ文書 (*.txt) |*.txt|すべてのﾌｧｲﾙ (*.*) |*.*|"),
       {{QStringLiteral("ﾃｷｽﾄ文書 (*.txt) "), "*.txt"}, {QStringLiteral("すべてのﾌｧｲﾙ (*.*) "), "*.*"}}},
      {QStringLiteral("Docs|*.doc;*.rtf"), {{"Docs", "*.doc;*.rtf"}}},
      // An empty text ends the list; a description without patterns is no filter.
      {QStringLiteral("A|*.a||B|*.b"), {{"A", "*.a"}}},
      {QStringLiteral("A|*.a|B"), {{"A", "*.a"}}},
      {QStringLiteral("A||B|*.b"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter.toStdString());
    auto d = dialog();
    d->setFilter(c.filter);
    ws.cancelFileDialog();
    d->ShowSave();
    ASSERT_FALSE(ws.fileDialogs.empty());
    std::vector<std::pair<QString, QString>> got;
    for (const auto& f : ws.fileDialogs.back().filters) got.emplace_back(f.description, f.patterns);
    EXPECT_EQ(got, c.pairs);
  }
}

TEST_F(CommonDlgTest, TheReportsSaveDialogIsHandedItsPropertiesAndGivesThePath) {
  auto d = dialog();
  d->setDialogTitle(QStringLiteral("ﾌｧｲﾙの保存"));
  d->setFilter(QStringLiteral("ﾃｷｽﾄ文書 (*.txt) |*.txt|すべてのﾌｧｲﾙ (*.*) |*.*|"));
  d->setFilterIndex(0);
  d->setFlags(0x280804);
  d->setInitDir(QStringLiteral("/opt/pb32/"));
  ws.answerFileDialog(QStringLiteral("/home/player/ﾅﾝﾊﾞｰｽﾞ 3.txt"));
  d->ShowSave();

  ASSERT_EQ(ws.fileDialogs.size(), 1u);
  const forms::FileDialogRecord& r = ws.fileDialogs[0];
  EXPECT_EQ(r.mode, forms::FileDialogRecord::Save);
  EXPECT_EQ(r.owner, &owner);
  EXPECT_EQ(r.title, QStringLiteral("ﾌｧｲﾙの保存"));
  EXPECT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filterIndex, 0);
  EXPECT_EQ(r.flags, 0x280804u);
  EXPECT_FALSE(r.flags & forms::OFN_OVERWRITEPROMPT);
  EXPECT_EQ(r.initialDir, QStringLiteral("/opt/pb32/"));
  EXPECT_EQ(r.maxFile, 255);

  EXPECT_EQ(d->Action(), 2);
  EXPECT_EQ(d->rawResult(), 1);
  EXPECT_EQ(d->ErrNumber(), 0);
  EXPECT_FALSE(d->CancelButton());
  EXPECT_EQ(d->FileName(), QStringLiteral("/home/player/ﾅﾝﾊﾞｰｽﾞ 3.txt"));
  EXPECT_EQ(d->storedFileTitle(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ 3.txt"));
}

// The default extension reaches the dialog up to its first NUL; one that is
// empty stays told apart from none (null) at all.
TEST_F(CommonDlgTest, AnEmptyDefaultExtensionIsNotNone) {
  const struct {
    QString given;
    QString handed;
    bool null;
  } cases[] = {
      {QString(N), QString(), false},
      {QStringLiteral(""), QString(), false},
      {QString(), QString(), true},
      {QStringLiteral("txt") + N, QStringLiteral("txt"), false},
  };
  for (const auto& c : cases) {
    auto d = dialog();
    d->setDefaultExt(c.given);
    ws.cancelFileDialog();
    d->ShowSave();
    ASSERT_FALSE(ws.fileDialogs.empty());
    EXPECT_EQ(ws.fileDialogs.back().defaultExt, c.handed);
    EXPECT_EQ(ws.fileDialogs.back().defaultExt.isNull(), c.null) << c.given.size();
  }
}

TEST_F(CommonDlgTest, TheOfferedNameAndDefaultExtensionReachTheDialog) {
  struct Case {
    QString fileName;
    int maxFileSize;
    QString offered;
  };
  const Case cases[] = {
      {QStringLiteral("report.txt"), 255, QStringLiteral("report.txt")},
      // Cut to MaxFileSize - 1 bytes, never inside a double-byte character:
      // "あい" is 4 bytes, "あいう" would be 6 of the 5.
      {QStringLiteral("あいうえお.txt"), 6, QStringLiteral("あい")},
      // Half-width katakana are one byte each.
      {QStringLiteral("ｱｲｳｴｵ.txt"), 6, QStringLiteral("ｱｲｳｴｵ")},
      // The dialog sees the name up to its first NUL.
      {QStringLiteral("a.txt") + N + "junk", 255, QStringLiteral("a.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName.toStdString());
    auto d = dialog();
    d->setFileName(c.fileName);
    d->setMaxFileSize(c.maxFileSize);
    d->setDefaultExt(QStringLiteral("txt"));
    ws.cancelFileDialog();
    d->ShowSave();
    ASSERT_FALSE(ws.fileDialogs.empty());
    EXPECT_EQ(ws.fileDialogs.back().fileName, c.offered);
    EXPECT_EQ(ws.fileDialogs.back().defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(ws.fileDialogs.back().maxFile, c.maxFileSize);
  }
}

TEST_F(CommonDlgTest, ACancelChangesNothingUnlessCancelErrorIsSet) {
  struct Case {
    bool cancelError;
    QString fileNameBefore;
    bool cancelButton;
    QString fileNameAfter;
  };
  const Case cases[] = {
      {false, QString(), false, QString()},
      {false, QStringLiteral("/tmp/offered.txt"), false, QStringLiteral("/tmp/offered.txt")},
      {true, QString(), true, QString()},
      {true, QStringLiteral("/tmp/offered.txt"), true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelError);
    SCOPED_TRACE(c.fileNameBefore.toStdString());
    for (bool save : {true, false}) {
      auto d = dialog();
      d->setCancelError(c.cancelError);
      d->setFileName(c.fileNameBefore);
      ws.cancelFileDialog();
      save ? d->ShowSave() : d->ShowOpen();
      EXPECT_EQ(d->Action(), save ? 2 : 1);
      EXPECT_EQ(d->rawResult(), 0);
      EXPECT_EQ(d->ErrNumber(), 0);
      EXPECT_EQ(d->CancelButton(), c.cancelButton);
      EXPECT_EQ(d->FileName(), c.fileNameAfter);
    }
  }
}

TEST_F(CommonDlgTest, TheFileDialogNeverClearsCancelButton) {
  auto d = dialog();
  d->setCancelError(true);
  ws.cancelFileDialog();
  d->ShowSave();
  ASSERT_TRUE(d->CancelButton());
  ws.answerFileDialog(QStringLiteral("/tmp/second.txt"));
  d->ShowSave();
  EXPECT_TRUE(d->CancelButton());
  EXPECT_EQ(d->FileName(), QStringLiteral("/tmp/second.txt"));
}

// A path is given back through a buffer of MaxFileSize bytes in Shift-JIS,
// the closing NUL included. A path that does not fit, or that the code page
// cannot hold, is refused whole: raw result 2, its error number, and an empty
// FileName even when a name had been offered, so no caller writes anywhere.
TEST_F(CommonDlgTest, APathThatDoesNotFitTheBufferIsRefusedNotCut) {
  struct Case {
    int maxFileSize;
    QString path;
    int errNumber;  // 0: the path is taken
  };
  const Case cases[] = {
      // "/tmp/abcdefghij.txt": 19 bytes, the most a 20-byte buffer holds.
      {20, QStringLiteral("/tmp/abcdefghij.txt"), 0},
      {20, QStringLiteral("/tmp/abcdefghijk.txt"), 20476},
      // 5 + 5 * 2 + 4 = 19 bytes in 14 characters.
      {20, QStringLiteral("/tmp/あいうえお.txt"), 0},
      // 21 bytes in only 15 characters.
      {20, QStringLiteral("/tmp/あいうえおか.txt"), 20476},
      // Half-width katakana: 19 bytes.
      {20, QStringLiteral("/tmp/ｱｲｳｴｵｶｷｸｹｺ.txt"), 0},
      // The creation size: 254 bytes fit, 255 do not.
      {255, QStringLiteral("/tmp/") + QString(245, u'a') + ".txt", 0},
      {255, QStringLiteral("/tmp/") + QString(246, u'a') + ".txt", 20476},
      // Characters Shift-JIS has no code for would come back as other names.
      {255, QStringLiteral("/tmp/") + QString::fromUcs4(U"\U0001F600") + ".txt", 20477},
      // The wave dash is written as its code-page look-alike: 5 + 1 + 2 + 1 + 4
      // = 13 bytes, held by a 14-byte buffer and not by a 13-byte one.
      {14, QStringLiteral("/tmp/a\u301Cb.txt"), 0},
      {13, QStringLiteral("/tmp/a\u301Cb.txt"), 20476},
      // A character the code page lacks among ones it holds.
      {255, QStringLiteral("/tmp/a\u301Cb\u2603.txt"), 20477},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    auto d = dialog();
    d->setMaxFileSize(c.maxFileSize);
    d->setFileName(QStringLiteral("offered.txt"));
    ws.answerFileDialog(c.path);
    d->ShowSave();
    EXPECT_EQ(d->ErrNumber(), c.errNumber);
    EXPECT_FALSE(d->CancelButton());
    if (c.errNumber == 0) {
      EXPECT_EQ(d->rawResult(), 1);
      EXPECT_EQ(d->FileName(), c.path);
    } else {
      EXPECT_EQ(d->rawResult(), 2);
      EXPECT_EQ(d->FileName(), QString());
    }
  }
  auto d = dialog();
  d->setMaxFileSize(10);
  ws.answerFileDialog(QStringLiteral("/tmp/long-name.txt"));
  d->ShowSave();
  EXPECT_EQ(d->ErrDescription(), QStringLiteral("メンバ lpstrFile が指すバッファが小さすぎます。"));
  // The next dialog starts from 0 again.
  ws.cancelFileDialog();
  d->ShowSave();
  EXPECT_EQ(d->ErrNumber(), 0);
  EXPECT_EQ(d->rawResult(), 0);
}

TEST_F(CommonDlgTest, WithoutAnOwnerTheQuietDialogsShowNothing) {
  cCommonDlg d;
  d.ShowSave();
  EXPECT_EQ(d.Action(), 2);
  d.ShowColor();
  EXPECT_EQ(d.Action(), 3);
  d.ShowPrinter();
  EXPECT_EQ(d.Action(), 5);
  EXPECT_FALSE(d.CancelButton());
  EXPECT_TRUE(ws.fileDialogs.empty() && ws.colorDialogs.empty() && ws.printDialogs.empty());
  // The font dialog and the help call let the fault reach the caller.
  EXPECT_THROW(d.ShowFont(), reports::CommonDlgError);
  d.setHelpFile(QStringLiteral("pb32.hlp"));
  d.setHelpCommand(forms::HELP_FINDER);
  EXPECT_THROW(d.ShowHelp(), reports::CommonDlgError);
}

TEST_F(CommonDlgTest, SettingActionRunsDialogsOneToSixAndOnlyStoresOthers) {
  struct Case {
    int action;
    const char* dialog;  // which dialog ran, or ""
  };
  const Case cases[] = {
      {0, ""}, {7, ""}, {-1, ""}, {1, "open"}, {2, "save"}, {3, "colour"}, {4, "font"}, {5, "print"}, {6, "help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    forms::TestWindowSystem w;
    OwnerForm form(w);
    cCommonDlg d;
    d.setForm(&form);
    d.setHelpFile(QStringLiteral("pb32.hlp"));
    d.setHelpCommand(forms::HELP_FINDER);
    w.cancelFileDialog();
    w.cancelColorDialog();
    w.cancelFontDialog();
    w.cancelPrintDialog();
    d.setAction(std::int16_t(c.action));
    EXPECT_EQ(d.Action(), c.action);
    QStringList ran;
    for (const auto& r : w.fileDialogs) ran << (r.mode == forms::FileDialogRecord::Open ? "open" : "save");
    if (!w.colorDialogs.empty()) ran << "colour";
    if (!w.fontDialogs.empty()) ran << "font";
    if (!w.printDialogs.empty()) ran << "print";
    if (!w.helpCalls.empty()) ran << "help";
    EXPECT_EQ(ran.join(','), QString::fromLatin1(c.dialog));
  }
}

TEST_F(CommonDlgTest, ErrDescriptionByNumber) {
  struct Case {
    int number;
    QString text;
  };
  const Case cases[] = {
      {0, QStringLiteral("未知のｴﾗｰです。")},
      {-32768, QStringLiteral("関数がダイアログ ボックスをロードできません。")},
      {20477, QStringLiteral("ファイル名が無効です。")},
      {24574, QStringLiteral("フォントが存在しません。")},
      {28663, QStringLiteral("通常使うプリンタが設定されていません。")},
      // Two numbers share a text.
      {28668, QStringLiteral("PDReturnDefault フラグが設定されていますが、hDevMode フィールドまたは hDevNames "
                             "フィールドが 0 ではありません。")},
      {28671, QStringLiteral("PDReturnDefault フラグが設定されていますが、hDevMode フィールドまたは hDevNames "
                             "フィールドが 0 ではありません。")},
      {32755, QStringLiteral("[キャンセル] ボタンが選択されました。")},
      {32760, QStringLiteral("関数が指定したリソースをロードできません。")},
      {32761, QStringLiteral("関数が指定したリソースをロードできません。")},
      // The system's own codes are not in the table.
      {12291, QStringLiteral("未知のｴﾗｰです。")},
      {32762, QStringLiteral("未知のｴﾗｰです。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(cCommonDlg::errDescriptionOf(c.number), c.text);
  }
  EXPECT_EQ(cCommonDlg().ErrDescription(), QStringLiteral("未知のｴﾗｰです。"));
}

TEST_F(CommonDlgTest, TheColourDialogStartsFromColorWithSixteenWhiteCustomColours) {
  auto d = dialog();
  d->setColor(0x0000FF);  // red, in the lowest byte
  d->setFlags(1);
  d->setCancelError(false);
  ws.answerColorDialog(forms::rgb(0, 128, 255));
  d->ShowColor();
  ASSERT_EQ(ws.colorDialogs.size(), 1u);
  const forms::ColorDialogRecord& r = ws.colorDialogs[0];
  EXPECT_EQ(r.owner, &owner);
  EXPECT_EQ(r.color, forms::rgb(255, 0, 0));
  EXPECT_EQ(r.flags, 1u);
  for (forms::Color c : r.customColors) EXPECT_EQ(c, forms::rgb(255, 255, 255));
  EXPECT_EQ(d->Action(), 3);
  EXPECT_EQ(d->rawResult(), 1);
  // Blue 255 in the highest byte, green 128, red 0.
  EXPECT_EQ(d->Color(), 0xFF8000);
  EXPECT_FALSE(d->CancelButton());

  // A cancel sets CancelButton whatever CancelError says, and keeps Color.
  ws.cancelColorDialog();
  d->ShowColor();
  EXPECT_TRUE(d->CancelButton());
  EXPECT_EQ(d->Color(), 0xFF8000);
  EXPECT_EQ(d->rawResult(), 0);
}

TEST_F(CommonDlgTest, SettingFormCopiesTheWindowsFont) {
  struct Case {
    forms::Font font;
    int size;
  };
  const Case cases[] = {
      {{QStringLiteral("ＭＳ Ｐゴシック"), 9}, 9},
      {{QStringLiteral("ＭＳ ゴシック"), 10.5, true, false, true, false}, 10},  // halves to even
      {{QStringLiteral("ＭＳ 明朝"), 11.5, false, true, false, true}, 12},
      {{QStringLiteral("Arial"), 8.25}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.name.toStdString());
    OwnerForm form(ws);
    form.setFont(c.font);
    cCommonDlg d;
    d.setForm(&form);
    EXPECT_EQ(d.Form(), &form);
    EXPECT_EQ(d.FontName(), c.font.name);
    EXPECT_EQ(d.FontSize(), c.size);
    EXPECT_EQ(d.FontBold(), c.font.bold);
    EXPECT_EQ(d.FontItalic(), c.font.italic);
    EXPECT_EQ(d.FontUnderline(), c.font.underline);
    EXPECT_EQ(d.FontStrikethru(), c.font.strikethrough);
  }
}

TEST_F(CommonDlgTest, TheFontDialogStartsFromTheFontPropertiesAndGivesTheChoice) {
  owner.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 9});
  auto d = dialog();
  d->setFontBold(true);
  d->setFontUnderline(true);
  d->setFontSize(12);
  d->setColor(0x00FF00);
  d->setFlags(0x101);
  d->setMin(8);
  d->setMax(24);
  ws.cancelFileDialog();
  d->setAction(1);  // an open dialog first, so that Action has a value to keep
  ws.answerFontDialog({QStringLiteral("IPAGothic"), 13.6, false, true, false, true});
  d->ShowFont();
  ASSERT_EQ(ws.fontDialogs.size(), 1u);
  const forms::FontDialogRecord& r = ws.fontDialogs[0];
  EXPECT_EQ(r.owner, &owner);
  EXPECT_EQ(r.font, (forms::Font{QStringLiteral("ＭＳ Ｐゴシック"), 12, true, false, true, false}));
  EXPECT_EQ(r.weight, 700);
  EXPECT_EQ(r.flags, 0x141u);
  EXPECT_EQ(r.sizeMin, 8);
  EXPECT_EQ(r.sizeMax, 24);
  EXPECT_EQ(r.color, forms::rgb(0, 255, 0));

  EXPECT_EQ(d->Action(), 1);
  EXPECT_FALSE(d->CancelButton());
  EXPECT_EQ(d->FontName(), QStringLiteral("IPAGothic"));
  EXPECT_EQ(d->FontSize(), 14);
  EXPECT_FALSE(d->FontBold());
  EXPECT_TRUE(d->FontItalic());
  EXPECT_FALSE(d->FontUnderline());
  EXPECT_TRUE(d->FontStrikethru());
  EXPECT_EQ(d->Color(), 0x00FF00);

  // A cancel empties the six font properties and Color and gives ErrNumber
  // the cancel's 0; the next choice clears CancelButton again. Neither resets
  // the raw result or ErrNumber as the other dialogs do.
  d->setMaxFileSize(5);
  ws.answerFileDialog(QStringLiteral("/tmp/long.txt"));
  d->ShowOpen();
  ASSERT_EQ(d->ErrNumber(), 20476);
  ws.answerFontDialog({QStringLiteral("IPAGothic"), 9});
  d->ShowFont();
  EXPECT_EQ(d->ErrNumber(), 20476);
  EXPECT_EQ(d->rawResult(), 2);
  ws.cancelFontDialog();
  d->ShowFont();
  EXPECT_EQ(d->ErrNumber(), 0);
  EXPECT_EQ(d->rawResult(), 2);
  EXPECT_TRUE(d->CancelButton());
  EXPECT_EQ(d->FontName(), QString());
  EXPECT_EQ(d->FontSize(), 0);
  EXPECT_FALSE(d->FontItalic() || d->FontBold() || d->FontUnderline() || d->FontStrikethru());
  EXPECT_EQ(d->Color(), 0);
  ws.answerFontDialog({QStringLiteral("IPAMincho"), 10, true});
  d->ShowFont();
  EXPECT_FALSE(d->CancelButton());
  EXPECT_TRUE(d->FontBold());
  EXPECT_EQ(d->FontSize(), 10);
}

TEST_F(CommonDlgTest, ThePrintDialogGetsAndGivesThePageRangeAndCopies) {
  auto d = dialog();
  d->setFromPage(1);
  d->setToPage(3);
  d->setMin(1);
  d->setMax(9);
  d->setCopies(2);
  d->sethDC(77);
  d->setFlags(0x2);
  ws.answerPrintDialog(2, 5, 3);
  d->ShowPrinter();
  ASSERT_EQ(ws.printDialogs.size(), 1u);
  const forms::PrintDialogRecord& r = ws.printDialogs[0];
  EXPECT_EQ(r.owner, &owner);
  EXPECT_EQ(r.hDC, 77);
  EXPECT_EQ(r.flags, 0x2u);
  EXPECT_EQ(r.fromPage, 1);
  EXPECT_EQ(r.toPage, 3);
  EXPECT_EQ(r.minPage, 1);
  EXPECT_EQ(r.maxPage, 9);
  EXPECT_EQ(r.copies, 2);
  EXPECT_EQ(d->Action(), 5);
  EXPECT_EQ(d->rawResult(), 1);
  EXPECT_EQ(d->FromPage(), 2);
  EXPECT_EQ(d->ToPage(), 5);
  EXPECT_EQ(d->Min(), 1);
  EXPECT_EQ(d->Max(), 9);
  EXPECT_EQ(d->Copies(), 3);
  EXPECT_EQ(d->hDC(), 77);

  // A cancel keeps the range; CancelButton only with CancelError.
  for (bool cancelError : {false, true}) {
    SCOPED_TRACE(cancelError);
    auto e = dialog();
    e->setCancelError(cancelError);
    e->setFromPage(4);
    ws.cancelPrintDialog();
    e->ShowPrinter();
    EXPECT_EQ(e->CancelButton(), cancelError);
    EXPECT_EQ(e->FromPage(), 4);
    EXPECT_EQ(e->rawResult(), 0);
  }
}

TEST_F(CommonDlgTest, ShowHelpCallsTheHelpViewerOnlyWithAFileAndACommand) {
  struct Case {
    QString file;
    int command;
    bool called;
  };
  const Case cases[] = {
      {QStringLiteral("/opt/pb32/PB32.HLP"), forms::HELP_FINDER, true},
      {QStringLiteral("/opt/pb32/PB32.HLP"), 0, false},
      {QString(), forms::HELP_FINDER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ws.helpCalls.clear();
    auto d = dialog();
    d->setHelpFile(c.file);
    d->setHelpCommand(c.command);
    d->setHelpContext(5);
    d->ShowHelp();
    EXPECT_EQ(d->Action(), 0);
    ASSERT_EQ(ws.helpCalls.size(), c.called ? 1u : 0u);
    if (c.called) {
      EXPECT_EQ(ws.helpCalls[0].file, c.file);
      EXPECT_EQ(ws.helpCalls[0].command, c.command);
      EXPECT_EQ(ws.helpCalls[0].data, QString());
    }
  }
}

TEST_F(CommonDlgTest, HelpKeyIsAWholeNumberInside) {
  struct Case {
    QString given;
    QString read;
  };
  const Case cases[] = {
      {"12", "12"}, {" -7 ", "-7"}, {"2.5", "2"}, {"3.5", "4"}, {"&H1F", "31"}, {"&o17", "15"}, {"2147483647", "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.toStdString());
    cCommonDlg d;
    d.setHelpKey(c.given);
    EXPECT_EQ(d.HelpKey(), c.read);
  }
  for (const QString& bad : {QStringLiteral("abc"), QString(), QStringLiteral("12abc"), QStringLiteral("2147483648")}) {
    SCOPED_TRACE(bad.toStdString());
    cCommonDlg d;
    d.setHelpKey(QStringLiteral("5"));
    EXPECT_THROW(d.setHelpKey(bad), reports::CommonDlgError);
    EXPECT_EQ(d.HelpKey(), QStringLiteral("5"));
  }
}

}  // namespace
