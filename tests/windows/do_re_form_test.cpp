/*
 * Checks the graph window that draws two series over the chosen draws, ten points at a time:
 * same-digit values on DoLine, and digits carried over from the draw before on ReLine. A test
 * writes a small history, chooses game and range as the player would, then reads line ends and
 * captions back from the window. Nine segments join the ten points, so an inner point is the end
 * of one segment and the start of the next, and the tests look at both.
 */
#include "support/statistics_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::drawLine;

class DoReFormTest : public StatisticsTest {
 protected:
  // Numbers 4 draws with same-digit values 4 3 1 2 0 0 0 0 0 2 and carry-over
  // counts (0) 3 3 3 2 0 4 0 4 2, worked out by hand from the numbers.
  const QStringList kTen = {"8888", "8885", "5889", "8858", "5685", "1234", "1234", "5678", "5678", "5566"};

  std::vector<double> ends(forms::ControlArray<forms::Line>& lines, bool first) {
    std::vector<double> v;
    for (int k = 0; k < 9; ++k) v.push_back(first ? lines(k).y1() : lines(k).y2());
    return v;
  }
  // Point i at y (5 - s) x 180: segment k runs from point k to point k + 1.
  static std::vector<double> y1Of(const std::vector<int>& s) {
    std::vector<double> v;
    // The y axis grows downwards: value 4 gives (5 - 4) x 180 = 180 and value 0 gives 900.
    for (int k = 0; k < 9; ++k) v.push_back((5 - s[k]) * 180.0);
    return v;
  }
  static std::vector<double> y2Of(const std::vector<int>& s) {
    std::vector<double> v;
    // At k = 8 this reads s[9], so s needs ten values.
    for (int k = 0; k < 9; ++k) v.push_back((5 - s[k + 1]) * 180.0);
    return v;
  }
  QStringList xCaptions() { return captions(doRe().Label, 6, 10); }
};

TEST_F(DoReFormTest, BothLinesFollowTheSeries) {
  useNumbers4(kTen);
  choose(false, 1, 10);
  // The place of the digits matters here: 8885 gives 3 but 8858 gives 2, and 5685 gives 0 although
  // it has two 5s.
  ASSERT_EQ(p().stats.DoSeries, QStringLiteral("4312000002"));
  // A repeated digit counts as often as both draws have it: 5889 shares 8, 8 and 5 with 8885
  // before it, which makes 3.
  ASSERT_EQ(p().stats.ReSeries, QStringLiteral("0333204042"));
  const std::vector<int> same = {4, 3, 1, 2, 0, 0, 0, 0, 0, 2};
  const std::vector<int> carried = {0, 3, 3, 3, 2, 0, 4, 0, 4, 2};
  EXPECT_EQ(ends(doRe().DoLine, true), y1Of(same));
  EXPECT_EQ(ends(doRe().DoLine, false), y2Of(same));
  EXPECT_EQ(ends(doRe().ReLine, true), y1Of(carried));
  EXPECT_EQ(ends(doRe().ReLine, false), y2Of(carried));
  // "4" on the top grid line, "0" on the bottom one; 3 then 1 runs from 360 down to 720.
  EXPECT_EQ(doRe().DoLine(0).y1(), 180);
  EXPECT_EQ(doRe().DoLine(4).y2(), 900);
  EXPECT_EQ(doRe().DoLine(1).y1(), 360);
  EXPECT_EQ(doRe().DoLine(1).y2(), 720);
  // The last segment takes its end from point 9; x positions stay as designed.
  EXPECT_EQ(doRe().DoLine(8).y2(), 540);
  EXPECT_EQ(doRe().ReLine(8).y2(), 540);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(doRe().DoLine(k).x1(), 360 + 360 * k);
    EXPECT_EQ(doRe().DoLine(k).x2(), 720 + 360 * k);
  }
  EXPECT_EQ(xCaptions(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST_F(DoReFormTest, CaptionsAreTheDrawNumbersOfTheRange) {
  // Range 101 to 200 of a 200-draw history whose draw numbers start at 501.
  QStringList lines;
  for (int r = 0; r < 200; ++r) lines << drawLine(501 + r, "1234", "123");
  useLines(lines);
  choose(true, 101, 200);
  // The range has 100 draws and the window shows ten, which leaves 90 steps.
  EXPECT_EQ(doRe().Scroll->max(), 90);
  EXPECT_EQ(doRe().Scroll->value(), 0);
  EXPECT_EQ(xCaptions(), QStringList({"601", "602", "603", "604", "605", "606", "607", "608", "609", "610"}));

  doRe().Scroll->setValue(90);
  // Position 90 starts at the 91st draw of the range, record 191, whose number is 501 + 190 = 691.
  EXPECT_EQ(doRe().Label(6).caption(), QStringLiteral("691"));
  EXPECT_EQ(doRe().Label(15).caption(), QStringLiteral("700"));
}

TEST_F(DoReFormTest, DrawNumbersLoseTheirLeadingZeros) {
  // drawLine pads these to 0007, 0012 and 0305 in the data file.
  useLines({drawLine(7, "1234", "123"), drawLine(12, "1234", "123"), drawLine(305, "1234", "123")});
  use().GameOption(true).setValue(true);
  EXPECT_EQ(captions(doRe().Label, 6, 3), QStringList({"7", "12", "305"}));
}

TEST_F(DoReFormTest, ScrollingMovesTheWindowOfTenPoints) {
  // The two extra draws move kTen to records 3 to 12, so scroll position 2 shows the same ten
  // points as before.
  useNumbers4(QStringList{"1111", "2222"} + kTen);
  choose(false, 1, 12);
  EXPECT_EQ(doRe().Scroll->max(), 2);
  doRe().Scroll->setValue(2);
  EXPECT_EQ(ends(doRe().DoLine, true), y1Of({4, 3, 1, 2, 0, 0, 0, 0, 0, 2}));
  // 8888 after 2222 carries nothing.
  EXPECT_EQ(ends(doRe().ReLine, true), y1Of({0, 3, 3, 3, 2, 0, 4, 0, 4, 2}));
  EXPECT_EQ(xCaptions(), QStringList({"3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

TEST_F(DoReFormTest, PointsWithoutAValueKeepTheirPlaceAndLoseTheirCaption) {
  useNumbers4(kTen);
  choose(false, 1, 10);
  // Kept from the full range, to show below which line ends the shorter range leaves alone.
  const auto doY2 = ends(doRe().DoLine, false);
  const auto reY1 = ends(doRe().ReLine, true);

  // Four draws 5..8 (0 0 0 0 and 2 0 4 0, the first forced to 0): points 4..9 have no value.
  choose(false, 5, 8);
  // Four draws less ten points make -6, and the value still stays at 0.
  EXPECT_EQ(doRe().Scroll->max(), -6);
  EXPECT_EQ(doRe().Scroll->value(), 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(doRe().DoLine(k).y1(), 900) << k;
  EXPECT_EQ(doRe().ReLine(1).y1(), 900);
  EXPECT_EQ(doRe().ReLine(2).y1(), 180);
  EXPECT_EQ(doRe().ReLine(2).y2(), 900);
  // Segment 3 ends at point 4, which has no value now.
  EXPECT_EQ(doRe().DoLine(3).y2(), doY2[3]);
  // The old carry-over values at points 4 to 8 were 2 0 4 0 4, so points wrongly redrawn as 0
  // would show up here.
  for (int k = 4; k < 9; ++k) {
    EXPECT_EQ(doRe().DoLine(k).y2(), doY2[k]) << k;
    EXPECT_EQ(doRe().ReLine(k).y1(), reY1[k]) << k;
  }
  EXPECT_EQ(xCaptions(), QStringList({"5", "6", "7", "8", "", "", "", "", "", ""}));
}

TEST_F(DoReFormTest, RangeThatDoesNotFitLeavesTheGraph) {
  useNumbers4(kTen);
  choose(false, 1, 10);
  const auto before = ends(doRe().DoLine, true);
  // Records count from 1, so 0 is outside the history. The box is changed without Enter and the
  // scroll handler called directly, so the handler itself meets the bad range.
  use().Text(0).setText("0");
  doRe().Scroll_Change();
  EXPECT_EQ(ends(doRe().DoLine, true), before);
  EXPECT_EQ(doRe().Label(6).caption(), QStringLiteral("1"));
}

TEST_F(DoReFormTest, DesignedGraph) {
  auto& f = doRe();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("同一性＆連続性"));
  EXPECT_EQ(f.Line(0).x1(), 360);
  EXPECT_EQ(f.Line(0).y1(), 120);
  EXPECT_EQ(f.Line(0).y2(), 900);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(f.Line(i).y1(), 180 * i);
    EXPECT_EQ(f.Line(i).x2(), 3720);
  }
  // These start at the x of points 1 to 8, 720 to 3240. Line(0) covers point 0 and Line1 point 9,
  // at 360 + 360 x 9 = 3600.
  for (int i = 6; i <= 13; ++i) EXPECT_EQ(f.Line(i).x1(), 720 + 360 * (i - 6));
  EXPECT_EQ(f.Line1->x1(), 3600);
  EXPECT_EQ(captions(f.Label, 0, 5), QStringList({"4", "3", "2", "1", "0"}));
  EXPECT_EQ(f.Scroll->left(), 240);
  EXPECT_EQ(f.Scroll->top(), 1200);
  EXPECT_EQ(f.Scroll->width(), 3495);
  EXPECT_EQ(f.DoLine(0).borderColor(), forms::colors::Red);
  EXPECT_EQ(f.ReLine(0).borderColor(), forms::colors::Blue);
}

}  // namespace
