/*
 * Drives the form that adds and corrects draws, and checks that its boxes, the history in memory
 * and the data file agree after each entry. A test writes a data file, loads it, queues the
 * answers to the message boxes it expects, fills the twelve boxes and clicks the add button.
 * Accepted entries are compared with a fresh load or with the lines of the file, while refused or
 * failed ones must leave the file as it was. The later tests let a second program object, separate
 * processes or a held lock compete for the same file.
 */
#include "windows/tuika_form.h"

#include "windows/past_form.h"
#include "windows/use_data_form.h"
#include "platform/text_file.h"
#include "support/file_size_limit.h"
#include "support/program_fixture.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <set>
#include <gtest/gtest.h>

namespace {

using testing_support::drawLine;

const QString kRequired = QStringLiteral("最低元、回数･ﾅﾝﾊﾞｰｽﾞ3の当選番号･ﾅﾝﾊﾞｰｽﾞ4の当選番号を入力してください。");
const QString kDigits = QStringLiteral("数字を入力して下さい｡");
const QString kSameDraw = QStringLiteral("同一回数のﾃﾞｰﾀがﾌｧｲﾙ上に存在します。\n新しいﾃﾞｰﾀに置き換えます。");
const QString kWriteFailed = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙに書き込めなかったため、入力したﾃﾞｰﾀは保存されませんでした｡");

// Gives the tests short ways to fill the form and to look at the three places a draw can be: the
// boxes, the history in memory and the file on disk.
class TuikaFormTest : public ProgramTest {
 protected:
  // Draws with the given numbers, Numbers 4 "1111" and Numbers 3 "222".
  void useDraws(const std::vector<int>& drawNos) {
    QStringList lines;
    // The arguments of drawLine run draw number, Numbers 4, Numbers 3, the reverse of the form,
    // where the Numbers 3 boxes come first.
    for (int no : drawNos) lines << drawLine(no, QStringLiteral("1111"), QStringLiteral("222"));
    h.writeDataFile(lines);
    h.loadHistory();
  }
  TuikaForm& form() { return p().tuikaForm(); }
  // The twelve boxes in index order; missing entries stay empty.
  void type(const QStringList& texts) {
    for (int i = 0; i < 12; ++i) form().Text(i).setText(i < texts.size() ? texts[i] : QString());
  }
  QStringList boxes() {
    QStringList out;
    for (int i = 0; i < 12; ++i) out << form().Text(i).text();
    return out;
  }
  void add() { form().Command(0).click(); }
  // A history of thirty draws with Numbers 3 and the whole history selected.
  UseDataForm& thirtyDrawsOfNumbers3() {
    QStringList lines;
    for (int k = 1; k <= 30; ++k) lines << drawLine(k, "1234", "123");
    h.writeDataFile(lines);
    h.loadHistory();
    auto& use = p().useDataForm();
    use.Option(0).setValue(true);
    return use;
  }
  // Raw bytes also show changed line ends or header lines, so equality with an earlier copy means
  // that the content was not altered at all.
  QByteArray fileBytes() { return testing_support::readBytes(h.dir() + kDataFileName); }
  // The two header lines are included, so record r stands at index r + 2.
  QStringList fileLines() {
    QStringList lines;
    textfile::readLines(h.dir() + kDataFileName, &lines);
    return lines;
  }
  // What a fresh load of the data file gives.
  QString reloaded() {
    // Uses a history of its own, not the program's, so comparing the two shows whether the file
    // really holds what memory holds.
    DrawHistory fresh;
    fresh.LoadDrawData(h.dir());
    return fresh.DrawData;
  }
  QStringList drawNumbers() {
    QStringList out;
    for (std::int32_t r = 0; r < p().history.DrawCount(); ++r) out << p().history.field(r, DrawNo).toString();
    return out;
  }
  // The list grows over the whole test. Loops therefore look at back(), and a test that counts per
  // round has to clear it first.
  std::vector<forms::TestWindowSystem::MsgBoxCall>& messages() { return ws().messages; }
};

TEST_F(TuikaFormTest, BoxesWithTheirLabelsFramesAndLengths) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("新しいﾃﾞｰﾀの追加"));
  EXPECT_EQ(f.Frame(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3"));
  EXPECT_EQ(f.Frame(1).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4"));
  const struct {
    const char* label;
    int frame;
    int maxLength;
  } boxes[] = {
      {"回数 :", -1, 4},         {"当選番号 :", 0, 3},      {"ｽﾄﾚｰﾄ :", 0, 10},       {"ﾎﾞｯｸｽ :", 0, 10},
      {"ｾｯﾄのｽﾄﾚｰﾄ :", 0, 10}, {"ｾｯﾄのﾎﾞｯｸｽ :", 0, 10}, {"ﾐﾆ :", 0, 10},           {"当選番号 :", 1, 4},
      {"ｽﾄﾚｰﾄ :", 1, 10},       {"ﾎﾞｯｸｽ :", 1, 10},       {"ｾｯﾄのｽﾄﾚｰﾄ :", 1, 10}, {"ｾｯﾄのﾎﾞｯｸｽ :", 1, 10},
  };
  for (int i = 0; i < 12; ++i) {
    // A frame of -1 marks a control that sits in no frame, for which the expected container is
    // null.
    forms::Control* frame = boxes[i].frame < 0 ? nullptr : &f.Frame(boxes[i].frame);
    EXPECT_EQ(f.Label(i).caption(), QString::fromUtf8(boxes[i].label)) << i;
    EXPECT_EQ(f.Label(i).container(), frame) << i;
    EXPECT_EQ(f.Text(i).container(), frame) << i;
    EXPECT_EQ(f.Text(i).maxLength(), boxes[i].maxLength) << i;
  }
  EXPECT_EQ(f.Label(12).caption(),
            QStringLiteral("* ﾃﾞｰﾀの修正をしたい場合は、正しいﾃﾞｰﾀを    再度入力すれば修正されます。"));
  EXPECT_EQ(f.Command(0).caption(), QStringLiteral("追加"));
  EXPECT_EQ(f.Command(1).caption(), QStringLiteral("終了"));
  // Typing stops at the most characters a box takes.
  f.Text(3).type(QStringLiteral("1,234,567,890"));
  // The text typed has 13 characters and the box takes ten, so the commas use up room too and the
  // last three digits are lost.
  EXPECT_EQ(f.Text(3).text(), QStringLiteral("1,234,567,"));
}

// A whole draw: the line of the record layout worked out by hand from the boxes.
const QStringList kDraw = {"1",       "123",   "90,000",    "15,000", "52500",   "7,500",
                           "9,000",   "4567",  "1,234,500", "45,600", "639,000", "22,800"};
// The line puts Numbers 4 before Numbers 3, unlike the boxes. Its twelve fields are 4, 4, 7, 6, 7,
// 6, 3, 7, 6, 6, 6 and 6 wide, 68 characters, and eleven commas bring it to 79. The set straight
// prize has seven places for Numbers 4 but six for Numbers 3.
const QString kDrawLine =
    QStringLiteral("0001,4567,1234500,045600,0639000,022800,123,0090000,015000,052500,007500,009000");

TEST_F(TuikaFormTest, FirstDrawOfAnEmptyHistoryIsAppended) {
  useDraws({});
  type(kDraw);
  add();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(kDrawLine.size(), 79);
  // In memory a record also ends in a comma, so each takes 80 characters. In the file the line has
  // no such comma and ends in CR LF.
  EXPECT_EQ(p().history.DrawData, kDrawLine + ",");
  EXPECT_EQ(fileLines(), QStringList({kDataFileHeader1, kDataFileHeader2, kDrawLine}));
  EXPECT_TRUE(fileBytes().endsWith(textfile::encode(kDrawLine) + "\r\n"));
  // Ready for the next draw.
  EXPECT_EQ(boxes(), QStringList(12, QString()));
  EXPECT_TRUE(form().Text(0).hasFocus());
  // With fewer than six draws the expected maximum is negative, here -5; it is not held at zero.
  EXPECT_EQ(p().pastForm().Scroll->max(), 1 - 6);
}

TEST_F(TuikaFormTest, LargerDrawNumberIsAppendedWithoutRewritingTheFile) {
  // Header lines of another wording: a rewrite would replace them.
  QStringList lines{QStringLiteral("first line"), QStringLiteral("second line"),
                    drawLine(1, "1111", "222"), drawLine(2, "3333", "444")};
  // Writes the lines directly, so that the file starts with these header lines and not with the
  // program's own.
  ASSERT_TRUE(textfile::writeLines(h.dir() + kDataFileName, lines));
  h.loadHistory();
  const QByteArray before = fileBytes();
  type({"3", "555", "", "", "", "", "", "6666"});
  add();
  const QString line = drawLine(3, "6666", "555");
  // The old bytes must still stand unchanged in front, odd header lines included, with just the
  // new line after them.
  EXPECT_EQ(fileBytes(), before + textfile::encode(line) + "\r\n");
  EXPECT_EQ(p().history.DrawCount(), 3);
  EXPECT_EQ(p().history.DrawRecordAt(2).toString(), line + ",");
  EXPECT_EQ(reloaded(), p().history.DrawData);
}

TEST_F(TuikaFormTest, SameDrawNumberWithoutLeadingZerosCorrectsTheStoredDraw) {
  useDraws({122, 123, 124});
  // The message box comes up inside the click, so its answer has to be queued before add() is
  // called.
  ws().answerMsgBox(forms::vbOK);
  type({"123", "555", "", "", "", "", "", "6666"});
  add();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].prompt, kSameDraw);
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(boxes(), QStringList(12, QString()));
  EXPECT_EQ(drawNumbers(), QStringList({"0122", "0123", "0124"}));
  EXPECT_EQ(p().history.DrawRecordAt(1).toString(), drawLine(123, "6666", "555") + ",");
  // The records on both sides must be untouched, which shows that the new text replaced exactly
  // one record.
  EXPECT_EQ(p().history.DrawRecordAt(0).toString(), drawLine(122, "1111", "222") + ",");
  EXPECT_EQ(p().history.DrawRecordAt(2).toString(), drawLine(124, "1111", "222") + ",");
  EXPECT_EQ(fileLines(), QStringList({kDataFileHeader1, kDataFileHeader2, drawLine(122, "1111", "222"),
                                      drawLine(123, "6666", "555"), drawLine(124, "1111", "222")}));
}

TEST_F(TuikaFormTest, DrawNumberBetweenStoredOnesIsInsertedInMemoryAndInTheFile) {
  useDraws({10, 20, 30});
  type({"15", "555", "", "", "", "", "", "6666"});
  add();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(drawNumbers(), QStringList({"0010", "0015", "0020", "0030"}));
  EXPECT_EQ(p().history.DrawRecordAt(1).toString(), drawLine(15, "6666", "555") + ",");
  // Two header lines and four draws. Index 3 below is therefore the second draw, number 15.
  EXPECT_EQ(fileLines().size(), 6);
  EXPECT_EQ(fileLines()[3], drawLine(15, "6666", "555"));
  // Still in its place after a restart.
  EXPECT_EQ(reloaded(), p().history.DrawData);
}

TEST_F(TuikaFormTest, InsertionPastOffset32767KeepsEveryRecordInPlace) {
  // 499 draws, 450 missing: it goes in at record index 449, offset 35920.
  std::vector<int> numbers;
  for (int k = 1; k <= 500; ++k)
    if (k != 450) numbers.push_back(k);
  useDraws(numbers);
  type({"450", "987", "", "", "", "", "", "9876"});
  add();
  ASSERT_EQ(p().history.DrawCount(), 500);
  // The numbers now run from 1 to 500 without a gap, so record r must hold draw r + 1. Text put in
  // at a wrong offset would show up in the records after it.
  for (std::int32_t r = 0; r < 500; ++r)
    ASSERT_EQ(p().history.number(r, DrawNo), r + 1) << r;
  EXPECT_EQ(p().history.field(449, N3Number), QStringLiteral("987"));
  EXPECT_EQ(p().history.field(449, N4Number), QStringLiteral("9876"));
  EXPECT_EQ(reloaded(), p().history.DrawData);
}

TEST_F(TuikaFormTest, BoxValuesAreStoredZeroPaddedToTheirFields) {
  const struct {
    int box;
    const char* typed;
    DrawField field;
    const char* stored;
  } cases[] = {
      {2, "1,234,567", N3Straight, "1234567"},  {2, "", N3Straight, "0000000"},
      {3, "12,000", N3Box, "012000"},           {8, "000,123", N4Straight, "0000123"},
      {2, "0001234567", N3Straight, "1234567"}, {11, "", N4SetBox, "000000"},
      {6, "9,000", N3Mini, "009000"},           {1, "7", N3Number, "007"},
      {7, "12", N4Number, "0012"},              {0, "5", DrawNo, "0005"},
      {0, "0,0,5", DrawNo, "0005"},             {10, "1,000,000", N4SetStraight, "1000000"},
  };
  // The cases show the order of the steps: commas go first, then leading zeros, and then the value
  // is padded to its field. "0001234567" has ten digits but fits seven places as 1234567, and
  // "0,0,5" becomes 5 and then "0005".
  for (const auto& c : cases) {
    // Each case starts from an empty file and history. Otherwise draw 5 of the case before would
    // still be stored and this entry would be a correction.
    h.writeDataFile({});
    h.loadHistory();
    // Boxes 0, 1 and 7 hold valid values by default because the form requires them; the case then
    // replaces one box.
    QStringList texts = {"5", "123", "", "", "", "", "", "4567", "", "", "", ""};
    texts[c.box] = QString::fromUtf8(c.typed);
    type(texts);
    add();
    ASSERT_EQ(p().history.DrawCount(), 1) << c.typed;
    EXPECT_EQ(p().history.field(0, c.field).toString(), QString::fromUtf8(c.stored)) << c.box << " " << c.typed;
    // The cut at 79 leaves off the comma that ends a record in memory.
    EXPECT_TRUE(isDrawLine(QStringView(p().history.DrawData).left(79)));
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(TuikaFormTest, RequiredBoxesMissingChangeNothing) {
  useDraws({1});
  const QByteArray before = fileBytes();
  // The draw number and the two winning numbers are the required boxes; the prizes may stay empty.
  for (int missing : {0, 1, 7}) {
    QStringList texts = {"2", "123", "", "", "", "", "", "4567"};
    texts[missing] = QString();
    type(texts);
    ws().answerMsgBox(forms::vbOK);
    add();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().prompt, kRequired);
    EXPECT_EQ(messages().back().style, 0);
    // Not even the empty boxes are filled with "0".
    texts = texts.mid(0, 8) + QStringList(4, QString());
    // Only eight texts were typed, so the list is filled up to twelve before it is compared with
    // the boxes.
    EXPECT_EQ(boxes(), texts) << missing;
  }
  EXPECT_EQ(messages().size(), 3u);
  EXPECT_EQ(p().history.DrawCount(), 1);
  EXPECT_EQ(fileBytes(), before);
}

// This check comes after the one for required boxes and after the empty boxes are filled with "0",
// which is why the zeros remain visible here but not when a required box is missing.
TEST_F(TuikaFormTest, ACharacterOtherThanDigitOrCommaStopsTheEntry) {
  useDraws({1});
  const QString data = p().history.DrawData;
  const QByteArray before = fileBytes();
  // Full-width digits, signs, decimal points and spaces at either end all count as wrong
  // characters; nothing is trimmed or converted.
  for (const char* bad : {"12a", "１２", "-5", "1.5", " 12", "12 "}) {
    type({"2", "123", "", QString::fromUtf8(bad), "", "", "", "4567"});
    ws().answerMsgBox(forms::vbOK);
    add();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().prompt, kDigits) << bad;
    EXPECT_EQ(messages().back().style, 48);
    // The empty boxes now show "0", the others keep their text.
    EXPECT_EQ(boxes(), QStringList({"2", "123", "0", QString::fromUtf8(bad), "0", "0", "0", "4567", "0", "0", "0", "0"}));
  }
  EXPECT_EQ(p().history.DrawData, data);
  EXPECT_EQ(fileBytes(), before);
}

// The length is counted in digits without the commas: "12,345,678" has eight and is too long for
// seven places. "1,000,000" is refused in box 4 with six places, though box 10 takes it with
// seven. A box of commas alone has no digit left, so it is refused and not taken as zero.
TEST_F(TuikaFormTest, OverlongValuesAndCommaOnlyBoxesAreRefusedByName) {
  useDraws({1});
  const QString data = p().history.DrawData;
  const QByteArray before = fileBytes();
  const struct {
    int box;
    const char* typed;
    const char* message;
  } cases[] = {
      {2, "12,345,678", "ﾅﾝﾊﾞｰｽﾞ3のｽﾄﾚｰﾄは7桁までの数字で入力して下さい｡"},
      {3, "1234567", "ﾅﾝﾊﾞｰｽﾞ3のﾎﾞｯｸｽは6桁までの数字で入力して下さい｡"},
      {4, "1,000,000", "ﾅﾝﾊﾞｰｽﾞ3のｾｯﾄのｽﾄﾚｰﾄは6桁までの数字で入力して下さい｡"},
      {11, "9999999", "ﾅﾝﾊﾞｰｽﾞ4のｾｯﾄのﾎﾞｯｸｽは6桁までの数字で入力して下さい｡"},
      {8, "12345678", "ﾅﾝﾊﾞｰｽﾞ4のｽﾄﾚｰﾄは7桁までの数字で入力して下さい｡"},
      {1, "1234", "ﾅﾝﾊﾞｰｽﾞ3の当選番号は3桁までの数字で入力して下さい｡"},
      {0, "12345", "回数は4桁までの数字で入力して下さい｡"},
      {6, ",", "ﾅﾝﾊﾞｰｽﾞ3のﾐﾆに数字を入力して下さい｡"},
      {9, ",,,", "ﾅﾝﾊﾞｰｽﾞ4のﾎﾞｯｸｽに数字を入力して下さい｡"},
      {7, ",", "ﾅﾝﾊﾞｰｽﾞ4の当選番号に数字を入力して下さい｡"},
  };
  for (const auto& c : cases) {
    // No box is empty, so the filling with "0" changes nothing and the boxes can be compared with
    // the typed texts as they are.
    QStringList texts = {"2", "123", "1", "1", "1", "1", "1", "4567", "1", "1", "1", "1"};
    texts[c.box] = QString::fromUtf8(c.typed);
    // Setting the text directly gets past the length limit that typing obeys; otherwise "1234"
    // could never stand in box 1, which takes three characters.
    type(texts);
    ws().answerMsgBox(forms::vbOK);
    add();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().prompt, QString::fromUtf8(c.message)) << c.box;
    EXPECT_EQ(messages().back().style, 48);
    EXPECT_EQ(boxes(), texts) << c.box;
  }
  // Exactly one message per case: the entry stops at the first box refused.
  EXPECT_EQ(messages().size(), std::size(cases));
  EXPECT_EQ(p().history.DrawData, data);
  EXPECT_EQ(fileBytes(), before);
}

// While the whole history is selected, the end of the range moves with each draw added. With
// another preset the range stays as it was, even though the history grows.
TEST_F(TuikaFormTest, WholeHistoryRangeFollowsEachNewDrawAndOtherPresetsStay) {
  auto& use = thirtyDrawsOfNumbers3();
  ASSERT_TRUE(use.WholeHistoryOption().value());
  type({"31", "555", "", "", "", "", "", "6666"});
  add();
  EXPECT_EQ(use.Text(0).text(), "1");
  EXPECT_EQ(use.Text(1).text(), "31");
  type({"32", "555", "", "", "", "", "", "6666"});
  add();
  EXPECT_EQ(use.Text(1).text(), "32");

  use.PresetOption(2).setValue(true);
  // The last 20 of 32 draws begin at 32 - 20 + 1 = 13.
  ASSERT_EQ(use.Text(0).text(), "13");
  type({"33", "555", "", "", "", "", "", "6666"});
  add();
  EXPECT_EQ(p().history.DrawCount(), 33);
  EXPECT_EQ(use.Text(0).text(), "13");
  EXPECT_EQ(use.Text(1).text(), "32");
  // The scroll range of the past draws follows the history and not the selected range, so it has
  // grown to 27.
  EXPECT_EQ(p().pastForm().Scroll->max(), 33 - 6);
  EXPECT_TRUE(messages().empty());
}

TEST_F(TuikaFormTest, EnterMovesThroughTheBoxesInIndexOrderThenToAdd) {
  useDraws({});
  for (int i = 0; i < 12; ++i) {
    form().Text(i).setText(QStringLiteral("1"));
    form().Text(i).pressKey(forms::vbKeyReturn);
    // The two branches have different control types; the cast to the common base gives the
    // expression one type.
    forms::Control& next = i < 11 ? static_cast<forms::Control&>(form().Text(i + 1)) : form().Command(0);
    EXPECT_TRUE(next.hasFocus()) << i;
    // No character added, no beep.
    EXPECT_EQ(form().Text(i).text(), "1");
    // The handlers take the key code by reference and set it to 0 to swallow the key. Enter is
    // checked in the press and release handlers too, since the move of the focus happens before
    // them.
    int code = forms::vbKeyReturn;
    form().Text_KeyPress(i, code);
    EXPECT_EQ(code, 0);
    code = forms::vbKeyReturn;
    form().Text_KeyUp(i, code, 0);
    EXPECT_EQ(code, 0);
  }
  EXPECT_EQ(ws().beeps, 0);
  // Other keys pass.
  int code = 'A';
  form().Text_KeyDown(3, code, 0);
  EXPECT_EQ(code, 'A');
  // The last Enter gives the add button the focus but does not press it, so nothing is stored.
  EXPECT_EQ(p().history.DrawCount(), 0);
}

TEST_F(TuikaFormTest, CloseButtonHidesAndRerunsTheStatisticsOverTheWholeHistory) {
  auto& use = thirtyDrawsOfNumbers3();
  use.PresetOption(2).setValue(true);
  // The callback runs while the form is shown modally, so it has to be set before showModal() and
  // has to end by closing the form.
  ws().onModal(QStringLiteral("TuikaForm"), [&](forms::Form&) {
    type({"31", "555", "", "", "", "", "", "6666"});
    add();
    form().Text(2).setText(QStringLiteral("kept"));
    form().Command(1).click();
  });
  form().showModal();
  // The close button only hides the form: it stays loaded, and the text left in a box is still
  // there.
  EXPECT_TRUE(form().isLoaded());
  EXPECT_FALSE(form().isVisible());
  EXPECT_EQ(form().Text(2).text(), "kept");
  // The range is the whole history, the preset itself unchanged.
  EXPECT_EQ(use.Text(0).text(), "1");
  EXPECT_EQ(use.Text(1).text(), "31");
  // The range and the preset differ on purpose here: the boxes show 1 to 31 while the option for
  // the last 20 draws stays selected.
  EXPECT_TRUE(use.PresetOption(2).value());
  EXPECT_FALSE(use.WholeHistoryOption().value());
  // The statistics pass counted all 31 draws.
  EXPECT_EQ(p().stats.DoSeries.size(), 31);
}

TEST_F(TuikaFormTest, CloseBoxUnloadsWithoutRerun) {
  auto& use = thirtyDrawsOfNumbers3();
  use.PresetOption(2).setValue(true);
  ws().onModal(QStringLiteral("TuikaForm"), [&](forms::Form&) {
    type({"31", "555", "", "", "", "", "", "6666"});
    add();
    form().Text(2).setText(QStringLiteral("gone"));
    form().requestClose();
  });
  form().showModal();
  EXPECT_FALSE(form().isLoaded());
  // Closing by the box does not undo the entry; the draw added before it stays in the history.
  EXPECT_EQ(p().history.DrawCount(), 31);
  EXPECT_EQ(use.Text(0).text(), "11");
  EXPECT_EQ(use.Text(1).text(), "30");
  // Still the pass over draws 11 to 30, which are 20 draws, although the history now holds 31.
  EXPECT_EQ(p().stats.DoSeries.size(), 20);
  // The next showing starts from the design.
  EXPECT_EQ(form().Text(2).text(), QString());
}

// A data file that cannot grow: the append, or the temporary file of a
// rewrite, fails as on a full disk.
TEST_F(TuikaFormTest, FailedWritesLeaveMemoryAndFileInStepAndTellThePlayer) {
  // The three cases take the three ways a draw can be stored: 4000 lies above the last draw, 15
  // falls between 10 and 20, and 20 is already there.
  const struct {
    const char* what;
    const char* drawNo;
    bool correction;
  } cases[] = {{"append", "4000", false}, {"insertion", "15", false}, {"correction", "20", true}};
  // Draws 10, 20, ... 3000: a file of some 24 KB.
  std::vector<int> numbers;
  for (int k = 10; k <= 3000; k += 10) numbers.push_back(k);
  for (const auto& c : cases) {
    // Each round writes the file and loads the history anew, so one case cannot affect the next.
    useDraws(numbers);
    const QString data = p().history.DrawData;
    const QByteArray before = fileBytes();
    const QStringList typed = {QString::fromUtf8(c.drawNo), "555", "1,000", "", "", "", "", "6666"};
    type(typed);
    messages().clear();
    // A correction first shows the message about the same draw number and then the failure, so it
    // needs two answers where the others need one.
    if (c.correction) ws().answerMsgBox(forms::vbOK);
    ws().answerMsgBox(forms::vbOK);
    {
      // The limit holds only inside this block. The checks after it and the next round's
      // useDraws() have to work on the file without it.
      testing_support::FileSizeLimit limit(100);
      add();
    }
    ASSERT_FALSE(messages().empty()) << c.what;
    // Only the start is compared, so the message may go on with further text.
    EXPECT_TRUE(messages().back().prompt.startsWith(kWriteFailed)) << c.what;
    EXPECT_EQ(messages().back().style, 16);
    EXPECT_EQ(messages().size(), c.correction ? 2u : 1u) << c.what;
    EXPECT_EQ(p().history.DrawData, data) << c.what;
    EXPECT_EQ(fileBytes(), before) << c.what;
    // The entry is still there to try again.
    EXPECT_EQ(boxes(), QStringList({QString::fromUtf8(c.drawNo), "555", "1,000", "0", "0", "0", "0", "6666", "0",
                                    "0", "0", "0"}))
        << c.what;
  }
}

}  // namespace

namespace {

const QString kChangedElsewhere = QStringLiteral(
    "ﾃﾞｰﾀﾌｧｲﾙがほかのﾌﾟﾛｸﾞﾗﾑによって変更されていたため、読み込み直しました｡\n"
    "入力したﾃﾞｰﾀはまだ保存されていません｡もう一度「追加」を押してください｡");

// A second program object on the same program folder, as a second instance.
struct SecondInstance {
  // Has its own window system and registry file and shares only the program folder with the first.
  // It loads the data file when it is built, so it knows the file as it stands at that moment.
  explicit SecondInstance(testing_support::ProgramHarness& first)
      : registry(first.temp.path() + QStringLiteral("/second.sqlite")),
        program(ws, registry, first.dir() + QStringLiteral("pb32.exe"), QString()) {
    program.AppDir = first.dir();
    program.history.LoadDrawData(first.dir());
  }
  forms::TestWindowSystem ws;
  reg::RegistryStore registry;
  // Must be declared after ws and registry: members are built in the order of their declaration,
  // and the program is built from those two.
  Pb32Program program;
};

// Fills only the three required boxes and clicks add, so the prizes are stored as zeros. Message
// boxes that may come up need their answers queued before the call.
void enter(Program& p, int drawNo, const QString& n3, const QString& n4) {
  auto& f = p.tuikaForm();
  for (int i = 0; i < 12; ++i) f.Text(i).setText(QString());
  f.Text(0).setText(QString::number(drawNo));
  f.Text(1).setText(n3);
  f.Text(7).setText(n4);
  f.Command(0).click();
}

QStringList fileDrawNumbers(const QString& dir) {
  QStringList lines, numbers;
  textfile::readLines(dir + kDataFileName, &lines);
  // Skips the two header lines. The Numbers 3 number starts at column 40, after six fields of 34
  // characters and their six commas, so a line reads for example "0002 555".
  for (qsizetype i = 2; i < lines.size(); ++i) numbers << lines[i].left(4) + QLatin1Char(' ') + lines[i].mid(40, 3);
  return numbers;
}

// Instance A loaded draws 1, 2, 3; then another program changed the file.
// A's next entry writes nothing, reloads, keeps the boxes; pressed again, it
// goes in beside the other program's draws.
TEST(TuikaFormTwoInstances, TheOtherProgramsDrawsAreNeverLost) {
  struct Case {
    const char* name;
    // Changes the file in the folder of A, after A has loaded it and before A makes its entry.
    std::function<void(testing_support::ProgramHarness&)> other;
    int drawNo;  // what A enters, Numbers 3 "555"
    bool correction;
    QStringList after;  // draw number and Numbers 3 number of every line
  };
  const Case cases[] = {
      {"a second instance appends 9, A corrects 2",
       [](testing_support::ProgramHarness& a) {
         // Lives only until the end of this function, so the second instance is gone before A
         // enters its draw.
         SecondInstance b(a);
         enter(b.program, 9, QStringLiteral("999"), QStringLiteral("9999"));
       },
       2, true, {"0001 222", "0002 555", "0003 222", "0009 999"}},
      {"a second instance appends 9, A enters 6",
       [](testing_support::ProgramHarness& a) {
         SecondInstance b(a);
         enter(b.program, 9, QStringLiteral("999"), QStringLiteral("9999"));
       },
       6, false, {"0001 222", "0002 222", "0003 222", "0006 555", "0009 999"}},
      {"a second instance corrects 3, A enters 4",
       [](testing_support::ProgramHarness& a) {
         SecondInstance b(a);
         // Draw 3 is already stored, so the second instance asks about the same number and needs
         // an answer of its own.
         b.ws.answerMsgBox(forms::vbOK);
         enter(b.program, 3, QStringLiteral("333"), QStringLiteral("3333"));
       },
       4, false, {"0001 222", "0002 222", "0003 333", "0004 555"}},
      {"the data-file update puts 4 and 5 in, A enters 4",
       [](testing_support::ProgramHarness& a) {
         QStringList lines;
         // Draws 4 and 5 carry 777 so that the final check can tell them from the draws A loaded
         // and from the 555 that A enters.
         for (int no : {1, 2, 3, 4, 5}) lines << drawLine(no, QStringLiteral("1111"), no > 3 ? "777" : "222");
         a.writeDataFile(lines);
       },
       4, true, {"0001 222", "0002 222", "0003 222", "0004 555", "0005 777"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ProgramHarness a;
    a.writeDataFile({drawLine(1, "1111", "222"), drawLine(2, "1111", "222"), drawLine(3, "1111", "222")});
    a.loadHistory();
    Program& p = *a.program;
    // Has to come after loadHistory(): A must hold the old state in memory for the change to be
    // noticed.
    c.other(a);
    const QByteArray theirs = testing_support::readBytes(a.dir() + kDataFileName);

    // One answer for the message about the changed file. Even where A corrects a draw, the
    // question about the same number must not come up in this first try.
    a.ws.answerMsgBox(forms::vbOK);
    enter(p, c.drawNo, QStringLiteral("555"), QStringLiteral("5555"));
    ASSERT_EQ(a.ws.messages.size(), 1u);
    EXPECT_EQ(a.ws.messages[0].prompt, kChangedElsewhere);
    EXPECT_EQ(a.ws.messages[0].style, 48);
    // Nothing written; memory holds the file as it is now; the entry stays.
    EXPECT_EQ(testing_support::readBytes(a.dir() + kDataFileName), theirs);
    DrawHistory fresh;
    fresh.LoadDrawData(a.dir());
    // A must have loaded the other program's draws by now, or its second try would work from the
    // old list.
    EXPECT_EQ(p.history.DrawData, fresh.DrawData);
    EXPECT_EQ(p.tuikaForm().Text(0).text(), QString::number(c.drawNo));
    EXPECT_EQ(p.tuikaForm().Text(1).text(), QStringLiteral("555"));
    EXPECT_EQ(p.tuikaForm().Text(7).text(), QStringLiteral("5555"));

    // Whether the second try is a correction depends on the reloaded history. In the last case
    // draw 4 was new to A at first, but the update has put it in, so the question does come up.
    if (c.correction) a.ws.answerMsgBox(forms::vbOK);
    p.tuikaForm().Command(0).click();
    EXPECT_EQ(fileDrawNumbers(a.dir()), c.after);
    EXPECT_EQ(p.history.DrawCount(), c.after.size());
    EXPECT_TRUE(a.ws.unexpected.isEmpty()) << a.ws.unexpected.join(QStringLiteral("\n")).toStdString();
  }
}

}  // namespace

namespace {

const QString kBusy = QStringLiteral(
    "ﾃﾞｰﾀﾌｧｲﾙをほかのﾌﾟﾛｸﾞﾗﾑが使用中です｡\n入力したﾃﾞｰﾀはまだ保存されていません｡\n"
    "しばらくしてからもう一度「追加」を押してください｡");

// Two programs, each a process of its own, enter draws into one data file at
// the same time: A the odd numbers 1 .. 599, B the even ones 2 .. 600, each
// in rising order, so that one appends while the other inserts before its
// draws. Every draw a window stored is in the file afterwards, in order.
TEST(TuikaFormTwoPrograms, EveryDrawEitherProgramStoredIsInTheFile) {
  testing_support::ProgramHarness h;
  h.writeDataFile({});
  constexpr int kEach = 300;
  QProcess a, b;
  // The numbers after the folder are the first draw, the count and the step: 1, 300 and 2 give 1,
  // 3, ... 599. B is started before A is waited for, so that the two run at the same time.
  a.start(QStringLiteral(PB32_TEST_PEER), {QStringLiteral("enter-draws"), h.dir(), "1", QString::number(kEach), "2"});
  b.start(QStringLiteral(PB32_TEST_PEER), {QStringLiteral("enter-draws"), h.dir(), "2", QString::number(kEach), "2"});
  ASSERT_TRUE(a.waitForFinished(300000));
  ASSERT_TRUE(b.waitForFinished(300000));
  // A peer that fails reports on its error output, which is shown here as the reason.
  ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
  ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

  // The set sorts the numbers, as the two outputs are read one after the other. Empty pieces, such
  // as the one after the last line break, are skipped and not read as 0.
  std::set<int> stored;
  for (QProcess* peer : {&a, &b})
    for (const QByteArray& line : peer->readAllStandardOutput().split('\n'))
      if (!line.isEmpty()) stored.insert(line.toInt());
  QStringList lines;
  ASSERT_TRUE(textfile::readLines(h.dir() + kDataFileName, &lines));
  // A vector and not a set, so that a draw written twice or out of order makes the comparison
  // fail.
  std::vector<int> inFile;
  for (qsizetype i = 2; i < lines.size(); ++i) inFile.push_back(lines[i].left(4).toInt());
  std::printf("draws stored by the windows: %zu, draw lines in the file: %zu\n", stored.size(), inFile.size());
  // Each entered every one of its draws, and the file holds them all, once
  // each, in rising order.
  std::vector<int> expected(2 * kEach);
  for (int k = 0; k < 2 * kEach; ++k) expected[std::size_t(k)] = k + 1;
  EXPECT_EQ(std::vector<int>(stored.begin(), stored.end()), expected);
  EXPECT_EQ(inFile, expected);
  // Neither program may leave its lock file behind once both have ended.
  EXPECT_FALSE(QFile::exists(h.dir() + kDataFileName + QStringLiteral(".lock")));
}

// While another program holds the data file's lock, an entry waits a little,
// then tells the player and keeps his boxes; once the lock is free it goes in.
TEST(TuikaFormTwoPrograms, AnEntryWhileTheOtherHoldsTheFileIsKeptForLater) {
  testing_support::ProgramHarness h;
  h.writeDataFile({drawLine(1, "1111", "222")});
  h.loadHistory();
  Program& p = *h.program;
  const QByteArray before = testing_support::readBytes(h.dir() + kDataFileName);
  auto& f = p.tuikaForm();
  const auto type = [&] {
    f.Text(0).setText(QStringLiteral("2"));
    f.Text(1).setText(QStringLiteral("333"));
    f.Text(7).setText(QStringLiteral("4444"));
  };
  {
    // Takes the lock under the name the form uses, the data file's name with ".lock" added. The
    // end of the block releases it, which the second click depends on.
    QLockFile other(h.dir() + kDataFileName + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    type();
    h.ws.answerMsgBox(forms::vbOK);
    f.Command(0).click();
    // This must be the only message, so the entry stopped at the lock and did not go on to the
    // checks on the file.
    ASSERT_EQ(h.ws.prompts(), QStringList{kBusy});
    EXPECT_EQ(h.ws.messages[0].style, 48);
    EXPECT_EQ(testing_support::readBytes(h.dir() + kDataFileName), before);
    EXPECT_EQ(p.history.DrawCount(), 1);
    EXPECT_EQ(f.Text(0).text(), QStringLiteral("2"));
    EXPECT_EQ(f.Text(7).text(), QStringLiteral("4444"));
  }
  // Nothing is typed again: the second click uses the texts that were kept in the boxes.
  f.Command(0).click();
  EXPECT_EQ(h.ws.messages.size(), 1u);
  EXPECT_EQ(p.history.DrawCount(), 2);
  QStringList lines;
  ASSERT_TRUE(textfile::readLines(h.dir() + kDataFileName, &lines));
  // Index 3 is the second draw, after two header lines and draw 1. If the line were missing,
  // value() would give an empty string and the comparison would fail without reading past the end.
  EXPECT_EQ(lines.value(3), drawLine(2, "4444", "333"));
  EXPECT_TRUE(h.ws.unexpected.isEmpty()) << h.ws.unexpected.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
