/*
 * Tests the statistics twice: first as plain results of StatisticsPass on histories held in
 * memory, then as captions and bar positions in the windows that show them. The first half checks
 * same-digit values, digits carried over from the previous draw, counts per place and prize sums.
 * The second half sets up a history, runs a range and reads labels and shapes. Expected numbers
 * are worked out by hand, so rounding and the choice of divisor are part of what is tested.
 */
#include "model/statistics_pass.h"

#include "support/statistics_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::drawLine;

// A history held in memory: Numbers 3 and Numbers 4 numbers side by side.
DrawHistory historyOf(const QStringList& n3, const QStringList& n4 = {}) {
  // The longer list sets the number of draws; the shorter one is filled up with zeros. Those zeros
  // are real draws to the pass, so a test should look at the game it supplied.
  DrawHistory h;
  const qsizetype count = std::max(n3.size(), n4.size());
  for (qsizetype i = 0; i < count; ++i)
    h.DrawData += drawLine(int(i + 1), i < n4.size() ? n4[i] : QStringLiteral("0000"),
                           i < n3.size() ? n3[i] : QStringLiteral("000")) +
                  QStringLiteral(",");
  return h;
}

// Takes pairs of digit and count; digits not named stay 0.
std::array<std::int32_t, 10> digitCounts(std::initializer_list<std::pair<int, int>> l) {
  std::array<std::int32_t, 10> a{};
  for (auto [d, c] : l) a[d] = c;
  return a;
}

// A digit of -1 goes with value 0, when no repeat counts.
struct SameDigitCase {
  const char* number;
  int value;
  int digit;
};

// The two games differ for equal digits that are not neighbours: 727 scores 1, but 5685 and 1231
// score 0. In Numbers 4 a single pair at the start, as in 8899, scores 2, and a single pair
// further on, as in 5665, scores 1.
TEST(SameDigitTest, EveryRowOfBothTables) {
  const SameDigitCase cases[] = {{"777", 3, 7},   {"772", 2, 7},  {"277", 1, 7},  {"727", 1, 7},   {"123", 0, -1},
                                 {"8888", 4, 8},  {"8885", 3, 8}, {"8858", 2, 8}, {"8899", 2, 8},  {"5888", 2, 8},
                                 {"5889", 1, 8},  {"5688", 1, 8}, {"5665", 1, 6}, {"5656", 0, -1}, {"5685", 0, -1},
                                 {"1213", 0, -1}, {"1231", 0, -1}};
  for (const auto& c : cases) {
    const QString s = QString::fromLatin1(c.number);
    int d[4] = {};
    for (int i = 0; i < s.size(); ++i) d[i] = s[i].digitValue();
    // The length has to be passed: for a three-digit number d[3] is a filler 0, not a drawn digit.
    const SameDigit got = SameDigitOf(d, int(s.size()));
    EXPECT_EQ(got.value, c.value) << c.number;
    EXPECT_EQ(got.digit, c.digit) << c.number;
  }
}

TEST(StatisticsPassTest, SameDigitSeriesAndGroupCounts) {
  const auto n3 = StatisticsPass(historyOf({"777", "772", "277", "727", "123"}), true, 1, 5, 0);
  // One character per draw, in draw order.
  EXPECT_EQ(n3.DoSeries, QStringLiteral("32110"));
  // A draw adds one to its repeated digit however often the digit occurs, so 777 counts once: four
  // draws, not nine 7s.
  EXPECT_EQ(n3.DoNumberCount, digitCounts({{7, 4}}));
  // Slot 5 holds the number of draws with a same-digit value above 0; the slots below it are for
  // carry-over counts.
  EXPECT_EQ(n3.ReHist[5], 4);

  const QStringList n4 = {"8888", "8885", "8858", "8899", "5888", "5889", "5688", "5665", "5656", "5685"};
  const auto r4 = StatisticsPass(historyOf({}, n4), false, 1, 10, 0);
  EXPECT_EQ(r4.DoSeries, QStringLiteral("4322211100"));
  // The first seven draws count for 8 and 5665 for 6; the last two have value 0 and count for no
  // digit.
  EXPECT_EQ(r4.DoNumberCount, digitCounts({{8, 7}, {6, 1}}));
}

TEST(StatisticsPassTest, CarryOverPairsEachPlaceOnce) {
  // After 112, the draw 211 carries three digits (two 1s and the 2), 122 only two.
  const auto a = StatisticsPass(historyOf({"112", "211"}), true, 1, 2, 0);
  // The first draw has no predecessor and gets 0.
  EXPECT_EQ(a.ReSeries, QStringLiteral("03"));
  EXPECT_EQ(a.ReNumberCount, digitCounts({{1, 2}, {2, 1}}));
  const auto b = StatisticsPass(historyOf({"112", "122"}), true, 1, 2, 0);
  EXPECT_EQ(b.ReSeries, QStringLiteral("02"));
  EXPECT_EQ(b.ReNumberCount, digitCounts({{1, 1}, {2, 1}}));

  int prev[4] = {1, 1, 2, 2}, cur[4] = {2, 1, 1, 1};
  // The 2 and two of the 1s find partners. The third 1 finds none, because both 1s of the previous
  // draw are used up.
  EXPECT_EQ(CarryOverCount(prev, cur, 4), 3);
}

// Draw 1 has nothing before it, so it is entered as carrying none, and the later draws outside the
// range must not leak in.
TEST(StatisticsPassTest, RangeAtTheFirstDrawPairsNothingForIt) {
  const auto r = StatisticsPass(historyOf({"123", "321", "456"}), true, 1, 1, 0);
  EXPECT_EQ(r.ReSeries, QStringLiteral("0"));
  EXPECT_EQ(r.ReNumberCount, digitCounts({}));
  EXPECT_EQ(r.ReHist[0], 1);
}

TEST(StatisticsPassTest, RangeAfterTheFirstDrawCountsPairsWithTheDrawBefore) {
  // 321 carries all three digits of 123, the draw before the range; the series
  // still starts at 0 and that draw counts as carrying none.
  const auto r = StatisticsPass(historyOf({"123", "321", "456", "654"}), true, 2, 4, 0);
  // 456 shares nothing with 321, and 654 carries all of 456.
  EXPECT_EQ(r.ReSeries, QStringLiteral("003"));
  // Digits 1, 2 and 3 come from the pair 123 and 321, although the series shows 0 for that draw.
  // The digit counts and the series therefore disagree at the start of a range, and both are
  // expected.
  EXPECT_EQ(r.ReNumberCount, digitCounts({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(r.ReHist[0], 2);
  EXPECT_EQ(r.ReHist[3], 1);
}

// Index 0 takes all places, 1 to 4 the thousands, hundreds, tens and units. Numbers 3 keeps the
// same indexes, so its first digit is at index 2 and index 1 counts nothing.
TEST(StatisticsPassTest, EachOptionCountsItsPlaces) {
  const DrawHistory h = historyOf({"567"}, {"1234"});
  struct Case {
    bool numbers3;
    int index;
    std::array<std::int32_t, 10> expected;
  };
  const Case cases[] = {
      {false, 0, digitCounts({{1, 1}, {2, 1}, {3, 1}, {4, 1}})},
      {false, 1, digitCounts({{1, 1}})},
      {false, 2, digitCounts({{2, 1}})},
      {false, 3, digitCounts({{3, 1}})},
      {false, 4, digitCounts({{4, 1}})},
      {true, 0, digitCounts({{5, 1}, {6, 1}, {7, 1}})},
      {true, 1, digitCounts({})},
      {true, 2, digitCounts({{5, 1}})},
      {true, 3, digitCounts({{6, 1}})},
      {true, 4, digitCounts({{7, 1}})},
  };
  for (const auto& c : cases) {
    const auto r = StatisticsPass(h, c.numbers3, 1, 1, c.index);
    for (int d = 0; d < 10; ++d) EXPECT_EQ(r.AppearCount[d], c.expected[d]) << c.numbers3 << " " << c.index << " " << d;
  }
}

// 500 x 9,999,999 = 4,999,999,500, which is more than even an unsigned 32-bit number holds
// (4,294,967,295).
TEST(StatisticsPassTest, PrizeSumsPassThirtyTwoBits) {
  DrawHistory h;
  for (int i = 1; i <= 500; ++i)
    h.DrawData += drawLine(i, "1234", "123", 9999999, 999999, 9999999, 999999, 1, 2, 3, 4, 5) + ",";
  const auto n4 = StatisticsPass(h, false, 1, 500, 0);
  EXPECT_EQ(n4.PrizeSum[0], 4999999500LL);
  EXPECT_EQ(n4.PrizeSum[1], 499999500LL);
  EXPECT_EQ(n4.PrizeSum[2], 4999999500LL);
  EXPECT_EQ(n4.PrizeSum[3], 499999500LL);
  // Numbers 4 has four prizes, so the fifth sum stays 0 even though the draws carry Numbers 3
  // prizes.
  EXPECT_EQ(n4.PrizeSum[4], 0);
  const auto n3 = StatisticsPass(h, true, 1, 500, 0);
  EXPECT_EQ(n3.PrizeSum, (std::array<std::int64_t, 5>{500, 1000, 1500, 2000, 2500}));
}

// A first draw one past the last is a valid range of no draws: the result is zeros and empty
// series.
TEST(StatisticsPassTest, EmptyRangeCountsNothing) {
  const auto r = StatisticsPass(historyOf({"111", "112", "113"}), true, 3, 2, 0);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(r.DoSeries.isEmpty());
  EXPECT_TRUE(r.ReSeries.isEmpty());
  EXPECT_EQ(r.ReNumberCount, digitCounts({}));
  EXPECT_EQ(r.DoNumberCount, digitCounts({}));
  EXPECT_EQ(r.AppearCount, (std::array<std::int64_t, 10>{}));
}

// ---- The windows the pass fills.

class StatisticsWindowsTest : public StatisticsTest {};

// With all places chosen, percentages are taken of the 400 digits drawn (100 draws of four
// places): 40 of 400 is 10%, 60 of 400 is 15%.
TEST_F(StatisticsWindowsTest, AllPlacesBarsAndPercentages) {
  // Numbers 4, 100 draws: 7, 1, 2, 3 seen 40 times, 4, 5, 6, 8 60 times, 0 and 9 never.
  useNumbers4(times(40, "7123") + times(60, "4568"));
  run(false, 1, 100, 0);
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4のすべての桁の統計"));
  EXPECT_EQ(counts(), QStringList({"0", "40", "40", "40", "60", "60", "60", "40", "60", "0"}));
  EXPECT_EQ(percents(), QStringList({"0%", "10%", "10%", "10%", "15%", "15%", "15%", "10%", "15%", "0%"}));
  // 2400 / 300 x 40 x 2 = 640 twips; 60 draws give 960.
  const double tops[10] = {3000, 2360, 2360, 2360, 2040, 2040, 2040, 2360, 2040, 3000};
  // Bars stand on a base line at 3000, so top and height always add up to 3000 and a digit never
  // seen has height 0.
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(appearance().Shape(d).top(), tops[d]) << d;
    EXPECT_EQ(appearance().Shape(d).height(), 3000 - tops[d]) << d;
    EXPECT_EQ(appearance().Shape(d).left(), 240 + 360 * d);
    EXPECT_EQ(appearance().Shape(d).width(), 255);
  }
}

// With one place chosen there is one digit per draw, so the base is 100, not 400: 40 sevens make
// 40%. The factor in the bar height grows from 2 to 8 to match, and the same count gives a bar
// four times as tall.
TEST_F(StatisticsWindowsTest, SinglePlaceUsesTheDrawsAsBase) {
  useNumbers4(times(40, "7123") + times(60, "4568"));
  run(false, 1, 100, 1);
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4の千の桁の統計"));
  EXPECT_EQ(counts(), QStringList({"0", "0", "0", "0", "60", "0", "0", "40", "0", "0"}));
  EXPECT_EQ(appearance().Label(11 + 7).caption(), QStringLiteral("40%"));
  EXPECT_EQ(appearance().Label(11 + 4).caption(), QStringLiteral("60%"));
  // 2400 / 300 x 40 x 8 = 2560.
  EXPECT_EQ(appearance().Shape(7).top(), 440);
  EXPECT_EQ(appearance().Shape(7).height(), 2560);
}

// The 5s add up to 2 + 3 x 2 + 124 x 3 = 380 of 384 digits.
TEST_F(StatisticsWindowsTest, PercentageIsTheWholePartAndBarsRoundHalvesToEven) {
  // 128 draws of Numbers 3: 2400 / 384 x count x 2 = 12.5 x count twips.
  useNumbers3(QStringList{"155"} + times(3, "355") + times(124, "555"));
  run(true, 1, 128, 0);
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3のすべての桁の統計"));
  EXPECT_EQ(appearance().Label(21 + 5).caption(), QStringLiteral("380"));
  // 380 x 100 / 384 = 98.96: the whole part, not rounded.
  EXPECT_EQ(appearance().Label(11 + 5).caption(), QStringLiteral("98%"));
  // 1 x 100 / 384 = 0.26, so a digit that was seen can still show 0%.
  EXPECT_EQ(appearance().Label(11 + 1).caption(), QStringLiteral("0%"));
  // 3000 - 12.5 = 2987.5 goes to 2988, 3000 - 37.5 = 2962.5 to 2962.
  EXPECT_EQ(appearance().Shape(1).top(), 2988);
  EXPECT_EQ(appearance().Shape(1).height(), 12);
  EXPECT_EQ(appearance().Shape(3).top(), 2962);
  EXPECT_EQ(appearance().Shape(3).height(), 38);
}

// The thousands option can be chosen in Numbers 3 as well. The range holds draws, so percentages
// and bars are written afresh as zeros, which differs from an empty range, where they are left
// alone.
TEST_F(StatisticsWindowsTest, NoThousandsPlaceInNumbers3) {
  useNumbers3({"123", "456", "789"});
  run(true, 1, 3, 1);
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の千の桁の統計"));
  EXPECT_EQ(counts(), times(10, "0"));
  EXPECT_EQ(percents(), times(10, "0%"));
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(appearance().Shape(d).top(), 3000);
    EXPECT_EQ(appearance().Shape(d).height(), 0);
  }
}

// Label 14 is the average over all prizes, the next five the average of each prize. Numbers 4 has
// no fifth prize, so Label 19 is blank.
TEST_F(StatisticsWindowsTest, Numbers4AveragesAndExpectedValue) {
  useLines({drawLine(1, "1234", "000", 1000000, 40000, 520000, 20000),
            drawLine(2, "5678", "000", 500001, 30000, 260000, 15000)});
  run(false, 1, 2, 0);
  // (1,500,001 + 70,000 + 780,000 + 35,000) / 8 = 298,125.125
  EXPECT_EQ(captions(average().Label, 14, 6), QStringList({"298,125", "750,000", "35,000", "390,000", "17,500", ""}));
  // (750,000.5 / 10000 + 35,000 x 12 / 10000) / 2 = 58.500025
  EXPECT_EQ(average().Label(20).caption(), QStringLiteral("58"));
  // The .500025 above is not rounded up here, whereas the Numbers 3 value in the next test is.
  EXPECT_EQ(average().Label(6).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4の期待値 :"));
}

// The average 46,487.5 loses its fraction, while the expected value 76.5 goes up to 77: the two
// labels do not share a rounding rule.
TEST_F(StatisticsWindowsTest, Numbers3AveragesAndExpectedValueRoundingHalfAway) {
  useLines({drawLine(1, "0000", "123", 0, 0, 0, 0, 90000, 15000, 50000, 7500, 8400),
            drawLine(2, "0000", "456", 0, 0, 0, 0, 110000, 15000, 60000, 7500, 8500)});
  run(true, 1, 2, 0);
  // All five sums over 4n: (200,000 + 30,000 + 110,000 + 15,000 + 16,900) / 8 = 46,487.5
  EXPECT_EQ(captions(average().Label, 14, 6), QStringList({"46,487", "100,000", "15,000", "55,000", "7,500", "8,450"}));
  // (100 + 45 + 84.5) / 3 = 76.5 rounds away from zero.
  EXPECT_EQ(average().Label(20).caption(), QStringLiteral("77"));
  EXPECT_EQ(average().Label(6).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の期待値 :"));
}

// Label 23 is the share of draws that carry something, Labels 24 to 28 the shares carrying 0 to 4
// digits, and Label 29 the share with a same digit. Draws 2 to 46 carry, 45 of 60 or 75%; draw 1
// and the last 14 carry none.
TEST_F(StatisticsWindowsTest, CarryOverRatesAndBars) {
  // Draws 2..46 carry all three 1s of the draw before; 222 and 333 alternate after.
  QStringList n3 = times(46, "111");
  for (int i = 0; i < 14; ++i) n3 << (i % 2 ? "333" : "222");
  useNumbers3(n3);
  run(true, 1, 60, 0);
  EXPECT_EQ(doRe().Label(23).caption(), QStringLiteral("75%"));
  EXPECT_EQ(captions(doRe().Label, 24, 5), QStringList({"25%", "0%", "0%", "75%", "0%"}));
  EXPECT_EQ(doRe().Label(29).caption(), QStringLiteral("100%"));
  // 45 draws carry three 1s each.
  EXPECT_EQ(p().stats.ReNumberCount[1], 135);
  EXPECT_EQ(p().stats.DoNumberCount[1], 46);
  EXPECT_EQ(p().stats.DoNumberCount[2], 7);
  // Blue: 720 - 840 / 60 x 135; a digit never carried still shows 120.
  EXPECT_EQ(doReNumber().ReShape(1).top(), -1170);
  // The bar's lower edge stays at 840: -1170 + 2010, and 720 + 120 for a digit never carried.
  EXPECT_EQ(doReNumber().ReShape(1).height(), 2010);
  EXPECT_EQ(doReNumber().ReShape(0).top(), 720);
  EXPECT_EQ(doReNumber().ReShape(0).height(), 120);
  // Red: 720 / 6 x 46 and x 7, growing down from 1080.
  EXPECT_EQ(doReNumber().DoShape(1).height(), 5520);
  EXPECT_EQ(doReNumber().DoShape(2).height(), 840);
  EXPECT_EQ(doReNumber().DoShape(2).top(), 1080);
  EXPECT_EQ(doReNumber().DoShape(0).height(), 0);

  // Twenty draws are rated in per cent of twenty: five of them carry.
  run(true, 41, 60, 0);
  // Draws 42 to 46 carry. Draw 41 does too, but as the first of the range it is entered as 0.
  EXPECT_EQ(doRe().Label(23).caption(), QStringLiteral("25%"));
  EXPECT_EQ(doRe().Label(24).caption(), QStringLiteral("75%"));
  // The first draw of the range still pairs with draw 40.
  EXPECT_EQ(p().stats.ReNumberCount[1], 18);
  EXPECT_EQ(p().stats.ReSeries, QStringLiteral("0") + times(5, "3").join("") + times(14, "0").join(""));
}

// The order of the arithmetic matters: 29 x 100 / 200 would be exactly 14.5, a half that can round
// to 15.
TEST_F(StatisticsWindowsTest, SameDigitRateIsComputedInDoublePrecision) {
  // 29 of 200: 0.145 x 100 lies just below 14.5.
  useNumbers3(times(29, "112") + times(171, "123"));
  run(true, 1, 200, 0);
  EXPECT_EQ(doRe().Label(29).caption(), QStringLiteral("14%"));
}

// 113 carries both 1s of 112, so one draw in three carries and Label 26, two digits carried, shows
// it. The same fraction 2/3 appears as 66% for draws that carry none and as 67% for same digits.
TEST_F(StatisticsWindowsTest, CarryRatesTakeTheWholePartSameDigitRateRounds) {
  // Carry-over counts 0 2 0; same-digit values 2 2 0: two thirds each.
  useNumbers3({"112", "113", "456"});
  run(true, 1, 3, 0);
  EXPECT_EQ(doRe().Label(23).caption(), QStringLiteral("33%"));
  EXPECT_EQ(doRe().Label(24).caption(), QStringLiteral("66%"));
  EXPECT_EQ(doRe().Label(26).caption(), QStringLiteral("33%"));
  EXPECT_EQ(doRe().Label(29).caption(), QStringLiteral("67%"));
}

// 124 shares two digits with draw 1, yet as the first draw of the range it is rated as carrying
// none.
TEST_F(StatisticsWindowsTest, OneDrawRange) {
  useNumbers3({"123", "124", "567"});
  run(true, 2, 2, 0);
  EXPECT_EQ(p().stats.ReSeries, QStringLiteral("0"));
  EXPECT_EQ(doRe().Label(24).caption(), QStringLiteral("100%"));
  EXPECT_EQ(doRe().Label(23).caption(), QStringLiteral("0%"));
  EXPECT_EQ(counts(), QStringList({"0", "1", "1", "0", "1", "0", "0", "0", "0", "0"}));
  // The number of draws less 10, not held at 0: 1 - 10 = -9.
  EXPECT_EQ(doRe().Scroll->max(), -9);
}

TEST_F(StatisticsWindowsTest, ScrollRanges) {
  QStringList n3;
  // Padded to three digits, since the fields of a record have fixed widths.
  for (int i = 0; i < 200; ++i) n3 << QStringLiteral("%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
  useNumbers3(n3);
  run(true, 101, 200, 0);
  // 100 draws in the range less 10.
  EXPECT_EQ(doRe().Scroll->max(), 90);
  // 200 less 6.
  EXPECT_EQ(past().Scroll->max(), 194);
}

// The first run fills the windows so that there is something to keep. The second result is for the
// other game and has n = 0, so there is nothing to divide by: rates, averages and bars keep their
// old values, while counts, title and the stored series follow the new result.
TEST_F(StatisticsWindowsTest, EmptyRangeChangesOnlyCountsAndTitle) {
  useNumbers3({"111", "112", "113", "456"});
  run(true, 1, 4, 0);
  const QStringList percentsBefore = percents();
  const QStringList averagesBefore = captions(average().Label, 14, 7);
  const QStringList ratesBefore = captions(doRe().Label, 23, 7);
  const double barTop = appearance().Shape(1).top();
  const double reTop = doReNumber().ReShape(1).top(), doHeight = doReNumber().DoShape(1).height();

  appearance().showStatistics(StatisticsPass(p().history, false, 3, 2, 0), 0);
  EXPECT_EQ(counts(), times(10, "0"));
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4のすべての桁の統計"));
  EXPECT_EQ(percents(), percentsBefore);
  EXPECT_EQ(captions(average().Label, 14, 7), averagesBefore);
  EXPECT_EQ(captions(doRe().Label, 23, 7), ratesBefore);
  EXPECT_EQ(appearance().Shape(1).top(), barTop);
  EXPECT_EQ(doReNumber().ReShape(1).top(), reTop);
  EXPECT_EQ(doReNumber().DoShape(1).height(), doHeight);
  EXPECT_TRUE(p().stats.ReSeries.isEmpty());
  EXPECT_TRUE(p().stats.DoSeries.isEmpty());
}

// Rejected ranges leave both the windows and the stored result as they were. The cases are a first
// draw below 1, one beyond the three draws held, empty text, letters and a fraction.
TEST_F(StatisticsWindowsTest, RangeThatDoesNotFitComputesNothing) {
  useNumbers3({"111", "222", "333"});
  run(true, 1, 3, 0);
  const Statistics before = p().stats;
  const QStringList countsBefore = counts();
  const struct {
    const char* first;
    const char* last;
  } cases[] = {{"0", "3"}, {"4", "3"}, {"", "3"}, {"x", "3"}, {"1", ""}, {"1.5", "3"}};
  // ("3".."2" lies in the history and is the empty range, which the pass runs on.)
  for (const auto& c : cases) {
    use().Text(0).setText(QString::fromLatin1(c.first));
    use().Text(1).setText(QString::fromLatin1(c.last));
    appearance().Option_Click(0);
    EXPECT_EQ(counts(), countsBefore) << c.first << ".." << c.last;
    EXPECT_EQ(p().stats.DoSeries, before.DoSeries);
    EXPECT_EQ(p().stats.ReNumberCount, before.ReNumberCount);
  }
}

// The state runs from 1 to 2 with the first request; at 2 further requests are ignored, and at 0
// each one computes.
TEST_F(StatisticsWindowsTest, DuringStartUpOnlyTheFirstRequestComputes) {
  useNumbers3({"111", "222", "333", "444"});
  p().StartupCalcState = 1;
  use().Option(0).setValue(true);  // the game switch asks for the pass twice
  EXPECT_EQ(p().StartupCalcState, 2);
  EXPECT_EQ(p().stats.DoSeries, QStringLiteral("3333"));

  use().Text(0).setText("3");
  // The new first draw is typed in but not used yet: the series still covers four draws.
  appearance().Option_Click(0);
  EXPECT_EQ(p().stats.DoSeries, QStringLiteral("3333"));
  EXPECT_EQ(appearance().Label(21 + 1).caption(), QStringLiteral("3"));

  p().StartupCalcState = 0;
  appearance().Option_Click(0);
  // Now draws 3 and 4 are read, 333 and 444, so no 1 is left to count.
  EXPECT_EQ(p().stats.DoSeries, QStringLiteral("33"));
  EXPECT_EQ(appearance().Label(21 + 1).caption(), QStringLiteral("0"));
}

// Goes through the controls themselves instead of calling Option_Click. The hundreds are the first
// digit of a Numbers 3 number, a 1 in all three draws, hence 3 and 100%.
TEST_F(StatisticsWindowsTest, PlayerChoosesAStatisticsOption) {
  useNumbers3({"123", "145", "167"});
  use().Option(0).setValue(true);
  appearance().Option(2).click();
  EXPECT_EQ(appearance().Label(0).caption(), QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の百の桁の統計"));
  EXPECT_EQ(appearance().Label(21 + 1).caption(), QStringLiteral("3"));
  EXPECT_EQ(appearance().Label(11 + 1).caption(), QStringLiteral("100%"));
}

}  // namespace
