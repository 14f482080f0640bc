#include "model/prediction_engine.h"

#include "support/program_fixture.h"
#include "support/reference_counts.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using prediction::countPlaces;
using prediction::PlaceTables;
using testing_support::drawLine;
using testing_support::referenceCountPlaces;

void addDraws(DrawHistory& h, const QStringList& n3, const QStringList& n4) {
  for (qsizetype i = 0; i < n3.size(); ++i) h.DrawData += drawLine(int(i + 1), n4[i], n3[i]) + u',';
}

PlaceTables fast(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, int weight = 1) {
  PlaceTables t{};
  countPlaces(h, f, first, last, weight, t);
  return t;
}
PlaceTables reference(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, int weight = 1) {
  PlaceTables t{};
  referenceCountPlaces(h, f, first, last, weight, t);
  return t;
}

// Counts worked by hand on four draws: 123/1234, 120/5204, 993/1299, 023/0000.
TEST(PrefixCounts, RangesWorkedByHand) {
  DrawHistory h;
  addDraws(h, {"123", "120", "993", "023"}, {"1234", "5204", "1299", "0000"});
  const struct {
    DrawField field;
    int first, last, weight, place, digit, count;
  } cases[] = {
      {N3Number, 1, 4, 1, 0, 1, 2},  {N3Number, 1, 4, 1, 0, 9, 1},  {N3Number, 1, 4, 1, 0, 0, 1},
      {N3Number, 1, 4, 1, 1, 2, 3},  {N3Number, 2, 3, 1, 2, 0, 1},  {N3Number, 2, 3, 1, 2, 3, 1},
      {N3Number, 3, 4, 4, 2, 3, 8},  {N3Number, 3, 3, 1, 1, 9, 1},  {N4Number, 1, 4, 1, 3, 4, 2},
      {N4Number, 1, 4, 1, 3, 9, 1},  {N4Number, 2, 4, 1, 0, 0, 1},  {N4Number, 1, 2, 1, 1, 2, 2},
      // Outside the history the range is cut to it; an empty range counts nothing.
      {N3Number, -5, 99, 1, 0, 1, 2}, {N3Number, 3, 2, 1, 0, 9, 0}, {N3Number, 5, 9, 1, 1, 2, 0},
      {N4Number, 0, 1, 1, 0, 1, 1},
  };
  for (const auto& c : cases) {
    const PlaceTables t = fast(h, c.field, c.first, c.last, c.weight);
    EXPECT_EQ(t[c.place][c.digit], c.count) << c.first << ".." << c.last << " place " << c.place << " digit " << c.digit;
  }
  // Counts are added to what the tables hold.
  PlaceTables t{};
  t[0][1] = 5;
  countPlaces(h, N3Number, 1, 1, 1, t);
  EXPECT_EQ(t[0][1], 6);
  // Numbers 3 fills three places only.
  EXPECT_EQ(fast(h, N3Number, 1, 4)[3], prediction::DigitTable{});
}

// Every range of a small history, both games, two weights; one record holds
// characters that are no digits.
TEST(PrefixCounts, EveryRangeOfASmallHistoryEqualsThePlainCount) {
  DrawHistory h;
  addDraws(h, {"123", "120", "993", "023", "455", "000", "789", "311", "123", "908", "555", "642"},
           {"1234", "5204", "1299", "0000", "9876", "1111", "0246", "8642", "1357", "9753", "4444", "2020"});
  h.DrawData[qsizetype(6) * kRecordLength + N3Number.pos] = u' ';
  h.DrawData[qsizetype(6) * kRecordLength + N4Number.pos + 2] = u'x';
  const std::int32_t n = h.DrawCount();
  for (DrawField f : {N3Number, N4Number})
    for (int weight : {1, 4})
      for (std::int32_t first = -1; first <= n + 2; ++first)
        for (std::int32_t last = first - 1; last <= n + 2; ++last)
          ASSERT_EQ(fast(h, f, first, last, weight), reference(h, f, first, last, weight))
              << f.pos << " " << first << ".." << last << " x" << weight;
}

// 700 draws whose first places are always 7 (a count that grows by one at
// every record, the largest a stretch can hold) and whose second places run
// 0, 1, .. 9 over and over: ranges that start and end on either side of
// records 255, 256, 511 and 512.
TEST(PrefixCounts, RangesAcrossLongStretchesOfOneDigit) {
  DrawHistory h;
  for (int i = 1; i <= 700; ++i) {
    const QString d = QString::number(i % 10);
    h.DrawData += drawLine(i, QStringLiteral("7") + d + QStringLiteral("00"), QStringLiteral("7") + d + u'5') + u',';
  }
  const std::int32_t ends[] = {0, 1, 2, 254, 255, 256, 257, 258, 510, 511, 512, 513, 699, 700};
  for (DrawField f : {N3Number, N4Number})
    for (std::int32_t before : ends)
      for (std::int32_t last : ends) {
        if (last < before) continue;
        const std::int32_t first = before + 1;
        const PlaceTables t = fast(h, f, first, last, 3);
        const int length = last - before;
        EXPECT_EQ(t[0][7], 3 * length) << f.pos << " " << first << ".." << last;
        // Digit 4 at the second place: records 4, 14, 24, ... up to last, less those up to before.
        EXPECT_EQ(t[1][4], 3 * ((last + 6) / 10 - (before + 6) / 10)) << f.pos << " " << first << ".." << last;
        ASSERT_EQ(t, reference(h, f, first, last, 3)) << f.pos << " " << first << ".." << last;
      }
}

// However DrawData changes, the next count sees the history as it is.
TEST(PrefixCounts, FollowEveryChangeOfTheHistory) {
  const QString a = drawLine(1, "1234", "123") + u',', b = drawLine(2, "5678", "456") + u',',
                c = drawLine(2, "9999", "999") + u',';
  DrawHistory h;
  h.DrawData = a + b;
  ASSERT_EQ(fast(h, N3Number, 1, 2)[0][4], 1);
  const QString saved = h.DrawData;
  const struct {
    const char* what;
    std::function<void()> change;
    int n3Place0Digit9;  // records 1 .. 9 with 9 in the first Numbers 3 place
    int n4Place3Digit8;
  } cases[] = {
      {"a draw appended", [&] { h.DrawData += c; }, 1, 1},
      {"a draw corrected in place", [&] { h.DrawData.replace(kRecordLength, kRecordLength, c); }, 2, 0},
      {"a character set", [&] { h.DrawData[N3Number.pos - 1] = u'9'; }, 3, 0},
      {"the saved text put back", [&] { h.DrawData = saved; }, 0, 1},
      {"a draw inserted", [&] { h.DrawData.insert(0, c); }, 1, 1},
      {"cut to one draw", [&] { h.DrawData.truncate(kRecordLength); }, 1, 0},
      {"emptied", [&] { h.DrawData.clear(); }, 0, 0},
  };
  for (const auto& s : cases) {
    s.change();
    EXPECT_EQ(fast(h, N3Number, 1, 9)[0][9], s.n3Place0Digit9) << s.what;
    EXPECT_EQ(fast(h, N4Number, 1, 9)[3][8], s.n4Place3Digit8) << s.what;
    EXPECT_EQ(fast(h, N4Number, 1, 9), reference(h, N4Number, 1, 9)) << s.what;
  }
}

TEST(PrefixCounts, FollowADataFileReplaced) {
  testing_support::ProgramHarness harness;
  DrawHistory& h = harness.program->history;
  harness.writeDataFile({drawLine(1, "1234", "123"), drawLine(2, "1234", "123")});
  harness.loadHistory();
  ASSERT_EQ(fast(h, N3Number, 1, 2)[0][1], 2);
  harness.writeDataFile({drawLine(1, "1234", "923"), drawLine(2, "1234", "923"), drawLine(3, "1234", "123")});
  harness.loadHistory();
  EXPECT_EQ(fast(h, N3Number, 1, 3)[0][1], 1);
  EXPECT_EQ(fast(h, N3Number, 1, 3)[0][9], 2);
}

// Sampled ranges of the shipped history, short and long, at its start and end.
TEST(PrefixCounts, SampledRangesOfTheShippedHistoryEqualThePlainCount) {
  DrawHistory h;
  ASSERT_TRUE(h.LoadDrawData(QFileInfo(testing_support::shippedDataFile()).absolutePath()).ok);
  const std::int32_t n = h.DrawCount();
  ASSERT_EQ(n, 7054);
  for (DrawField f : {N3Number, N4Number})
    for (int weight : {1, 4})
      for (std::int32_t first = 1; first <= n; first += 331)
        for (std::int32_t length : {1, 2, 10, 20, 60, 100, 1000, 7054})
          ASSERT_EQ(fast(h, f, first, first + length - 1, weight), reference(h, f, first, first + length - 1, weight))
              << f.pos << " " << first << " +" << length;
  EXPECT_EQ(fast(h, N4Number, 1, n), reference(h, N4Number, 1, n));
  EXPECT_EQ(fast(h, N3Number, n - 9, n, 4), reference(h, N3Number, n - 9, n, 4));
}

}  // namespace
