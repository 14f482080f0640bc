#include "support/prediction_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

// Eleven Numbers 3 draws. Digit counts over all of them: 1:10, 2:5, 3:3, 4:3,
// and 2 for each of 0, 5, 6, 7, 8, 9; so the digits rank 1 2 3 4 0 5 6 7 8 9
// (equal counts in digit order), Get3Number gives 123 and KeyDigits "12340".
// The same ranking holds over draws 2 to 11 alone (1:7, 2:5, 3:3, 4:3, 2 each).
const QStringList kEleven{"111", "111", "111", "122", "223", "334", "440", "056", "677", "889", "295"};

// With the last draw 295 and carry-over counts 2:5, 9:3, 5:1 the places rank
// 0, 1, 2: C1 = 2, C2 = 9, C3 = 5. The cells are then
// 123 212 234 223 120 224 923 125 512 523; 512 repeats 125 as a box, so the
// first repair writes K3 K4 K5 = 340 into cell 8 and the next check finds none.
const QStringList kElevenGrid{"123", "212", "234", "223", "120", "224", "923", "125", "340", "523"};

class BoxTest : public PredictionTest {};

TEST_F(BoxTest, WorkedExampleWithoutPreset) {
  useNumbers3History(kEleven);
  choose(true, 1, 11);
  carry({{2, 5}, {9, 3}, {5, 1}});
  YosouBox(p());
  EXPECT_EQ(candidates(), kElevenGrid);
  // Span 10, divisor 90: 123 has 10 + 5 + 3 = 18, 20 %; 212 has 20 (22.2 %) ...
  EXPECT_EQ(percents(), pct({20, 22, 12, 14, 19, 14, 11, 19, 9, 11}));
}

TEST_F(BoxTest, AllDataPresetWeightsTheTenLastDrawsOfNumbers3) {
  useNumbers3History(kEleven);
  choose(true, 1, 11, true);
  carry({{2, 5}, {9, 3}, {5, 1}});
  YosouBox(p());
  EXPECT_EQ(candidates(), kElevenGrid);
  // Draw 1 counts once, draws 2 to 11 four times: 1:31, 2:20, 3:12, 4:12, the others 8.
  EXPECT_EQ(percents(), pct({70, 79, 49, 58, 66, 58, 44, 66, 36, 44}));
}

TEST_F(BoxTest, PresetsSecondPassCoversTheTenDrawsBeforeAHandEditedFirst) {
  useNumbers3History(kEleven);
  choose(true, 8, 11, true);
  carry({{2, 5}, {9, 3}, {5, 1}});
  YosouBox(p());
  EXPECT_EQ(candidates(), kElevenGrid);
  // Only draws 2 to 11, four times each: 1:28, 2:20, 3:12, 4:12, the others 8; divisor 9 x 3.
  // 123: 60 / 27 -> 222 %, 212: 68 -> 252 %, 234: 44 -> 163 %, 223: 52 -> 193 %,
  // 120: 56 -> 207 %, 923: 40 -> 148 %, 340: 32 -> 119 %.
  EXPECT_EQ(percents(), pct({222, 252, 163, 193, 207, 193, 148, 207, 119, 148}));
}

TEST_F(BoxTest, Numbers3RangeShorterThanTenDrawsCountsFourTimesDownToRecordOne) {
  useNumbers3History({"123", "123", "145", "678", "129"});
  choose(true, 1, 5, true);
  carry({{1, 3}, {2, 2}, {9, 1}});
  YosouBox(p());
  // Every draw counts 4: 1:16, 2:12, 3:8, 4 to 9: 4, 0: 0. K "12345", R6 6.
  // Last draw 129 with places ranked 0, 1, 2: C1 1, C2 2, C3 9. No repeats.
  EXPECT_EQ(candidates(), (QStringList{"113", "112", "234", "123", "125", "214", "223", "126", "912", "923"}));
  // Span 4, divisor 36: 113 has 40 (111 %), 112 44 (122 %), 234 24 (67 %), 123 36 (100 %), the 32s 89 %.
  EXPECT_EQ(percents(), pct({111, 122, 67, 100, 89, 89, 89, 89, 89, 67}));
}

TEST_F(BoxTest, Numbers3RepairStopsAfterFourReplacements) {
  // Counts 1:8, 2:7, 3:6, 4:5, 5:4, 6:3, 7:2, 8:1: K "12345", R6 6, R7 7, R8 8;
  // the last draw 555 makes every carry digit 5.
  useNumbers3History({"111", "111", "112", "222", "223", "233", "334", "344", "445", "666", "778", "555"});
  choose(true, 1, 12);
  carry({{5, 1}});
  YosouBox(p());
  // Built: 153 512 234 523 125 254 523 126 512 523. Cell 4 (125 as 512) gets 345,
  // cell 6 (523) gets 235, which repeats 523 again and gets 237, cell 8 (512)
  // gets 238; cell 9 still repeats cell 3 after the fourth replacement.
  EXPECT_EQ(candidates(), (QStringList{"153", "512", "234", "523", "345", "254", "237", "126", "238", "523"}));
  // Span 11, divisor 99.
  EXPECT_EQ(percents(), pct({18, 19, 18, 17, 15, 16, 15, 18, 14, 17}));
}

// Numbers 4: four draws 1234 1234 1256 5678. Counts 1:3, 2:3, 3:2, 4:2, 5:2,
// 6:2, 7:1, 8:1, 0:0, 9:0: ranks 1 2 3 4 5 6 7 8 0 9; K "123456", R7 7, R8 8, R9 0.
// Last draw 5678 with carry counts 5:1, 6:4, 7:3, 8:2: places 1, 2, 3, 0, so
// C1 6, C2 7, C3 8, C4 5. No two cells repeat.
const QStringList kFour{"1234", "1234", "1256", "5678"};
const QStringList kFourGrid{"1256", "1258", "3450", "1240", "1235", "2347", "5675", "5678", "5578", "1267"};

TEST_F(BoxTest, Numbers4CellsWithoutPreset) {
  useNumbers4History(kFour);
  choose(false, 1, 4);
  carry({{5, 1}, {6, 4}, {7, 3}, {8, 2}});
  YosouBox(p());
  EXPECT_EQ(candidates(), kFourGrid);
  // Span 3, divisor 36: 1256 has 10 (28 %), 1258 9 (25 %), 3450 6 (17 %), 5675 7 (19 %) ...
  EXPECT_EQ(percents(), pct({28, 25, 17, 22, 28, 22, 19, 17, 17, 25}));
}

TEST_F(BoxTest, Numbers4CountsEveryDrawOnceUnderThePreset) {
  useNumbers4History(kFour);
  choose(false, 1, 4, true);
  carry({{5, 1}, {6, 4}, {7, 3}, {8, 2}});
  YosouBox(p());
  EXPECT_EQ(candidates(), kFourGrid);
  EXPECT_EQ(percents(), pct({28, 25, 17, 22, 28, 22, 19, 17, 17, 25}));

  // First draw edited to 3: the ten-draw pass still counts draws 1 and 2, once each; divisor 12.
  p().useDataForm().Text(0).setText(QStringLiteral("3"));
  YosouBox(p());
  EXPECT_EQ(candidates(), kFourGrid);
  EXPECT_EQ(percents(), pct({83, 75, 50, 67, 83, 67, 58, 50, 50, 75}));
}

TEST_F(BoxTest, Numbers4RepairEndsAtTheFirstCheckWithNoRepeat) {
  // Every draw 1111: ranks 1 0 2 3 4 5 6 7 8 9, K "102345", R7 6, R8 7, R9 8;
  // every carry digit 1.
  useNumbers4History({"1111", "1111", "1111"});
  choose(false, 1, 3);
  carry({{1, 2}});
  YosouBox(p());
  // Built: 1045 1047 2348 1038 1024 0236 4111 4111 4111 1056. Cell 7 gets
  // K1 K4 K5 K6 = 1345, cell 8 K1 K2 K6 R8 = 1057, and the third check finds none.
  EXPECT_EQ(candidates(), (QStringList{"1045", "1047", "2348", "1038", "1024", "0236", "4111", "1345", "1057", "1056"}));
  // Span 2, divisor 24, the digit 1 counted 12 times.
  EXPECT_EQ(percents(), pct({50, 50, 0, 50, 50, 0, 150, 50, 50, 50}));
}

TEST_F(BoxTest, BackTestLeavesThePercentagesAlone) {
  useNumbers3History(kEleven);
  choose(true, 1, 11);
  carry({{2, 5}, {9, 3}, {5, 1}});
  const QStringList before{"1 %", "2 %", "3 %", "4 %", "5 %", "6 %", "7 %", "8 %", "9 %", "10 %"};
  setPercents(before);
  form().GridTitle().setCaption(QStringLiteral("当選数字の予想(ﾐﾆ)"));
  p().BackTestRunning = 1;
  YosouBox(p());
  EXPECT_EQ(candidates(), kElevenGrid);
  EXPECT_EQ(percents(), before);
  EXPECT_EQ(form().GridTitle().caption(), QStringLiteral("当選数字の予想(ﾐﾆ)"));
}

TEST_F(BoxTest, OneDrawRangeShowsZeroPercent) {
  useNumbers3History(kEleven);
  choose(true, 11, 11);
  carry({{2, 5}, {9, 3}, {5, 1}});
  setPercents(pct({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  YosouBox(p());
  EXPECT_EQ(percents(), pct({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BoxTest, RangeNamingNoRecordWritesNothing) {
  useNumbers3History(kEleven);
  choose(true, 1, 11);
  const QStringList old{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  setCandidates(old);
  auto& u = p().useDataForm();
  struct Case {
    const char* first;
    const char* last;
  };
  for (const Case& c : {Case{"1", ""}, Case{"1", "0"}, Case{"5", "4"}, Case{"", "3"}, Case{"x", "3"}, Case{"0", "3"}}) {
    u.Text(0).setText(QString::fromLatin1(c.first));
    u.Text(1).setText(QString::fromLatin1(c.last));
    YosouBox(p());
    EXPECT_EQ(candidates(), old) << c.first << ".." << c.last;
    EXPECT_EQ(percents(), pct({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  }
}

TEST_F(BoxTest, PresetWeightsOverTheShippedHistory) {
  useShippedHistory();
  const QStringList n3 = publishedWinningNumbers(true);
  ASSERT_EQ(n3.size(), 7054);
  ASSERT_EQ(n3.size(), p().history.DrawCount());
  const int n = int(n3.size());
  choose(true, 1, n, true);
  YosouBox(p());
  // Digit counts read afresh: the ten last draws four times, the others once.
  std::array<std::int64_t, 10> count{};
  for (int i = 0; i < n; ++i)
    for (QChar c : n3[i]) count[c.unicode() - u'0'] += i >= n - 10 ? 4 : 1;
  std::array<int, 10> rank;
  std::iota(rank.begin(), rank.end(), 0);
  std::stable_sort(rank.begin(), rank.end(), [&](int a, int b) { return count[a] > count[b]; });
  // Cell 2 is K2 K3 K4, the digits of ranks 2 to 4.
  EXPECT_EQ(form().GridCandidate(2).caption(), QString::number(rank[1]) + QString::number(rank[2]) + QString::number(rank[3]));
  for (int i = 0; i < 10; ++i) {
    const QString c = form().GridCandidate(i).caption();
    ASSERT_EQ(c.size(), 3);
    std::int64_t sum = 0;
    for (QChar d : c) sum += count[d.unicode() - u'0'];
    const float value = float(sum) / float(9 * (n - 1)) * 100.0f;
    EXPECT_EQ(form().GridPercent(i).caption(), QString::number(std::int64_t(std::floor(double(value) + 0.5))) + QStringLiteral(" %"))
        << c.toStdString();
  }
}

}  // namespace
