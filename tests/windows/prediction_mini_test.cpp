#include "support/prediction_fixture.h"

namespace {

class MiniTest : public PredictionTest {};

TEST_F(MiniTest, TwoDrawsSharingTensAndOnes) {
  // Tens 2:2, ones 3:2: T 2, 0, 1 and O 3, 0, 1. No carry-over counts: place 0,
  // so cell 4 holds the hundreds digit 9 of the last draw and O2.
  useNumbers3History({"123", "923"});
  choose(true, 1, 2);
  carry({});
  YosouMini(p());
  // Built: *23 *20 *00 *11 *90 *00 *31 *02 *01 *12. Cell 5 repeats cell 2 and
  // gets T2 O3 = *01, which cell 8 then repeats: it gets T1 O3 = *21.
  EXPECT_EQ(candidates(), (QStringList{"*23", "*20", "*00", "*11", "*90", "*01", "*31", "*02", "*21", "*12"}));
  // Span 1, divisor 2: both digits 200 %, one of them 100 %.
  EXPECT_EQ(percents(), pct({200, 100, 0, 0, 0, 0, 0, 0, 100, 0}));
}

TEST_F(MiniTest, TenDrawsSharingTensAndOnes) {
  // Tens 4:10, ones 5:10: T 4, 0, 1 and O 5, 0, 1. Carry-over place 1 (the tens):
  // cell 4 holds the last draw's tens digit 4 and O1, a repeat of cell 0.
  useNumbers3History({"045", "145", "245", "345", "445", "545", "645", "745", "845", "745"});
  choose(true, 1, 10);
  carry({{7, 0}, {4, 5}, {5, 1}});
  YosouMini(p());
  // Built: *45 *40 *00 *11 *45 *00 *51 *04 *01 *14. Cell 4 gets *01, cell 5 *41,
  // cell 8 (now a repeat of cell 4) *50, and the fourth check finds none.
  EXPECT_EQ(candidates(), (QStringList{"*45", "*40", "*00", "*11", "*01", "*41", "*51", "*04", "*50", "*14"}));
  // Span 9, divisor 18: (10 + 10) / 18 -> 111 %, one digit 10 / 18 -> 56 %.
  EXPECT_EQ(percents(), pct({111, 56, 0, 0, 0, 56, 0, 0, 0, 0}));
}

TEST_F(MiniTest, CellFourFollowsTheCarryOverPlace) {
  // Draws 100 211 322 583: tens 0:1, 1:1, 2:1, 8:1; ones 0:1, 1:1, 2:1, 3:1.
  // T 0, 1, 2 and O 0, 1, 2 (equal counts in digit order).
  useNumbers3History({"100", "211", "322", "583"});
  struct Case {
    std::initializer_list<std::pair<int, int>> counts;
    const char* cell4;
  };
  const Case cases[] = {
      {{{5, 3}, {8, 1}, {3, 2}}, "*51"},  // place 0: the hundreds digit 5 and O2
      {{{5, 1}, {8, 3}, {3, 2}}, "*80"},  // place 1: the tens digit 8 and O1
      {{{5, 1}, {8, 2}, {3, 3}}, "*12"},  // place 2: T2 and O3, no digit of the last draw
  };
  choose(true, 1, 4);
  for (const auto& c : cases) {
    carry(c.counts);
    YosouMini(p());
    EXPECT_EQ(form().GridCandidate(4).caption(), QString::fromLatin1(c.cell4));
  }
}

TEST_F(MiniTest, RepairStopsAfterFourReplacements) {
  useNumbers3History({"100", "211", "322", "583"});
  choose(true, 1, 4);
  carry({{5, 3}, {8, 1}, {3, 2}});
  YosouMini(p());
  // Built: *00 *01 *11 *22 *51 *11 *02 *10 *12 *20. Cell 5 gets *12, then cell 8
  // (*12) *02, (*02) *01, (*01) *22, which still repeats cell 3.
  EXPECT_EQ(candidates(), (QStringList{"*00", "*01", "*11", "*22", "*51", "*12", "*02", "*10", "*22", "*20"}));
  // Span 3, divisor 6: two counted digits 33 %, one 17 %.
  EXPECT_EQ(percents(), pct({33, 33, 33, 33, 17, 33, 33, 33, 33, 33}));
}

TEST_F(MiniTest, EveryCandidateIsAStarAndTwoDigits) {
  useNumbers3History({"100", "211", "322", "583", "907", "907", "123"});
  choose(true, 2, 7);
  carry({{1, 2}, {2, 1}, {3, 5}});
  YosouMini(p());
  for (const QString& c : candidates()) {
    ASSERT_EQ(c.size(), 3) << c.toStdString();
    EXPECT_EQ(c[0], QLatin1Char('*'));
    EXPECT_TRUE(c[1].isDigit() && c[2].isDigit()) << c.toStdString();
  }
}

TEST_F(MiniTest, CountsTheNumbers3DigitsWhateverTheGame) {
  useHistory({"123", "923"}, {"5555", "6666"});
  choose(false, 1, 2);
  carry({});
  YosouMini(p());
  EXPECT_EQ(candidates(), (QStringList{"*23", "*20", "*00", "*11", "*90", "*01", "*31", "*02", "*21", "*12"}));
}

TEST_F(MiniTest, BackTestKeepsThePercentagesAndTheTitle) {
  useNumbers3History({"123", "923"});
  choose(true, 1, 2);
  carry({});
  form().grid().setGridTitle(QStringLiteral("当選数字の予想(ｽﾄﾚｰﾄ)"));
  const QStringList before = pct({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  setPercents(before);
  p().BackTestRunning = 1;
  YosouMini(p());
  EXPECT_EQ(candidates(), (QStringList{"*23", "*20", "*00", "*11", "*90", "*01", "*31", "*02", "*21", "*12"}));
  EXPECT_EQ(percents(), before);
  EXPECT_EQ(form().GridTitle().caption(), QStringLiteral("当選数字の予想(ｽﾄﾚｰﾄ)"));
}

TEST_F(MiniTest, OneDrawAndEmptyRanges) {
  useNumbers3History({"123", "923"});
  choose(true, 2, 2);
  carry({});
  setPercents(pct({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
  YosouMini(p());
  EXPECT_EQ(percents(), pct({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  const QStringList grid = candidates();
  p().useDataForm().Text(0).setText(QStringLiteral("2"));
  p().useDataForm().Text(1).setText(QStringLiteral("1"));
  YosouMini(p());
  EXPECT_EQ(candidates(), grid);
}

}  // namespace
