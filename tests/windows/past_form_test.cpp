/*
 * Checks the page of past winning numbers: a heading row, six rows of seven labels and a vertical
 * scroll bar. The content tests write a history first, then select the game, and read the labels
 * back as captions. The draw records hold the numbers and prizes of both games, so the same
 * history gives different rows for Numbers 3 and Numbers 4.
 */
#include "support/statistics_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::drawLine;

class PastFormTest : public StatisticsTest {
 protected:
  // Labels 0 to 6 are the headings, so row 0 is labels 7 to 13 and row 5 ends at label 48.
  QStringList row(int a) { return captions(past().Label, 7 * a + 7, 7); }
  void history() {
    // After the two numbers come four Numbers 4 amounts, then five for Numbers 3; a 0 has to
    // appear as an empty caption.
    useLines({drawLine(12, "0123", "007", 1234567, 98700, 617200, 0, 123456, 0, 61700, 9800, 9000),
              drawLine(13, "9999", "999", 0, 0, 0, 0, 0, 0, 0, 0, 0),
              drawLine(305, "4500", "450", 1000, 100, 999, 99, 1000, 999, 1001, 100, 10)});
  }
};

TEST_F(PastFormTest, Numbers3Row) {
  history();
  use().GameOption(true).setValue(true);
  EXPECT_EQ(row(0), QStringList({"第 12 回", "007", "123,456", "", "61,700", "9,800", "9,000"}));
  EXPECT_EQ(row(1), QStringList({"第 13 回", "999", "", "", "", "", ""}));
  EXPECT_EQ(row(2), QStringList({"第 305 回", "450", "1,000", "999", "1,001", "100", "10"}));
}

TEST_F(PastFormTest, Numbers4RowHasNoMini) {
  history();
  use().GameOption(false).setValue(true);
  EXPECT_EQ(row(0), QStringList({"第 12 回", "0123", "1,234,567", "98,700", "617,200", "", ""}));
  EXPECT_EQ(row(2), QStringList({"第 305 回", "4500", "1,000", "100", "999", "99", ""}));
}

TEST_F(PastFormTest, RowsPastTheEndOfTheHistory) {
  history();
  use().GameOption(true).setValue(true);
  for (int a = 3; a < 6; ++a) EXPECT_EQ(row(a), QStringList({"第  回", "", "", "", "", "", ""})) << a;
  // The maximum is draws less the six visible rows, not clamped at zero: 3 - 6 = -3.
  EXPECT_EQ(past().Scroll->max(), -3);
}

TEST_F(PastFormTest, PageShowsTheWholeHistoryWhateverTheRange) {
  QStringList lines;
  // The Numbers 3 number repeats the draw number, 20 as "020", so a caption tells which record its
  // row shows.
  for (int i = 1; i <= 20; ++i) lines << drawLine(i, "1234", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
  useLines(lines);
  choose(true, 11, 20);
  EXPECT_EQ(past().Scroll->value(), 0);
  EXPECT_EQ(past().Label(7).caption(), QStringLiteral("第 1 回"));
  EXPECT_EQ(past().Label(8).caption(), QStringLiteral("001"));
  EXPECT_EQ(past().Scroll->max(), 14);

  // The scroll value counts the draws skipped, so 14 puts draw 15 on top and draw 20 in the last
  // row.
  past().Scroll->setValue(14);
  EXPECT_EQ(row(0)[0], QStringLiteral("第 15 回"));
  EXPECT_EQ(row(5)[0], QStringLiteral("第 20 回"));
  EXPECT_EQ(row(5)[1], QStringLiteral("020"));
}

TEST_F(PastFormTest, GameIsReadAtEveryRepaint) {
  history();
  use().GameOption(true).setValue(true);
  use().GameOption(false).setValue(true);
  EXPECT_EQ(row(0)[1], QStringLiteral("0123"));
  // The captions were just read as Numbers 4; they must follow the switch back.
  use().GameOption(true).setValue(true);
  EXPECT_EQ(row(0)[1], QStringLiteral("007"));
  EXPECT_EQ(row(0)[6], QStringLiteral("9,000"));
}

TEST_F(PastFormTest, DesignedColumns) {
  auto& f = past();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("過去の当選番号＆金額の一覧"));
  EXPECT_EQ(captions(f.Label, 0, 7),
            QStringList({"回数", "当選番号", "ｽﾄﾚｰﾄ", "ﾎﾞｯｸｽ", "ｾｯﾄ(ｽﾄﾚｰﾄ)", "ｾｯﾄ(ﾎﾞｯｸｽ)", "ﾐﾆ"}));
  const double lefts[7] = {130, 1090, 1930, 2890, 3730, 4690, 5650};
  for (int a = 0; a < 6; ++a)
    for (int c = 0; c < 7; ++c) {
      EXPECT_EQ(f.Label(7 * a + 7 + c).left(), lefts[c]);
      EXPECT_EQ(f.Label(7 * a + 7 + c).top(), 360 + 240 * a);
    }
  EXPECT_EQ(f.Scroll->orientation(), forms::ScrollBar::Orientation::Vertical);
}

}  // namespace
