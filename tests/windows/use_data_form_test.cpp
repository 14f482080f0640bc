/*
 * Drives the window that picks the game and the span of draws to compute on, and reads the effect
 * in the other windows. Apart from the layout check, a test writes a data file, loads it as the
 * history, then sets options, fills the two range boxes or presses Enter. Choosing a game or a
 * preset fills the boxes and reruns the statistics at once, while typed numbers wait for Enter or
 * for a statistics option that starts a pass. Results are read from captions, scroll ranges and
 * the shared stats object, so the views must agree with the chosen range.
 */
#include "windows/use_data_form.h"

#include "windows/appearance_form.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/expectation_form.h"
#include "windows/past_form.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::drawLine;

class UseDataFormTest : public ProgramTest {
 protected:
  // count draws; draw k has the Numbers 3 number k mod 1000 and Numbers 4 "1234".
  void useDraws(int count) {
    // Zero padding keeps the Numbers 3 number at three digits: draw 7 gets "007" and draw 1000
    // gets "000". A count of 0 skips the loop and leaves a file without draws.
    QStringList lines;
    for (int k = 1; k <= count; ++k)
      lines << drawLine(k, "1234", QStringLiteral("%1").arg(k % 1000, 3, 10, QLatin1Char('0')));
    // The file has to be written before the history is loaded from it.
    h.writeDataFile(lines);
    h.loadHistory();
  }
  UseDataForm& form() { return p().useDataForm(); }
  QStringList boxes() { return {form().Text(0).text(), form().Text(1).text()}; }
  // The number of draws the last statistics pass counted, from the graph's scroll range.
  int counted() { return p().doReForm().Scroll->max() + 10; }
};

// A preset of n draws ends at the newest draw and starts at 500 - n + 1, so 100 draws start at
// 401. The whole-history preset comes last because choosing the game already selects the whole
// history; coming from the 20-draw preset, it has a visible change to make.
TEST_F(UseDataFormTest, PresetsFillTheBoxesAndRerunTheStatistics) {
  useDraws(500);
  form().Option(0).setValue(true);
  const struct {
    int option;
    const char* first;
    int draws;
  } cases[] = {{2, "401", 100}, {3, "441", 60}, {4, "481", 20}, {5, "1", 500}};
  for (const auto& c : cases) {
    form().Option(c.option).setValue(true);
    EXPECT_EQ(boxes(), QStringList({c.first, "500"})) << c.option;
    EXPECT_EQ(counted(), c.draws) << c.option;
    // The series holds one entry per draw, which checks the count without going through the graph.
    EXPECT_EQ(p().stats.DoSeries.size(), c.draws);
  }
}

// With 50 draws, a preset of 100 would start at -49 and one of 60 at -9, so both are held at 1.
// The preset of 20 fits and starts at 31.
TEST_F(UseDataFormTest, PresetsLongerThanTheHistoryStartAtItsFirstDraw) {
  useDraws(50);
  form().Option(0).setValue(true);
  const struct {
    int option;
    const char* first;
  } cases[] = {{2, "1"}, {3, "1"}, {4, "31"}};
  for (const auto& c : cases) {
    form().Option(c.option).setValue(true);
    EXPECT_EQ(boxes(), QStringList({c.first, "50"})) << c.option;
    EXPECT_EQ(form().range()->first, std::stoi(c.first));
  }
  // Measured after the last case, 31 to 50.
  EXPECT_EQ(counted(), 20);
}

// The whole history of no draws reads as 1 to 0, which is no valid range, so the digit counts stay
// at 0 and the series stays empty.
TEST_F(UseDataFormTest, EmptyHistoryGivesNoRangeAndNoStatistics) {
  useDraws(0);
  form().Option(0).setValue(true);
  EXPECT_EQ(boxes(), QStringList({"1", "0"}));
  EXPECT_FALSE(form().range().has_value());
  EXPECT_EQ(p().appearanceForm().Label(21).caption(), QStringLiteral("0"));
  EXPECT_TRUE(p().stats.DoSeries.isEmpty());
}

TEST_F(UseDataFormTest, GameSwitchStoresTheGameAndSwapsTheLayouts) {
  useDraws(30);
  struct Case {
    int option;
    const char* type;
    bool numbers3;
    double hundredsTop, tensLeft, tensTop, unitsTop;
    const char* expectedCaption;
    const char* title;
    const char* pastNumber;
  };
  // Numbers 4 appears on both sides of Numbers 3, so the layout must also come back after a switch
  // away, not just be right the first time.
  const Case cases[] = {
      {1, "4", false, 720, 2280, 240, 480, "ﾅﾝﾊﾞｰｽﾞ4の期待値 :", "ﾅﾝﾊﾞｰｽﾞ4のすべての桁の統計", "1234"},
      {0, "3", true, 480, 360, 720, 240, "ﾅﾝﾊﾞｰｽﾞ3の期待値 :", "ﾅﾝﾊﾞｰｽﾞ3のすべての桁の統計", "001"},
      {1, "4", false, 720, 2280, 240, 480, "ﾅﾝﾊﾞｰｽﾞ4の期待値 :", "ﾅﾝﾊﾞｰｽﾞ4のすべての桁の統計", "1234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    form().Option(c.option).setValue(true);
    EXPECT_EQ(p().setting("Type"), QString::fromLatin1(c.type));
    // The switch selects the whole history as well, which is why the boxes read 1 to 30 in each
    // case.
    EXPECT_TRUE(form().WholeHistoryOption().value());
    EXPECT_EQ(boxes(), QStringList({"1", "30"}));
    EXPECT_EQ(form().isNumbers3(), c.numbers3);
    auto& ex = p().expectationForm();
    EXPECT_EQ(ex.Option(3).enabled(), c.numbers3);
    EXPECT_EQ(ex.Command2(2).enabled(), c.numbers3);
    auto& ap = p().appearanceForm();
    EXPECT_EQ(ap.Option(1).visible(), !c.numbers3);
    EXPECT_EQ(ap.Option(0).left(), 360);
    EXPECT_EQ(ap.Option(0).top(), 240);
    EXPECT_EQ(ap.Option(2).top(), c.hundredsTop);
    EXPECT_EQ(ap.Option(3).left(), c.tensLeft);
    EXPECT_EQ(ap.Option(3).top(), c.tensTop);
    EXPECT_EQ(ap.Option(4).top(), c.unitsTop);
    EXPECT_EQ(p().averageForm().Label(6).caption(), QString::fromUtf8(c.expectedCaption));
    EXPECT_EQ(ap.Label(0).caption(), QString::fromUtf8(c.title));
    EXPECT_TRUE(ap.Option(0).value());
    // Both views were repainted for the new game.
    EXPECT_EQ(p().pastForm().Label(8).caption(), QString::fromLatin1(c.pastNumber));
    EXPECT_EQ(p().doReForm().Label(6).caption(), QStringLiteral("1"));
  }
}

// A preset does not survive a change of game: the 100 draws counted under Numbers 3 become all 300
// under Numbers 4.
TEST_F(UseDataFormTest, GameSwitchFromAnotherPresetTakesTheWholeHistory) {
  useDraws(300);
  form().Option(0).setValue(true);
  form().PresetOption(0).setValue(true);
  EXPECT_EQ(counted(), 100);
  form().Option(1).setValue(true);
  EXPECT_TRUE(form().WholeHistoryOption().value());
  EXPECT_FALSE(form().PresetOption(0).value());
  EXPECT_EQ(boxes(), QStringList({"1", "300"}));
  EXPECT_EQ(counted(), 300);
}

TEST_F(UseDataFormTest, LastNumberPastTheHistoryIsRefusedAtTheKeystroke) {
  useDraws(500);
  form().Option(0).setValue(true);
  // Typing adds to what the box holds, so it is emptied first. "50" is within the 500 draws, and
  // one more "1" makes "501", which is refused and clears the box.
  form().Text(1).setText(QString());
  form().Text(1).type("50");
  EXPECT_TRUE(ws().messages.empty());
  ws().answerMsgBox(forms::vbOK);
  form().Text(1).type("1");
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, QStringLiteral("数値が正しくありません｡"));
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
  EXPECT_EQ(ws().messages[0].title, QStringLiteral("Pelbrook32"));
  EXPECT_EQ(form().Text(1).text(), QString());

  form().Text(1).type("500");
  EXPECT_EQ(ws().messages.size(), 1u);
}

// The first box accepts both a number past the history and a negative one without a message; its
// value is judged when the range is read.
TEST_F(UseDataFormTest, FirstBoxIsNeverRefusedWhileTyping) {
  useDraws(500);
  form().Option(0).setValue(true);
  form().Text(0).setText(QString());
  form().Text(0).type("99999");
  form().Text(0).setText("-5");
  EXPECT_TRUE(ws().messages.empty());
  EXPECT_EQ(form().Text(0).text(), QStringLiteral("-5"));
}

TEST_F(UseDataFormTest, EnterRerunsTheStatisticsAndShowsTheFirstPage) {
  useDraws(200);
  form().Option(0).setValue(true);
  const struct {
    int box;
    const char* first;
    const char* last;
    int draws;
  } cases[] = {{0, "101", "150", 50}, {1, "11", "30", 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // Both views are moved off their start, since a reset to 0 could not be seen otherwise.
    p().pastForm().Scroll->setValue(50);
    p().doReForm().Scroll->setValue(5);
    form().Text(0).setText(QString::fromLatin1(c.first));
    form().Text(1).setText(QString::fromLatin1(c.last));
    EXPECT_NE(counted(), c.draws);  // typing alone computes nothing
    form().Text(c.box).pressKey(forms::vbKeyReturn);
    EXPECT_EQ(counted(), c.draws);
    EXPECT_EQ(p().pastForm().Scroll->value(), 0);
    // The past view begins at draw 1 of the history whatever the range is, while the graph begins
    // at the first draw of the range, 101 or 11 here.
    EXPECT_EQ(p().pastForm().Label(7).caption(), QStringLiteral("第 1 回"));
    EXPECT_EQ(p().doReForm().Scroll->value(), 0);
    EXPECT_EQ(p().doReForm().Label(6).caption(), QString::fromLatin1(c.first));
    EXPECT_EQ(form().Text(c.box).text(), QString::fromLatin1(c.box == 0 ? c.first : c.last));
  }
  EXPECT_TRUE(ws().messages.empty());
}

// With both scroll bars already at 0, resetting them changes no value, so Enter must repaint by
// itself. A repaint that relied on the scroll change would leave the graph at draw 1.
TEST_F(UseDataFormTest, EnterRepaintsEvenWhenTheViewsStandAtTheStart) {
  useDraws(40);
  form().Option(0).setValue(true);
  // A statistics option of its own reruns the pass without repainting the graph.
  form().Text(0).setText("21");
  p().appearanceForm().Option(2).setValue(true);
  EXPECT_EQ(p().doReForm().Label(6).caption(), QStringLiteral("1"));
  form().Text(0).pressKey(forms::vbKeyReturn);
  EXPECT_EQ(p().doReForm().Label(6).caption(), QStringLiteral("21"));
  // An accepted Enter also returns the statistics to all digits, dropping the option chosen above.
  EXPECT_TRUE(p().appearanceForm().Option(0).value());
}

TEST_F(UseDataFormTest, EnterRefusesARangeThatDoesNotFit) {
  useDraws(100);
  form().Option(0).setValue(true);
  const QString countBefore = p().appearanceForm().Label(21).caption();
  const struct {
    const char* first;
    // The cases cover numbers below 1, a first draw after the last, empty or non-integer text in
    // either box, and a first draw past the history. Enter is pressed in the first box throughout,
    // so it has to check both.
    const char* last;
  } cases[] = {{"0", "10"},   {"-3", "10"}, {"11", "10"}, {"", "10"},    {"abc", "10"},
               {"1.5", "10"}, {"1", ""},    {"5x", "10"}, {"101", "100"}};
  for (const auto& c : cases) {
    form().Text(0).setText(QString::fromLatin1(c.first));
    form().Text(1).setText(QString::fromLatin1(c.last));
    ws().answerMsgBox(forms::vbOK);
    form().Text(0).pressKey(forms::vbKeyReturn);
    ASSERT_FALSE(ws().messages.empty());
    EXPECT_EQ(ws().messages.back().prompt, QStringLiteral("数値が正しくありません｡")) << c.first << ".." << c.last;
    EXPECT_EQ(ws().messages.back().style, forms::vbExclamation);
    EXPECT_EQ(counted(), 100) << c.first << ".." << c.last;
    EXPECT_EQ(p().appearanceForm().Label(21).caption(), countBefore);
  }
  // Messages accumulate over the loop, so this total shows one refusal per Enter and none from
  // filling the boxes.
  EXPECT_EQ(ws().messages.size(), std::size(cases));
}

// Enter refuses a range whose first draw comes after its last, but a
// statistics option chosen with such a range typed runs the pass on no draw:
// the counts show 0, the title follows the option, and every figure that
// divides by the draw count keeps what it showed.
TEST_F(UseDataFormTest, AStatisticsOptionRunsThePassOnAnEmptyRange) {
  h.writeDataFile({drawLine(1, "1234", "123"), drawLine(2, "1234", "456"), drawLine(3, "1234", "789"),
                   drawLine(4, "1234", "111")});
  h.loadHistory();
  form().Option(0).setValue(true);
  form().Text(0).setText("1");
  form().Text(1).setText("4");
  form().Text(0).pressKey(forms::vbKeyReturn);
  AppearanceForm& a = p().appearanceForm();
  // Twelve digits: four 1s, one each of 2 to 9.
  QStringList counts, percents;
  for (int d = 0; d < 10; ++d) {
    counts << a.Label(21 + d).caption();
    percents << a.Label(11 + d).caption();
  }
  // The digit 1 occurs once in "123" and three times in "111". Its share is 4 of 12, shown as 33%,
  // and a single occurrence is 1 of 12, shown as 8%.
  ASSERT_EQ(counts, (QStringList{"0", "4", "1", "1", "1", "1", "1", "1", "1", "1"}));
  ASSERT_EQ(percents, (QStringList{"0%", "33%", "8%", "8%", "8%", "8%", "8%", "8%", "8%", "8%"}));
  ASSERT_EQ(a.Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3のすべての桁の統計"));
  std::vector<double> tops;
  // Positions and captions are saved after a pass over real draws, to be compared once the empty
  // pass has run.
  for (int d = 0; d < 10; ++d) tops.push_back(a.Shape(d).top());
  QStringList others;
  for (int i = 14; i <= 20; ++i) others << p().averageForm().Label(i).caption();
  for (int i = 23; i <= 29; ++i) others << p().doReForm().Label(i).caption();

  // From 3 to 2 both ends lie within the four draws, but the range holds none.
  form().Text(0).setText("3");
  form().Text(1).setText("2");
  a.Option(2).setValue(true);
  EXPECT_EQ(a.Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の百の桁の統計"));
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(a.Label(21 + d).caption(), QStringLiteral("0")) << d;
    EXPECT_EQ(a.Label(11 + d).caption(), percents[d]) << d;
    EXPECT_EQ(a.Shape(d).top(), tops[std::size_t(d)]) << d;
    EXPECT_EQ(p().stats.ReNumberCount[std::size_t(d)], 0);
    EXPECT_EQ(p().stats.DoNumberCount[std::size_t(d)], 0);
  }
  EXPECT_EQ(p().stats.ReSeries, QString());
  EXPECT_EQ(p().stats.DoSeries, QString());
  QStringList othersAfter;
  for (int i = 14; i <= 20; ++i) othersAfter << p().averageForm().Label(i).caption();
  for (int i = 23; i <= 29; ++i) othersAfter << p().doReForm().Label(i).caption();
  EXPECT_EQ(othersAfter, others);
  EXPECT_TRUE(ws().messages.empty());

  // Enter still refuses the range.
  ws().answerMsgBox(forms::vbOK);
  form().Text(1).pressKey(forms::vbKeyReturn);
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages.back().prompt, QStringLiteral("数値が正しくありません｡"));
  // A refused Enter leaves the chosen digit option alone, unlike an accepted one.
  EXPECT_TRUE(a.Option(2).value());
}

TEST_F(UseDataFormTest, EnterAddsNoCharacterAndNoBeep) {
  useDraws(10);
  form().Option(0).setValue(true);
  // The handlers take the key code by reference, and setting it to 0 swallows the key. Enter is
  // swallowed on key press and key up, while an ordinary letter passes through key down unchanged.
  int code = forms::vbKeyReturn;
  form().Text_KeyPress(0, code);
  EXPECT_EQ(code, 0);
  code = forms::vbKeyReturn;
  form().Text_KeyUp(1, code, 0);
  EXPECT_EQ(code, 0);
  code = 'A';
  form().Text_KeyDown(0, code, 0);
  EXPECT_EQ(code, 'A');
}

TEST_F(UseDataFormTest, DesignedWindow) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("使用するﾃﾞｰﾀの限定"));
  const QStringList options = {"ﾅﾝﾊﾞｰｽﾞ3",
                               "ﾅﾝﾊﾞｰｽﾞ4",
                               "最近100回のﾃﾞｰﾀを使用",
                               "最近60回のﾃﾞｰﾀを使用",
                               "最近20のﾃﾞｰﾀを使用",
                               "ﾌｧｲﾙにあるすべてのﾃﾞｰﾀを使用"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(f.Option(i).caption(), options[i]);
    EXPECT_FALSE(f.Option(i).value());
  }
  // Option buttons exclude one another within a container. The games share one and the presets
  // have another, so a game and a preset can be selected together.
  EXPECT_EQ(f.Option(0).container(), f.Option(1).container());
  EXPECT_NE(f.Option(1).container(), f.Option(2).container());
  EXPECT_EQ(f.Label(0).caption(), QStringLiteral("回から"));
  EXPECT_EQ(f.Label(1).caption(), QStringLiteral("回までのﾃﾞｰﾀを使用"));
}

// An allowed empty range still needs both ends to be whole numbers from 1 to 20; only their order
// is relaxed. So 20 to 1 passes with a count of 0, not -18, while 1 to 0 and 21 to 20 are refused.
TEST_F(UseDataFormTest, RangeReaderTakesAnEmptyRangeOnlyWhenAskedTo) {
  useDraws(20);
  // Text boxes set straight on the model: the change handler refuses only a
  // last number past 20, which no case here types.
  const struct {
    const char* first;
    const char* last;
    bool strict;   // a range for the statistics and predictions
    bool allowed;  // a range for the past-draw reports
    int count;
  } cases[] = {
      {"1", "20", true, true, 20},   {"5", "5", true, true, 1},       {"20", "1", false, true, 0},
      {"11", "10", false, true, 0},  {"0", "10", false, false, 0},    {"1", "0", false, false, 0},
      {"21", "20", false, false, 0}, {"1.5", "10", false, false, 0},  {"", "10", false, false, 0},
      {"3", "x", false, false, 0},
  };
  for (const auto& c : cases) {
    form().Text(0).setText(QString::fromLatin1(c.first));
    form().Text(1).setText(QString::fromLatin1(c.last));
    EXPECT_EQ(form().range().has_value(), c.strict) << c.first << ".." << c.last;
    const auto r = form().range(EmptyRange::Allowed);
    ASSERT_EQ(r.has_value(), c.allowed) << c.first << ".." << c.last;
    // Refused cases stop here, as std::stoi would throw on texts such as "" or "x".
    if (!r) continue;
    EXPECT_EQ(r->first, std::stoi(c.first));
    EXPECT_EQ(r->last, std::stoi(c.last));
    EXPECT_EQ(r->count(), c.count);
  }
}

}  // namespace
