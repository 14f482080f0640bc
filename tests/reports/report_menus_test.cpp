// The File menu's 印刷 and ﾌｧｲﾙに出力 items as the player chooses them from
// the main window: the save dialog, the files, and what reaches the printer.
#include "reports/text_reports.h"

#include "platform/text_file.h"
#include "windows/appearance_form.h"
#include "windows/main_form.h"
#include "windows/report_menus.h"
#include "support/prediction_fixture.h"

#include <QDir>
#include <QFile>

namespace {

using testing_support::drawLine;
using testing_support::readBytes;
using testing_support::writeBytes;

// The file and the printout share this title line. In both it stands as the second line, between
// two empty ones.
const QString kTitle3 = QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ3の過去の当選番号＆金額の一覧  －－－－－－－");
const QString kTitle4 = QStringLiteral("   －－－－－－－   ﾅﾝﾊﾞｰｽﾞ4の過去の当選番号＆金額の一覧  －－－－－－－");
const QString kSeparator = QStringLiteral("   －－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
// Only the printed table has this five-line heading. The text file carries the single line
// reports::kPastDataHeader in its place, so a change to the columns has to be made in both.
const QStringList kPrintedHeader{
    kSeparator,
    QStringLiteral("  ｜   　　  ｜　　　　｜                     当選金額                 ｜"),
    QStringLiteral("  ｜   回数  ｜当選番号｜－－－－－－－－－－－－－－－－－－－－－－－-"),
    QStringLiteral("  ｜   　　  ｜　　　　｜  ｽﾄﾚｰﾄ ｜ ﾎﾞｯｸｽ ｜ｾｯﾄｽﾄﾚｰﾄ ｜ｾｯﾄﾎﾞｯｸｽ｜  ﾐﾆ  ｜"),
    kSeparator,
};

// Eleven Numbers 3 draws whose box candidates are worked out by hand in the
// box prediction's tests (prize fields all 0).
const QStringList kEleven{"111", "111", "111", "122", "223", "334", "440", "056", "677", "889", "295"};

// Drives the real menu handlers of a loaded main window over a history of eleven draws. The
// dialogs, message boxes and printer belong to ws() and only record: a test queues its answers,
// clicks, then reads what was recorded.
class ReportMenusTest : public PredictionTest {
 protected:
  // The data file, the number library and the settings are put in place before main().load(), so
  // the window starts with the history already on disk.
  void SetUp() override {
    QStringList lines;
    // Draw i + 1 gets Numbers 4 result 1000 + i, Numbers 3 result kEleven[i] and a Numbers 3
    // straight prize of 100 x the draw. Draw 11 thus has 1010, 295 and 1100, which the expected
    // rows below rely on.
    for (int i = 0; i < kEleven.size(); ++i)
      lines << drawLine(i + 1, QStringLiteral("%1").arg(1000 + i), kEleven[i], 0, 0, 0, 0, 100 * (i + 1));
    h.writeDataFile(lines);
    h.copyNumberLibrary();
    p().saveSetting(QStringLiteral("Ok"), QStringLiteral("了解しました｡"));
    // A program that has run before: no tips window at the start.
    p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    main().load();
    ASSERT_TRUE(main().isLoaded());
  }
  MainForm& main() { return p().mainForm(); }
  forms::RecordingPrinter& printer() { return ws().recordingPrinter; }
  // Takes strings, not numbers, so that a test can also type a range such as "a" or "" into the
  // boxes.
  void chooseRange(bool numbers3, const QString& first, const QString& last) {
    testing_support::chooseRange(p(), numbers3, first, last);
  }
  QString path(const QString& name) { return h.dir() + name; }
  // The names of the recorded printer operations in order. EndDoc and KillDoc are recorded as
  // items too, so the last entry tells how the job ended. It is empty when nothing was printed,
  // and last() must not be called on it then.
  QStringList ops() {
    QStringList out;
    for (auto& i : printer().items) out << i.op;
    return out;
  }
  // Row i of the Numbers 3 table of the history above: straight prize 100 x draw.
  static QString row3(int draw) {
    // Draw numbers start at 1 and the list at 0, hence draw - 1; only draws 1 to 11 are valid
    // here. Draw 9 gives "第   9 回", number 677 and prize 900 padded to seven places.
    return QStringLiteral("  ｜第 %1 回｜   %2  ｜ %3｜      0｜        0｜       0｜     0｜")
        .arg(draw, 3)
        .arg(kEleven[draw - 1])
        .arg(100 * draw, 7);
  }
};

// ---- ﾌｧｲﾙに出力

TEST_F(ReportMenusTest, SaveDialogOverTheStatisticsWindowThenThePastDataFile) {
  // Draws 10 and 11 differ in number and prize, so a range that is off by one at either end
  // changes the rows expected below.
  chooseRange(true, QStringLiteral("10"), QStringLiteral("11"));
  const QString out = path(QStringLiteral("past.txt"));
  // The answer is queued before the click because the dialog opens and is answered while the click
  // is being handled.
  ws().answerFileDialog(out);
  main().HFS(2).click();

  ASSERT_EQ(ws().fileDialogs.size(), 1u);
  const forms::FileDialogRecord& d = ws().fileDialogs[0];
  EXPECT_EQ(d.mode, forms::FileDialogRecord::Save);
  EXPECT_EQ(d.owner, &p().appearanceForm());
  EXPECT_EQ(d.title, QStringLiteral("ﾌｧｲﾙの保存"));
  ASSERT_EQ(d.filters.size(), 2u);
  EXPECT_EQ(d.filters[0].description, QStringLiteral("ﾃｷｽﾄ文書 (*.txt) "));
  EXPECT_EQ(d.filters[0].patterns, QStringLiteral("*.txt"));
  EXPECT_EQ(d.filters[1].description, QStringLiteral("すべてのﾌｧｲﾙ (*.*) "));
  EXPECT_EQ(d.filters[1].patterns, QStringLiteral("*.*"));
  // The index counts from 0 here, so the text filter is the one preselected.
  EXPECT_EQ(d.filterIndex, 0);
  // Hide read-only, path must exist, explorer, long names; no overwrite prompt.
  EXPECT_EQ(d.flags, 0x4u | 0x800u | 0x80000u | 0x200000u);
  EXPECT_EQ(d.initialDir, p().AppDir);
  EXPECT_TRUE(d.fileName.isEmpty());
  EXPECT_TRUE(d.defaultExt.isEmpty());

  QStringList lines;
  ASSERT_TRUE(textfile::readLines(out, &lines));
  // The file begins with an empty line and ends with the last row. The printout of the same table
  // adds an empty line after its rows.
  EXPECT_EQ(lines, QStringList({"", kTitle3, "", reports::kPastDataHeader, row3(10), row3(11)}));
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(ReportMenusTest, CancelTouchesNoFile) {
  // This name is never handed to the dialog. The file is there to show that a cancelled dialog
  // leaves what is already in the folder alone.
  const QString out = path(QStringLiteral("kept.txt"));
  writeBytes(out, "old contents\r\n");
  for (int item : {0, 2}) {
    ws().cancelFileDialog();
    main().HFS(item).click();
    EXPECT_EQ(readBytes(out), QByteArray("old contents\r\n")) << item;
  }
  // Both items did open their dialog, so the file was spared by the cancelling and not because the
  // clicks did nothing.
  EXPECT_EQ(ws().fileDialogs.size(), 2u);
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(ReportMenusTest, ExistingFileIsReplacedWholeWithoutAQuestion) {
  chooseRange(false, QStringLiteral("11"), QStringLiteral("11"));
  const QString out = path(QStringLiteral("old.txt"));
  // 5000 bytes are far more than the five lines of the report, so a writer that did not cut the
  // file off first would leave a tail of x behind.
  writeBytes(out, QByteArray(5000, 'x'));
  ws().answerFileDialog(out);
  main().HFS(2).click();
  // Numbers 4 has no Mini, so the last column is blank rather than 0. The number is 1000 + 10 for
  // draw 11, and the straight prize is 0 because only the Numbers 3 one was filled in.
  const QString row = QStringLiteral("  ｜第  11 回｜  1010  ｜       0｜      0｜        0｜       0｜      ｜");
  QByteArray expected;
  for (const QString& l : QStringList{"", kTitle4, "", reports::kPastDataHeader, row})
    expected += textfile::encode(l) + "\r\n";
  // Compared as bytes, not as lines, so that the encoding and the CR LF after every line, the last
  // one included, are checked as well.
  EXPECT_EQ(readBytes(out), expected);
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(ReportMenusTest, PredictionItemWritesTheReportAndLeavesTheMiniCandidates) {
  chooseRange(true, QStringLiteral("1"), QStringLiteral("11"));
  const QString out = path(QStringLiteral("yosou.txt"));
  ws().answerFileDialog(out);
  main().HFS(0).click();
  QStringList lines;
  ASSERT_TRUE(textfile::readLines(out, &lines));
  ASSERT_EQ(lines.size(), 43);
  // The Mini table comes last: its title is at index 29 and its ten rows at 31 to 40 of the 43
  // lines. Because it is worked out last, its candidates are the ones still in the window's grid,
  // and the rows can be compared with them.
  EXPECT_EQ(lines[29], QStringLiteral("　－                      ﾐﾆの予想                      －"));
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(candidates()[i].startsWith(QLatin1Char('*'))) << i;
    EXPECT_TRUE(lines[31 + i].contains(candidates()[i])) << i;
  }
}

TEST_F(ReportMenusTest, AnItemThatIsNoReportWritesNothingAfterTheDialog) {
  const QString out = path(QStringLiteral("none.txt"));
  ws().answerFileDialog(out);
  // The handler is called directly with an index that belongs to no report. The dialog opens
  // before the index is looked at, so one dialog is recorded although nothing is written.
  p().mainForm().HFS_Click(1);
  EXPECT_EQ(ws().fileDialogs.size(), 1u);
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ReportMenusTest, ChosenPathTheDialogCannotHoldIsToldAndWritesNothing) {
  // The file-name buffer holds 254 bytes of Shift-JIS and its closing NUL.
  const QString longName = h.dir() + QString(300 - h.dir().size(), QLatin1Char('a')) + QStringLiteral(".txt");
  const QString foreign = h.dir() + QStringLiteral("r\u00e9sum\u00e9.txt");  // no such letters in the code page
  // longName is 300 characters of folder and a's plus ".txt", 304 in all whatever the folder's
  // length, and so well over the 254 bytes. Items 0 and 2 both get it, since the message names the
  // report that failed.
  const struct {
    int item;
    QString path;
    const char16_t* report;
    const char16_t* reason;
  } cases[] = {
      {2, longName, u"過去のﾃﾞｰﾀ", u"メンバ lpstrFile が指すバッファが小さすぎます。"},
      {0, longName, u"次回の予想結果", u"メンバ lpstrFile が指すバッファが小さすぎます。"},
      {2, foreign, u"過去のﾃﾞｰﾀ", u"ファイル名が無効です。"},
  };
  for (const auto& c : cases) {
    ws().answerFileDialog(c.path);
    ws().answerMsgBox(forms::vbOK);
    main().HFS(c.item).click();
    // Messages pile up over the cases, so this only keeps back() from being called on an empty
    // list. That each case gave exactly one message follows from the count after the loop.
    ASSERT_FALSE(ws().messages.empty());
    EXPECT_EQ(ws().messages.back().prompt, QString::fromUtf16(c.report) + QStringLiteral("をﾌｧｲﾙに出力できませんでした。\n") +
                                               QString::fromUtf16(c.reason));
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
    EXPECT_FALSE(QFile::exists(c.path));
  }
  EXPECT_EQ(ws().messages.size(), 3u);
  // Nothing was written anywhere in the folder either.
  EXPECT_EQ(QDir(h.dir()).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
}

// ---- 印刷

TEST_F(ReportMenusTest, EveryItemResetsThePrinterFontFirst) {
  for (int item : {0, 1, 2, 3, 4}) {
    printer().items.clear();
    // Every attribute is set to something the reports do not use, so one that is left out of the
    // reset shows up in the checks below.
    printer().font = forms::Font{QStringLiteral("Arial"), 20, true, true, true, true};
    chooseRange(true, QStringLiteral("1"), QStringLiteral("11"));
    // A separator is never chosen from the menu; its index still reaches the handler.
    if (item % 2 == 0)
      main().IMF(item).click();
    else
      p().mainForm().IMF_Click(item);
    EXPECT_EQ(printer().font.name, QStringLiteral("ＭＳ ゴシック")) << item;
    EXPECT_EQ(printer().font.size, 9) << item;
    EXPECT_FALSE(printer().font.bold || printer().font.italic || printer().font.underline ||
                 printer().font.strikethrough)
        << item;
    // The font left on the printer only shows the state at the end. The font stored with each item
    // proves that the reset came before the first line was drawn.
    for (auto& i : printer().items) EXPECT_EQ(i.font.name, QStringLiteral("ＭＳ ゴシック")) << item;
    // The separators print nothing; each report is one document.
    EXPECT_EQ(ops().count(QStringLiteral("EndDoc")), item % 2 == 0 ? 1 : 0) << item;
    // A separator leaves the list empty, and last() on an empty list is invalid, so only the
    // report items are looked at.
    if (item % 2 == 0) {
      EXPECT_EQ(ops().last(), QStringLiteral("EndDoc")) << item;
    }
  }
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(ReportMenusTest, PastDataTableUnderItsHeader) {
  const struct {
    bool numbers3;
    const char* first;
    const char* last;
    QStringList rows;
  } cases[] = {
      {true, "9", "11", {row3(9), row3(10), row3(11)}},
      {false, "1", "1", {QStringLiteral("  ｜第   1 回｜  1000  ｜       0｜      0｜        0｜       0｜      ｜")}},
      // An empty range: the title block, the five header lines and one empty line.
      {true, "5", "4", {}},
  };
  // The case "5" to "4" is accepted as a range of no draws: the past data report still prints its
  // headings and gives no message.
  for (const auto& c : cases) {
    printer().items.clear();
    chooseRange(c.numbers3, QString::fromLatin1(c.first), QString::fromLatin1(c.last));
    main().IMF(4).click();
    const QStringList expected =
        QStringList{"", c.numbers3 ? kTitle3 : kTitle4, ""} + kPrintedHeader + c.rows + QStringList{""};
    EXPECT_EQ(printer().printedTexts(), expected) << c.first << ".." << c.last;
  }
  // Still the output of the last case, the empty range: 3 title lines, 5 header lines, no rows and
  // 1 closing line.
  EXPECT_EQ(printer().printedTexts().size(), 9);
}

TEST_F(ReportMenusTest, PredictionTablesOfTenRows) {
  // Draws 8 to 11 with the all-data preset: the box percentages reach three
  // digits, "222 %" fills its cell without a blank (worked in the box tests).
  chooseRange(true, QStringLiteral("8"), QStringLiteral("11"));
  p().useDataForm().WholeHistoryOption().setValue(true);
  p().useDataForm().Text(0).setText(QStringLiteral("8"));
  carry({{2, 5}, {9, 3}, {5, 1}});
  main().IMF(0).click();
  const QStringList t = printer().printedTexts();
  // One empty line and three blocks of 16: title, rule, heading, rule, ten rows, rule, empty line.
  // 1 + 3 x 16 = 49, and the titles fall on 1, 17 and 33.
  ASSERT_EQ(t.size(), 49);
  const QString rule = QStringLiteral("　－－－－－－－－－－－－－");
  const QString heading = QStringLiteral("　－ 予想番号 － 当選確率 －");
  EXPECT_EQ(t[0], QString());
  const int titles[] = {1, 17, 33};
  const QString names[] = {QStringLiteral("　       ｽﾄﾚｰﾄの予想"), QStringLiteral("　       ﾎﾞｯｸｽの予想"),
                           QStringLiteral("　         ﾐﾆの予想")};
  for (int b = 0; b < 3; ++b) {
    const int at = titles[b];
    EXPECT_EQ(t[at], names[b]);
    EXPECT_EQ(t[at + 1], rule);
    EXPECT_EQ(t[at + 2], heading);
    EXPECT_EQ(t[at + 3], rule);
    EXPECT_EQ(t[at + 14], rule);
    EXPECT_EQ(t[at + 15], QString());
  }
  const QStringList box{
      QStringLiteral("　－    123   －  222 %   －"), QStringLiteral("　－    212   －  252 %   －"),
      QStringLiteral("　－    234   －  163 %   －"), QStringLiteral("　－    223   －  193 %   －"),
      QStringLiteral("　－    120   －  207 %   －"), QStringLiteral("　－    224   －  193 %   －"),
      QStringLiteral("　－    923   －  148 %   －"), QStringLiteral("　－    125   －  207 %   －"),
      QStringLiteral("　－    340   －  119 %   －"), QStringLiteral("　－    523   －  148 %   －"),
  };
  // The rows start four lines below the title of their block, so the box table's are 17 + 4 = 21
  // to 30.
  EXPECT_EQ(t.mid(21, 10), box);
  // The last table is the grid as the Mini prediction left it.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(t[37 + i], QStringLiteral("　－  ") + candidates()[i].rightJustified(5) + QStringLiteral("   －  ") +
                             percents()[i].rightJustified(5) + QStringLiteral("   －"));

  // Numbers 4: the straight and box tables only.
  printer().items.clear();
  chooseRange(false, QStringLiteral("1"), QStringLiteral("11"));
  main().IMF(0).click();
  // Two blocks instead of three: 1 + 2 x 16 = 33.
  EXPECT_EQ(printer().printedTexts().size(), 33);
  EXPECT_FALSE(printer().printedTexts().join(QString()).contains(QStringLiteral("ﾐﾆ")));
}

TEST_F(ReportMenusTest, ChartFrameBarsAxisAndPercentages) {
  AppearanceForm& a = p().appearanceForm();
  a.Label(0).setCaption(QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3 すべての桁の出現率"));
  // Screen bars: digit d's Top; digit 3 has an empty bar (Top on the base line at 3000).
  const double tops[10] = {2000, 1500, 2500, 3000, 1000, 2900, 400, 2200, 1800, 2600};
  const char* pcts[10] = {"9%", "12%", "7%", "0%", "100%", "1%", "15%", "8%", "10%", "6%"};
  for (int d = 0; d < 10; ++d) {
    a.Shape(d).setTop(tops[d]);
    a.DigitPercent(d).setCaption(QString::fromLatin1(pcts[d]));
  }
  main().IMF(2).click();

  const auto& items = printer().items;
  // Title, frame, ten bars, the digit line, the percentage line and EndDoc, in that order; the
  // indexes below depend on it.
  ASSERT_EQ(items.size(), 1u + 1 + 10 + 2 + 1);
  EXPECT_EQ(items[0].op, QStringLiteral("Print"));
  EXPECT_EQ(items[0].text, QStringLiteral("            ﾅﾝﾊﾞｰｽﾞ3 すべての桁の出現率"));
  EXPECT_EQ(items[0].y, 0);
  const auto& frame = items[1];
  EXPECT_EQ(frame.op, QStringLiteral("Box"));
  EXPECT_FALSE(frame.filled);
  EXPECT_EQ(frame.color, forms::rgb(0, 0, 0));
  EXPECT_EQ((std::array<double, 4>{frame.x, frame.y, frame.x2, frame.y2}), (std::array<double, 4>{300, 400, 5300, 4700}));
  // Each bar is 300 twips wide, but the steps between them are uneven: 470 up to digit 3, then
  // 475, with 505 before digit 6. The edges are therefore listed one by one and cannot be worked
  // out from the digit.
  const struct {
    double left, right;
    forms::Color color;
  } bars[10] = {{520, 820, forms::rgb(128, 255, 255)},  {990, 1290, forms::rgb(255, 128, 0)},
                {1460, 1760, forms::rgb(0, 255, 0)},    {1930, 2230, forms::rgb(255, 0, 0)},
                {2405, 2705, forms::rgb(0, 0, 255)},    {2880, 3180, forms::rgb(255, 255, 0)},
                {3385, 3685, forms::rgb(0, 0, 0)},      {3860, 4160, forms::rgb(255, 0, 255)},
                {4335, 4635, forms::rgb(192, 0, 0)},    {4810, 5110, forms::rgb(0, 192, 0)}};
  // Tops 700 below the screen bar's: 2700, 2200, 3200, 3700 (a 1000-twip bar
  // for the empty one), 1700, 3600, 1100, 2900, 2500, 3300.
  const double printedTops[10] = {2700, 2200, 3200, 3700, 1700, 3600, 1100, 2900, 2500, 3300};
  // A bar is printed 1000 twips higher than on the screen and stands on 4700 instead of 3000, so
  // its top is the screen top + 700. Digit 6: the screen height is 3000 - 400 = 2600, printed
  // 3600, top 4700 - 3600 = 1100, still below the frame's top at 400.
  for (int d = 0; d < 10; ++d) {
    const auto& b = items[2 + d];
    EXPECT_EQ(b.op, QStringLiteral("Box")) << d;
    EXPECT_TRUE(b.filled) << d;
    EXPECT_EQ(b.x, bars[d].left) << d;
    EXPECT_EQ(b.x2, bars[d].right) << d;
    EXPECT_EQ(b.y, printedTops[d]) << d;
    EXPECT_EQ(b.y2, 4700) << d;
    EXPECT_EQ(b.color, bars[d].color) << d;
  }
  EXPECT_EQ(items[12].text, QStringLiteral("     0   1   2   3   4   5   6   7   8   9"));
  EXPECT_EQ(items[12].x, 0);
  EXPECT_EQ(items[12].y, 4800);
  // Each percentage is set right in a cell of four characters after three blanks, which puts its
  // last digit under the digit of the axis. "100%" fills its cell and so touches the "0%" before
  // it.
  EXPECT_EQ(items[13].text, QStringLiteral("     9% 12%  7%  0%100%  1% 15%  8% 10%  6%"));
  EXPECT_EQ(items[14].op, QStringLiteral("EndDoc"));
  // The statistics window is as it was.
  EXPECT_EQ(a.Shape(3).top(), 3000);
}

TEST_F(ReportMenusTest, NoPrinterIsToldForEachReportAndNothingIsDrawn) {
  printer().failing = true;
  // The range is a good one, so the message can only come from the printer and not from the range
  // check.
  chooseRange(true, QStringLiteral("1"), QStringLiteral("11"));
  const struct {
    int item;
    const char16_t* report;
  } cases[] = {{0, u"次回の予想結果"}, {2, u"出現率表"}, {4, u"過去のﾃﾞｰﾀ"}};
  for (const auto& c : cases) {
    ws().answerMsgBox(forms::vbOK);
    main().IMF(c.item).click();
    ASSERT_FALSE(ws().messages.empty());
    EXPECT_EQ(ws().messages.back().prompt,
              QString::fromUtf16(c.report) + QStringLiteral("を印刷できませんでした。\nプリンタが見つかりません。"));
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
  }
  EXPECT_EQ(ws().messages.size(), 3u);
  // Not even an EndDoc or KillDoc was recorded: without a printer no job is begun.
  EXPECT_TRUE(printer().items.empty());
  // The program goes on: with a printer back the next report prints.
  printer().failing = false;
  main().IMF(4).click();
  EXPECT_EQ(ops().last(), QStringLiteral("EndDoc"));
}

TEST_F(ReportMenusTest, JobThatBreaksOffIsWithdrawnNotSent) {
  chooseRange(true, QStringLiteral("1"), QStringLiteral("11"));
  // Each failAt is below the number of items the report draws, so the break comes in the middle: 6
  // falls inside the header of the past data, 20 inside the second prediction table and 3 just
  // after the chart's first bar.
  const struct {
    int item;
    int failAt;
    const char16_t* report;
  } cases[] = {{4, 6, u"過去のﾃﾞｰﾀ"}, {0, 20, u"次回の予想結果"}, {2, 3, u"出現率表"}};
  for (const auto& c : cases) {
    printer().items.clear();
    printer().failAfterItems = c.failAt;
    ws().answerMsgBox(forms::vbOK);
    main().IMF(c.item).click();
    EXPECT_EQ(ops().count(QStringLiteral("EndDoc")), 0) << c.item;
    EXPECT_EQ(ops().last(), QStringLiteral("KillDoc")) << c.item;
    ASSERT_FALSE(ws().messages.empty());
    // Only the beginning is compared; the reason after the line break is left open here.
    EXPECT_TRUE(ws().messages.back().prompt.startsWith(QString::fromUtf16(c.report) +
                                                       QStringLiteral("を印刷できませんでした。\n")));
  }
  // The long table stops drawing once the device has failed.
  printer().items.clear();
  printer().failAfterItems = 10;
  ws().answerMsgBox(forms::vbOK);
  main().IMF(4).click();
  // The whole table would be 20 lines and an EndDoc. A limit of 12 leaves room for the 10 items,
  // the KillDoc and one more, so a report that went on drawing after the failure would exceed it.
  EXPECT_LE(printer().items.size(), 12u);
}

TEST_F(ReportMenusTest, RangeThatDoesNotFitPrintsNothing) {
  const struct {
    int item;
    const char* first;
    const char* last;
  } cases[] = {{4, "0", "5"}, {4, "12", "3"}, {4, "a", "5"}, {0, "6", "5"}, {0, "", "5"}};
  // The cases are a first draw below 1, one beyond the eleven draws and above the last, text that
  // is no number, and an empty box. The prediction also refuses 6 to 5, whereas the past data
  // report accepts 5 to 4 as an empty table.
  for (const auto& c : cases) {
    chooseRange(true, QString::fromLatin1(c.first), QString::fromLatin1(c.last));
    ws().answerMsgBox(forms::vbOK);
    main().IMF(c.item).click();
    ASSERT_FALSE(ws().messages.empty());
    EXPECT_EQ(ws().messages.back().prompt, kBadRangeMessage) << c.item << " " << c.first;
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
  }
  EXPECT_EQ(ws().messages.size(), std::size(cases));
  // The printer's list is not cleared between the cases, so this covers all of them at once.
  EXPECT_TRUE(printer().items.empty());
}

}  // namespace
