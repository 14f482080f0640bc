#include "model/prediction_grid.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

using prediction::PredictionGrid;

TEST(PredictionGridTest, StartsEmptyWithZeroPercentsAndItsTitle) {
  const PredictionGrid g(QStringLiteral("当選数字の予想"));
  EXPECT_EQ(g.GridTitle(), QStringLiteral("当選数字の予想"));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(g.GridCandidate(i), QString()) << i;
    EXPECT_EQ(g.GridPercent(i), QStringLiteral("0 %")) << i;
    EXPECT_STREQ(g.candidates().bytes(i), "") << i;
  }
}

// The bytes are the text in Shift-JIS, ended by a NUL, whatever its length.
TEST(PredictionGridTest, CandidateBytesAreTheShiftJisText) {
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("123"), QByteArray("123")},
      {QStringLiteral("0007"), QByteArray("0007")},
      {QStringLiteral("*23"), QByteArray("*23")},
      // Full-width digits: two bytes each.
      {QStringLiteral("１２３"), QByteArray("\x82\x50\x82\x51\x82\x52")},
      // Half-width katakana: one byte each, above 0x7F.
      {QStringLiteral("ｽﾄﾚｰﾄ"), QByteArray("\xbd\xc4\xda\xb0\xc4")},
      // Longer than any prediction's text.
      {QStringLiteral("12345678901234567890"), QByteArray("12345678901234567890")},
      {QStringLiteral("123456789012345"), QByteArray("123456789012345")},
      {QStringLiteral("1234567890123456"), QByteArray("1234567890123456")},
  };
  PredictionGrid g;
  for (const auto& c : cases) {
    g.setGridCandidate(3, c.text);
    EXPECT_EQ(g.GridCandidate(3), c.text);
    EXPECT_EQ(QByteArray(g.candidates().bytes(3)), c.bytes) << c.text.toStdString();
  }
  // Back to a short text after a long one.
  g.setGridCandidate(3, QStringLiteral("456"));
  EXPECT_STREQ(g.candidates().bytes(3), "456");
}

TEST(PredictionGridTest, SettingOneCellLeavesTheOthersBytesAsTheyWere) {
  PredictionGrid g;
  for (int i = 0; i < 10; ++i) g.setGridCandidate(i, QString::number(100 + i));
  const char* before[10];
  for (int i = 0; i < 10; ++i) before[i] = g.candidates().bytes(i);
  g.setGridCandidate(4, QStringLiteral("999"));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(g.candidates().bytes(i), before[i]) << i;
    EXPECT_STREQ(g.candidates().bytes(i), i == 4 ? "999" : QByteArray::number(100 + i).constData()) << i;
  }
}

// A copy owns its bytes: changing the original leaves the copy's as they were.
TEST(PredictionGridTest, ACopyKeepsItsOwnBytes) {
  PredictionGrid g;
  g.setGridCandidate(0, QStringLiteral("123"));
  g.setGridCandidate(1, QStringLiteral("１２"));
  const PredictionGrid copy = g;
  g.setGridCandidate(0, QStringLiteral("456"));
  g.setGridCandidate(1, QStringLiteral("78"));
  EXPECT_STREQ(copy.candidates().bytes(0), "123");
  EXPECT_STREQ(copy.candidates().bytes(1), "\x82\x50\x82\x51");
  EXPECT_EQ(copy.GridCandidate(0), QStringLiteral("123"));
  EXPECT_STREQ(g.candidates().bytes(0), "456");
}

// The view hears of each change at once; while the grid is held, only at
// show() and at the last release, and only when something changed.
TEST(PredictionGridTest, TheViewHearsOfChangesAtOnceOrWhenHeldAtEachShow) {
  PredictionGrid g(QStringLiteral("t"));
  int shows = 0;
  std::uint32_t seen = 0;
  g.onShow = [&] {
    ++shows;
    seen |= g.takeChanges();
  };
  g.setGridCandidate(2, QStringLiteral("123"));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(seen, 1u << 2);
  // Equal values are no change.
  g.setGridCandidate(2, QStringLiteral("123"));
  g.setGridPercent(0, QStringLiteral("0 %"));
  g.setGridTitle(QStringLiteral("t"));
  EXPECT_EQ(shows, 1);

  seen = 0;
  {
    prediction::HeldGrid held(g);
    g.hold();  // nested holds count
    g.setGridCandidate(2, QStringLiteral("456"));
    g.setGridCandidate(9, QStringLiteral("789"));
    g.setGridPercent(1, QStringLiteral("12 %"));
    g.setGridTitle(QStringLiteral("u"));
    EXPECT_EQ(shows, 1);
    g.show();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(seen, (1u << 2) | (1u << 9) | (1u << 11) | PredictionGrid::kTitleBit);
    g.show();
    EXPECT_EQ(shows, 2);
    g.setGridCandidate(0, QStringLiteral("000"));
    g.release();
    EXPECT_EQ(shows, 2);
  }
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(g.GridCandidate(0), QStringLiteral("000"));
  EXPECT_EQ(g.GridPercent(1), QStringLiteral("12 %"));
  EXPECT_EQ(g.GridTitle(), QStringLiteral("u"));
}

}  // namespace
