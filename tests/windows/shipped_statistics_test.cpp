// The statistics on the shipped history, checked against a second reading of
// the draws straight from the result tables the data file was made from.

#include "support/statistics_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of a result table. The digits stay in drawn order, so position matters where neighbours
// are compared. The prizes keep the column order, and prizes[0] is what the tests use as the
// straight prize.
struct Draw {
  int drawNo = 0;
  std::vector<int> digits;
  std::vector<std::int64_t> prizes;
};

// One game's table: draw_no, draw_date, winning_number, the digits, the prizes.
std::vector<Draw> readResults(bool numbers3) {
  const int places = numbers3 ? 3 : 4;
  std::vector<Draw> draws;
  for (const QStringList& cells : testing_support::resultsTable(numbers3)) {
    // A row too short to hold every digit is dropped, which keeps cells[3 + i] in range. A dropped
    // row also shifts the later indexes, and the size checks in SetUp would catch that.
    if (cells.size() < 3 + places) continue;
    Draw d;
    d.drawNo = cells[0].toInt();
    for (int i = 0; i < places; ++i) d.digits.push_back(cells[3 + i].toInt());
    for (qsizetype i = 3 + places; i < cells.size(); ++i) d.prizes.push_back(cells[i].toLongLong());
    draws.push_back(d);
  }
  return draws;
}

// Each digit is used as an index, so it must lie in 0 to 9.
std::array<int, 10> histogram(const std::vector<int>& digits) {
  std::array<int, 10> h{};
  for (int d : digits) ++h[d];
  return h;
}

// The carried digits of a draw: the common part of the two numbers' digit multisets.
std::array<int, 10> common(const Draw& before, const Draw& now) {
  const auto a = histogram(before.digits), b = histogram(now.digits);
  std::array<int, 10> c{};
  // The smaller count wins, so repeats pair off one to one: 1123 against 1145 gives c[1] = 2 and
  // nothing for the other digits.
  for (int d = 0; d < 10; ++d) c[d] = std::min(a[d], b[d]);
  return c;
}

class ShippedStatisticsTest : public StatisticsTest {
 protected:
  void SetUp() override {
    n3 = readResults(true);
    n4 = readResults(false);
    // The tests use row r as draw r + 1, so the exact count matters. A failed ASSERT here keeps
    // the test body from running and indexing past the end.
    ASSERT_EQ(n3.size(), 7054u);
    ASSERT_EQ(n4.size(), 7054u);
    h.copyShippedDataFile();
    h.loadHistory();
    ASSERT_EQ(p().history.DrawCount(), 7054);
  }
  std::vector<Draw> n3, n4;
};

TEST_F(ShippedStatisticsTest, Numbers3LastHundredDraws) {
  use().Option(0).setValue(true);
  use().PresetOption(0).setValue(true);
  ASSERT_EQ(use().Text(0).text(), QStringLiteral("6955"));

  std::array<int, 10> seen{};
  std::array<int, 10> carried{}, grouped{};
  int carrying = 0, repeating = 0;
  std::int64_t straight = 0;
  for (int r = 6954; r < 7054; ++r) {
    const Draw& d = n3[r];
    const auto here = histogram(d.digits);
    for (int x = 0; x < 10; ++x) {
      seen[x] += here[x];
      // A triple counts once here but three times in seen: 777 adds 1 to grouped[7] and 3 to
      // seen[7].
      if (here[x] >= 2) ++grouped[x];
    }
    const auto c = common(n3[r - 1], d);
    int pairs = 0;
    for (int x = 0; x < 10; ++x) {
      // For r = 6954 this compares with draw 6954, which lies before the range. The digit counts
      // include that pair, while carrying below leaves it out.
      carried[x] += c[x];
      pairs += c[x];
    }
    // The first draw of the range is rated as carrying nothing.
    if (r > 6954 && pairs > 0) ++carrying;
    if (std::any_of(here.begin(), here.end(), [](int k) { return k >= 2; })) ++repeating;
    straight += d.prizes[0];
  }
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(appearance().Label(21 + x).caption(), QString::number(seen[x])) << x;
    // A hundred draws of three digits make 300, so seen * 100 / 300 is seen / 3, cut to a whole
    // number: 31 gives 10%.
    EXPECT_EQ(appearance().Label(11 + x).caption(), QString::number(seen[x] / 3) + "%") << x;
    EXPECT_EQ(p().stats.ReNumberCount[x], carried[x]) << x;
    EXPECT_EQ(p().stats.DoNumberCount[x], grouped[x]) << x;
  }
  EXPECT_EQ(doRe().Label(23).caption(), QString::number(carrying) + "%");
  EXPECT_EQ(doRe().Label(29).caption(), QString::number(repeating) + "%");
  EXPECT_EQ(QString(average().Label(15).caption()).remove(QLatin1Char(',')), QString::number(straight / 100));
  EXPECT_EQ(p().stats.DoSeries.size(), 100);
}

TEST_F(ShippedStatisticsTest, Numbers4WholeHistory) {
  use().Option(1).setValue(true);
  // 6,747,765,500 yen of straight prizes over 7054 draws: 956,587.1 on average.
  EXPECT_EQ(average().Label(15).caption(), QStringLiteral("956,587"));
  EXPECT_EQ(average().Label(19).caption(), QString());

  std::array<std::int64_t, 4> sums{};
  int neighbours = 0;
  for (const Draw& d : n4) {
    for (int k = 0; k < 4; ++k) sums[k] += d.prizes[k];
    // Only equal digits side by side count, and the break counts a draw once: 1123 and 1111 add
    // one each, 1213 adds none.
    for (int i = 0; i < 3; ++i)
      if (d.digits[i] == d.digits[i + 1]) {
        ++neighbours;
        break;
      }
  }
  const std::int64_t total = sums[0] + sums[1] + sums[2] + sums[3];
  EXPECT_EQ(QString(average().Label(14).caption()).remove(QLatin1Char(',')),
            QString::number(std::int64_t(std::floor(double(total) / (4.0 * 7054)))));
  EXPECT_EQ(doRe().Label(29).caption(), QString::number(std::llround(neighbours * 100.0 / 7054)) + "%");
  EXPECT_EQ(doRe().Scroll->max(), 7044);
  EXPECT_EQ(past().Scroll->max(), 7048);
}

TEST_F(ShippedStatisticsTest, LastPageAndLastGraphPoints) {
  use().Option(1).setValue(true);
  past().Scroll->setValue(7048);
  EXPECT_EQ(captions(past().Label, 7 * 5 + 7, 7),
            QStringList({"第 7054 回", "9577", "2,128,400", "177,300", "1,152,800", "88,600", ""}));
  use().Option(0).setValue(true);
  EXPECT_EQ(captions(past().Label, 7 * 5 + 7, 7),
            QStringList({"第 7054 回", "286", "100,100", "16,600", "58,300", "8,300", "10,000"}));

  use().PresetOption(2).setValue(true);  // the last 20 draws
  // The range starts at draw 7035, so scrolling by 10 puts 7045 in the first of the ten labels and
  // 7054 in the last.
  doRe().Scroll->setValue(10);
  EXPECT_EQ(doRe().Label(15).caption(), QStringLiteral("7054"));
  EXPECT_EQ(doRe().Label(6).caption(), QStringLiteral("7045"));
  // 286 after 7053's number: its y is (5 - carried) x 180.
  const auto c = common(n3[7052], n3[7053]);
  int pairs = 0;
  for (int k : c) pairs += k;
  EXPECT_EQ(doRe().ReLine(8).y2(), (5 - pairs) * 180.0);
}

}  // namespace
