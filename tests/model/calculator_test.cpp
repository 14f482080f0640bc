// The calculator engine of 電卓＆ﾒﾓ帳 on its own: key sequences and the
// working text and notices they leave, worked by hand from the key rules.

#include "model/calculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Notice = Calculator::Notice;

// One key per character: digits, ".", "/", "+", "*", "-", "=", "%", "C";
// answers the notices the keys gave, in order.
std::vector<Notice> press(Calculator& calc, const std::string& keys) {
  std::vector<Notice> notices;
  auto keep = [&](Notice n) {
    if (n != Notice::None) notices.push_back(n);
  };
  for (char k : keys) {
    if (k >= '0' && k <= '9')
      calc.digit(QString(QChar(k)));
    else if (k == '.')
      calc.decimal();
    else if (k == '%')
      keep(calc.percent());
    else if (k == 'C')
      calc.clear();
    else
      keep(calc.operatorKey(QString(QChar(k))));
  }
  return notices;
}

struct KeyCase {
  const char* what;
  std::string keys;
  const char* working;
  std::vector<Notice> notices;
};

const std::string k155Zeros(155, '0');
const std::string k400Nines(400, '9');
const std::string k323Zeros(323, '0');
const std::string k400Zeros(400, '0');

const KeyCase kCases[] = {
    // A new calculator: nothing typed, no operand, no operator pending.
    {"nothing pressed", "", "0.", {}},
    {"a first digit starts a number", "5", "5.", {}},
    {"a first point starts 0.", ".", "0.", {}},
    {"and the digits follow it", ".5", "0.5", {}},
    {"a first minus is a sign", "-", "-0.", {}},
    {"the signed number", "-5", "-5.", {}},
    {"a point after the sign", "-.5", "-0.5", {}},
    {"equals alone changes nothing", "=", "0.", {}},
    {"an operator before any number waits", "+5=", "5.", {}},
    // Sums, signs, points and percents.
    {"addition", "12+3=", "15.", {}},
    {"equals again keeps the result", "12+3==", "15.", {}},
    {"the second plus evaluates", "2+3+", "5.", {}},
    {"a chain", "2+3+4=", "9.", {}},
    {"a second minus makes the right operand negative", "1--2=", "3.", {}},
    {"minus before the first number", "-5=", "-5.", {}},
    {"a point in a number", "3.14", "3.14", {}},
    {"a second point changes nothing", "3.14.", "3.14", {}},
    {"leading zeros stay", "005", "005.", {}},
    {"a zero divisor keeps the left operand", "7/0=", "7.", {Notice::ZeroDivisor}},
    {"and the pressed operator is pending", "7/0+1=", "8.", {Notice::ZeroDivisor}},
    {"one third", "1/3=", ".3333333333", {}},
    {"ten per cent of the left operand", "50+10%=", "5.", {}},
    {"percent after a first number only scales it", "50%", "0.5", {}},
    // Operands and results.
    {"a product", "6*7=", "42.", {}},
    {"a negative result", "9-12=", "-3.", {}},
    {"a minus after equals is the operator", "12+3=-", "15.", {}},
    {"and subtracts", "12+3=-5=", "10.", {}},
    {"a new number after equals takes its place", "2+3=4+1=", "5.", {}},
    {"a zero result shows the point only", "5-5=", ".", {}},
    {"and counts as 0", "5-5=+3=", "3.", {}},
    {"a third operand after two percents is left out", "2+4%%+1=", "1.", {}},
    // "C" brings back the new calculator, operands at 0.
    {"C", "12+3=C", "0.", {}},
    {"a minus after C is a sign again", "12+3=C-", "-0.", {}},
    {"a calculation after C", "12+C2*4=", "8.", {}},
    {"C after a third operand", "2+4%%+1=C1+1=", "2.", {}},
    {"C leaves no operand pending", "9+C=", "0.", {}},
    // A product beyond the range of a double leaves the left operand.
    {"beyond the range", "1" + k155Zeros + "*1" + k155Zeros + "=", nullptr, {Notice::TooLarge}},
};

TEST(Calculator, KeySequencesLeaveTheirWorkingTexts) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Calculator calc;
    const std::vector<Notice> notices = press(calc, c.keys);
    const QString expected = c.working ? QString::fromLatin1(c.working) : QString::fromStdString("1" + k155Zeros + ".");
    EXPECT_EQ(calc.workingText(), expected);
    EXPECT_EQ(notices, c.notices);
  }
}

// The window's load runs reset(): whatever the keys left (a minus sign
// waiting after a result, a point typed into a number), the keys then act as
// on a new calculator.
TEST(Calculator, AfterAResetKeysActAsOnANewCalculator) {
  for (const std::string before : {"1.5+2--", "9+3.1", "50+10%", "7/0"}) {
    for (const KeyCase& c : kCases) {
      SCOPED_TRACE(before + " then " + c.what);
      Calculator calc;
      press(calc, before);
      calc.reset();
      EXPECT_EQ(calc.workingText(), QStringLiteral("0."));
      const std::vector<Notice> notices = press(calc, c.keys);
      const QString expected = c.working ? QString::fromLatin1(c.working) : QString::fromStdString("1" + k155Zeros + ".");
      EXPECT_EQ(calc.workingText(), expected);
      EXPECT_EQ(notices, c.notices);
    }
  }
}

TEST(CalculatorNumbers, ResultPattern) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {15, "15."},          {0.5, ".5"},        {-2, "-2."},      {0, "."},
      {-0.5, "-.5"},        {1.0 / 3, ".3333333333"}, {0.99999999999, "1."}, {123.45, "123.45"},
      {0.00000000005, ".0000000001"}, {-0.00000000001, "."}, {1e20, "100000000000000000000."},
  };
  for (auto& c : cases) EXPECT_EQ(FormatCalcResult(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(CalculatorNumbers, OperandTexts) {
  EXPECT_EQ(CalcValue(QStringLiteral("12.")), 12.0);
  EXPECT_EQ(CalcValue(QStringLiteral("-0.5")), -0.5);
  EXPECT_EQ(CalcValue(QStringLiteral(".5")), 0.5);
  EXPECT_EQ(CalcValue(QStringLiteral("1E-05")), 0.00001);
  EXPECT_EQ(CalcValue(QStringLiteral("-")), 0.0);
  EXPECT_EQ(CalcValue(QStringLiteral(".")), 0.0);
  EXPECT_FALSE(CalcValue(QString::fromStdString(k400Nines + ".")).has_value());
}

TEST(CalculatorNumbers, OperandTextsBeyondTheRangeOfADouble) {
  struct Case {
    std::string text;
    std::optional<double> value;  // nothing: too large
  };
  const Case cases[] = {
      {"0." + k323Zeros + "1", 0.0},
      {"-0." + k400Zeros + "7", 0.0},
      {"." + k400Zeros + "1", 0.0},
      {"1E-400", 0.0},
      {"100E-400", 0.0},
      {"1" + k400Zeros + ".", std::nullopt},
      {"-1" + k400Zeros, std::nullopt},
      // The exponent outweighs the leading zeros, and the other way round.
      {"0.001E400", std::nullopt},
      {"1" + k400Zeros + "E-800", 0.0},
      {"1E400", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CalcValue(QString::fromStdString(c.text)), c.value) << c.text;
}

}  // namespace
