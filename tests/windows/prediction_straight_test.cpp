#include "support/prediction_fixture.h"

namespace {

class StraightTest : public PredictionTest {};

// Place counts over 147 147 148 258 369: hundreds 1:3, 2:1, 3:1; tens 4:3,
// 5:1, 6:1; units 7:2, 8:2, 9:1. RankNumber 1 to 5: 147, 258, 369, 000, 411.
// Last draw 369 with carry-over counts 3:1, 6:7, 9:4: the places rank 1, 2, 0,
// so CarryDigit 1 = 6, 2 = 9, 3 = 3; rank 4 names no place and takes rank 1's, 6.
// Place ranks of 147 (counts 3, 3, 2): places 0, 1, 2; of 258 (1, 1, 2): 2, 0, 1.
const QStringList kFive{"147", "147", "148", "258", "369"};

TEST_F(StraightTest, Numbers3CellsFromRankNumbersAndCarryDigits) {
  useNumbers3History(kFive);
  choose(true, 1, 5);
  carry({{3, 1}, {6, 7}, {9, 4}});
  YosouStraight(p());
  // 2: 147 units <- 6; 3: units <- 9; 4: 258 units <- 6; 5: 147 hundreds <- 3;
  // 6: 258 hundreds <- 9; 7: 258 units <- 3; 8: 147 hundreds <- 6; 9: 258 tens <- 6.
  EXPECT_EQ(candidates(), (QStringList{"147", "258", "146", "149", "256", "347", "958", "253", "647", "268"}));
  // Span 4, divisor 12: 147 has 3 + 3 + 2 = 8 (67 %), 258 4 (33 %), 146 6 (50 %) ...
  EXPECT_EQ(percents(), pct({67, 33, 50, 58, 17, 50, 25, 17, 42, 33}));
}

TEST_F(StraightTest, Numbers3RepairWritesRankNumbersThreeToFiveThenStops) {
  // Every draw 000: RankNumber k is kkk shifted: 000, 111, 222, 333, 444; every
  // carry digit 0; the place ranks of both bases are 0, 1, 2.
  useNumbers3History({"000", "000", "000", "000"});
  choose(true, 1, 4);
  carry({{0, 3}});
  YosouStraight(p());
  // Built: 000 111 000 000 011 000 101 011 000 110. Cells 2, 3 and 5 get 222,
  // 333 and 444; 011 and 000 stay twice after the third pass.
  EXPECT_EQ(candidates(), (QStringList{"000", "111", "222", "333", "011", "444", "101", "011", "000", "110"}));
  // Span 3, divisor 9: 000 has 12 (133 %), 011 and 101 and 110 have 4 (44 %).
  EXPECT_EQ(percents(), pct({133, 0, 0, 0, 44, 0, 44, 44, 133, 44}));
}

// Numbers 4 over 1234 1234 5678: R = 1234. Last draw 5678 with carry-over
// counts 5:2, 6:9, 7:0, 8:4: places 1, 3, 0: CarryDigit 1 = 6, 2 = 8, 3 = 5.
TEST_F(StraightTest, Numbers4CellsBuiltOnRankNumberOne) {
  useNumbers4History({"1234", "1234", "5678"});
  choose(false, 1, 3);
  carry({{5, 2}, {6, 9}, {7, 0}, {8, 4}});
  YosouStraight(p());
  EXPECT_EQ(candidates(),
            (QStringList{"1234", "1236", "1264", "1634", "6234", "1238", "1284", "1834", "8234", "1268"}));
  // Span 2, divisor 8: 1634 has 7, 87.5 rounded away from zero to 88; 1268 has 5 -> 63.
  EXPECT_EQ(percents(), pct({100, 75, 75, 88, 75, 88, 75, 75, 75, 63}));
}

TEST_F(StraightTest, Numbers4RepairRunsFourPassesAndLeavesTheRest) {
  // 1111 1111 1345: R = 1111; last draw 1345 with carry-over counts 1:4, 3:3,
  // 4:2, 5:1: CarryDigit 1 = 1, 2 = 3, 3 = 4.
  useNumbers4History({"1111", "1111", "1345"});
  choose(false, 1, 3);
  carry({{1, 4}, {3, 3}, {4, 2}, {5, 1}});
  YosouStraight(p());
  // Built: 1111 1111 1111 1111 1111 1113 1131 1311 3111 1113. The passes write
  // 1114, 1141, 1411, 4111 into cells 1 to 4; cell 9 still equals cell 5.
  EXPECT_EQ(candidates(),
            (QStringList{"1111", "1114", "1141", "1411", "4111", "1113", "1131", "1311", "3111", "1113"}));
  // Span 2, divisor 8: place counts 1:3 | 1:2, 3:1 | 1:2, 4:1 | 1:2, 5:1.
  EXPECT_EQ(percents(), pct({113, 88, 100, 88, 75, 88, 88, 100, 75, 88}));
}

TEST_F(StraightTest, CarryDigitsComeFromTheLastDrawAlsoForOneDraw) {
  useNumbers3History(kFive);
  choose(true, 5, 5);
  carry({{3, 1}, {6, 7}, {9, 4}});
  setPercents(pct({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  YosouStraight(p());
  // Only 369 is counted: RankNumber 1 = 369, 2 = 000 (ties in digit order),
  // 3 = 111, 4 = 222, 5 = 333. Place ranks of 369: 0, 1, 2; of 000 (all 0): 0, 1, 2.
  // Cells: 369 000 366 369 600 369 090 300 669 006; cell 3 repeats cell 0 and
  // gets 111, then cell 5 gets 222, and the third pass finds none.
  EXPECT_EQ(candidates(), (QStringList{"369", "000", "366", "111", "600", "222", "090", "300", "669", "006"}));
  EXPECT_EQ(percents(), pct({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StraightTest, BackTestChangesCandidatesButNotPercentagesNorTitle) {
  useNumbers3History(kFive);
  choose(true, 1, 5);
  carry({{3, 1}, {6, 7}, {9, 4}});
  const QStringList before = pct({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  setPercents(before);
  setCandidates({"*12", "*34", "*56", "*78", "*90", "*13", "*24", "*35", "*46", "*57"});
  p().BackTestRunning = 1;
  YosouStraight(p());
  EXPECT_EQ(candidates(), (QStringList{"147", "258", "146", "149", "256", "347", "958", "253", "647", "268"}));
  EXPECT_EQ(percents(), before);
  EXPECT_EQ(form().GridTitle().caption(), QStringLiteral("当選数字の予想"));
}

TEST_F(StraightTest, RangeNamingNoRecordsWritesNothing) {
  useNumbers3History(kFive);
  choose(true, 1, 5);
  const QStringList old{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  setCandidates(old);
  for (auto [first, last] : {std::pair{"", "5"}, std::pair{"4", "2"}, std::pair{"1", ""}, std::pair{"-1", "3"}}) {
    p().useDataForm().Text(0).setText(QString::fromLatin1(first));
    p().useDataForm().Text(1).setText(QString::fromLatin1(last));
    YosouStraight(p());
    EXPECT_EQ(candidates(), old) << first << ".." << last;
  }
}

TEST_F(StraightTest, ReadsTheCarryCountsAsTheStatisticsLeftThem) {
  useNumbers3History(kFive);
  choose(true, 1, 5);
  // Other counts for the same last draw 369: 3:9, 6:1, 9:5 rank the places 0, 2, 1,
  // so CarryDigit 1 = 3, 2 = 9, 3 = 6, and rank 4 again takes rank 1's, 3.
  carry({{3, 9}, {6, 1}, {9, 5}});
  YosouStraight(p());
  // 2: 147 units <- 3; 3: units <- 9; 4: 258 units <- 3; 5: hundreds <- 6;
  // 6: 258 hundreds <- 9; 7: 258 units <- 6; 8: 147 hundreds <- 3; 9: 258 tens <- 3.
  EXPECT_EQ(candidates(), (QStringList{"147", "258", "143", "149", "253", "647", "958", "256", "347", "238"}));
}

}  // namespace
