/*
 * Pins down the conversions between numbers and text, and the rounding between them, with tables
 * of inputs and exact results. Val is lenient and takes what it can from the start of a text,
 * while parseWhole refuses a text with anything left over. The rounding functions differ in how
 * they treat halves and negative values, and those returning integers clamp instead of
 * overflowing. The last test feeds Str back into Val, so the notation written by one must stay
 * readable by the other.
 */
#include "platform/basic_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace basic;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Val, ReadsTheLeadingNumberOfAText) {
  // Blanks are skipped even between digits, so "1 2 3" is 123, but a comma ends the number and
  // "12,345" is 12. D works as an exponent mark like E, and an exponent without digits is dropped:
  // "1e+" is 1.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"123", 123},       {"  12.5abc", 12.5}, {"-7", -7},     {"+3", 3},       {"1 2 3", 123},
      {"- 5", -5},        {"abc", 0},          {"", 0},        {"-", 0},        {".", 0},
      {".5", 0.5},        {"5.", 5},           {"1.5.3", 1.5}, {"12,345", 12},  {"--2", 0},
      {"1e3", 1000},      {"2.5E-1", 0.25},    {"1D2", 100},   {"1e", 1},       {"1e+", 1},
      {"3x1e2", 3},       {"0012", 12},        {"\t8\n", 8},   {"12%", 12},     {"-0.25", -0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Val, FullWidthDigitsAreNotANumber) { EXPECT_EQ(Val(QStringLiteral("１２")), 0.0); }

TEST(Val, ANumberBeyondADoubleIsInfinite) {
  EXPECT_TRUE(std::isinf(Val(QStringLiteral("1e999"))));
  EXPECT_LT(Val(QStringLiteral("-1e999")), 0.0);
}

TEST(ParseWhole, AcceptsOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t value;
  } cases[] = {
      {"0", true, 0},
      {"123", true, 123},
      {" 42 ", true, 42},
      {"007", true, 7},
      {"-5", true, -5},
      {"+5", true, 5},
      {"9223372036854775807", true, kMax},
      {"-9223372036854775808", true, kMin},
      {"9223372036854775808", false, 0},
      {"-9223372036854775809", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"12a", false, 0},
      {"1.0", false, 0},
      {"1 2", false, 0},
      {"1,000", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t v = -99;
    EXPECT_EQ(parseWhole(QString::fromUtf8(c.text), &v), c.ok) << c.text;
    // The output is compared for accepted texts alone; what a refused text leaves in v is not part
    // of the contract.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_FALSE(parseWhole(QStringLiteral("１２"), nullptr));
}

// The smallest value has no positive counterpart in 64 bits, so code that negates first and then
// groups would overflow on kMin.
TEST(FormatGrouped, GroupsByThreeAndLeavesZeroEmpty) {
  struct Case {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, ""},
      {1, "1"},
      {999, "999"},
      {1000, "1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-999, "-999"},
      {-1234, "-1,234"},
      {6747765500, "6,747,765,500"},
      {kMin, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGrouped(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Both signs are covered: 2.5 gives 3 and -2.5 gives -3. Since -0.0 equals 0.0 in a comparison,
// the sign of zero needs its own check.
TEST(RoundHalfAway, HalvesGoAwayFromZero) {
  struct Case {
    double v, r;
  } cases[] = {
      {0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, -1}, {-2.5, -3}, {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfAway(c.v), c.r) << c.v;
  // 0.145 x 100 is just below 14.5 in binary.
  EXPECT_EQ(RoundHalfAway(0.145 * 100), 14);
  // A small negative value formats as 0, not "-0".
  EXPECT_FALSE(std::signbit(RoundHalfAway(-0.4)));
}

// Both 1.5 and 2.5 give 2. Converting a double outside the 64-bit range is undefined in C++, so
// 1e20 has to be clamped to kMax beforehand.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v;
    std::int64_t r;
  } cases[] = {
      {0.5, 0}, {1.5, 2},  {2.5, 2},   {3.5, 4},  {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4, 2}, {2.6, 3},  {-2.6, -3}, {0.49, 0}, {7, 7},    {1e20, kMax}, {-1e20, kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
  // NaN compares false with any limit, so range checks alone would not catch it.
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

// Rounds down rather than toward zero: -2.7 gives -3, where a plain cast would give -2.
TEST(WholePart, IsTheLargestWholeNumberNotAbove) {
  struct Case {
    double v;
    std::int64_t r;
  } cases[] = {{2.7, 2}, {-2.7, -3}, {-2, -2}, {0, 0}, {-0.5, -1}, {0.999, 0}, {1e20, kMax}};
  for (const Case& c : cases) EXPECT_EQ(WholePart(c.v), c.r) << c.v;
}

// Fifteen digits hide binary noise, so 0.1 + 0.2 reads "0.3". Exponent form starts at 1E+15 and
// below 0.0001, with at least two exponent digits.
TEST(Str, WritesFifteenSignificantDigits) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0, "0"},
      {5, "5"},
      {-2, "-2"},
      {12.5, "12.5"},
      {0.05, "0.05"},
      {-0.001, "-0.001"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {1.25e-7, "1.25E-07"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {1234.5678, "1234.5678"},
      {1e14, "100000000000000"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {-1.5e20, "-1.5E+20"},
      {1e100, "1E+100"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.v), QString::fromLatin1(c.text)) << c.text;
}

TEST(Str, ReadsBackThroughVal) {
  // These values fit in fifteen digits. One such as 1/3 is cut short in the text and would come
  // back changed.
  for (double v : {0.05, -2.0, 1e20, 1.25e-7, 1234.5678, 123456789012345.0})
    EXPECT_DOUBLE_EQ(Val(Str(v)), v) << v;
}

}  // namespace
