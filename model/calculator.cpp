#include "model/calculator.h"

#include "platform/basic_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

double operandValue(const Calculator::Operand& o, bool* inRange) {
  if (const double* d = std::get_if<double>(&o)) return *d;
  const auto v = CalcValue(std::get<QString>(o));
  *inRange = *inRange && v.has_value();
  return v.value_or(0);
}

}  // namespace

void Calculator::reset() {
  pointTyped_ = false;
  operandCount_ = 0;
  lastEntry_ = QStringLiteral("NONE");
  pendingOperator_ = QStringLiteral(" ");
  working_ = QStringLiteral("0.");
}

void Calculator::clear() {
  working_ = QStringLiteral("0.");
  first_ = 0.0;
  second_ = 0.0;
  reset();
}

void Calculator::digit(const QString& d) {
  QString text = working_;
  if (lastEntry_ != QLatin1String("NUMS")) {
    text = QStringLiteral(".");
    pointTyped_ = false;
  }
  if (pointTyped_)
    text += d;
  else
    text = text.left(text.indexOf(QLatin1Char('.'))) + d + QLatin1Char('.');
  if (lastEntry_ == QLatin1String("NEG")) text.prepend(QLatin1Char('-'));
  working_ = text;
  lastEntry_ = QStringLiteral("NUMS");
}

void Calculator::decimal() {
  if (lastEntry_ == QLatin1String("NEG"))
    working_ = QStringLiteral("-0.");
  else if (lastEntry_ != QLatin1String("NUMS"))
    working_ = QStringLiteral("0.");
  pointTyped_ = true;
  lastEntry_ = QStringLiteral("NUMS");
}

Calculator::Notice Calculator::operatorKey(const QString& c) {
  Notice notice = Notice::None;
  heldReadout_ = working_;
  if (lastEntry_ == QLatin1String("NUMS")) ++operandCount_;
  if (operandCount_ == 0) {
    if (c == QLatin1String("-") && lastEntry_ != QLatin1String("NEG")) {
      working_ = QLatin1Char('-') + working_;
      lastEntry_ = QStringLiteral("NEG");
    }
  } else if (operandCount_ == 1) {
    first_ = working_;
    if (c == QLatin1String("-") && lastEntry_ != QLatin1String("NUMS") && pendingOperator_ != QLatin1String("=")) {
      working_ = QStringLiteral("-");
      lastEntry_ = QStringLiteral("NEG");
    }
  } else if (operandCount_ == 2) {
    second_ = heldReadout_;
    notice = evaluate();
    operandCount_ = 1;
  }
  if (lastEntry_ != QLatin1String("NEG")) {
    lastEntry_ = QStringLiteral("OPS");
    pendingOperator_ = c;
  }
  return notice;
}

// Applies the pending operator to the two operands. A zero divisor, and a
// result or operand beyond the range of a double, leave the left operand as it was.
Calculator::Notice Calculator::evaluate() {
  Notice notice = Notice::None;
  bool firstInRange = true, secondInRange = true;
  const double first = operandValue(first_, &firstInRange);
  const double second = operandValue(second_, &secondInRange);
  // "=" takes the right operand alone; the others need both.
  bool inRange = firstInRange && secondInRange;
  std::optional<double> result;
  if (pendingOperator_ == QLatin1String("+"))
    result = first + second;
  else if (pendingOperator_ == QLatin1String("-"))
    result = first - second;
  else if (pendingOperator_ == QLatin1String("*"))
    result = first * second;
  else if (pendingOperator_ == QLatin1String("/")) {
    if (secondInRange && second == 0)
      notice = Notice::ZeroDivisor;
    else
      result = first / second;
  } else if (pendingOperator_ == QLatin1String("=")) {
    result = second;
    inRange = secondInRange;
  } else if (pendingOperator_ == QLatin1String("%"))
    result = second * first;

  if (result && (!inRange || !std::isfinite(*result))) {
    notice = Notice::TooLarge;
    result.reset();
  }
  if (result) first_ = *result;
  // A typed left operand too large for a double is shown as it was typed.
  bool shown = true;
  const double left = operandValue(first_, &shown);
  working_ = shown ? FormatCalcResult(left) : std::get<QString>(first_);
  return notice;
}

Calculator::Notice Calculator::percent() {
  const auto v = CalcValue(working_);
  if (!v) return Notice::TooLarge;
  working_ = basic::Str(*v / 100);
  lastEntry_ = QStringLiteral("Ops");
  pendingOperator_ = QStringLiteral("%");
  pointTyped_ = true;
  ++operandCount_;
  return Notice::None;
}

namespace {

// Whether the number written in text (digits, a point, an exponent) is below
// one in size: its first significant digit stands right of the units place.
bool belowOne(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  // The place of the first significant digit: 0 the units, -1 the tenths.
  long long place = 0;
  bool found = false, afterPoint = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    const char c = text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!found && c != '0') {
      found = true;
      place = afterPoint ? place - 1 : 0;
    } else if (found ? !afterPoint : afterPoint) {
      // Another whole digit moves the first one up; a leading zero after the
      // point moves it down.
      place += found ? 1 : -1;
    }
  }
  long long exponent = 0;
  bool negative = false;
  if (i < text.size()) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size(); ++i) exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
  return place + (negative ? -exponent : exponent) < 0;
}

}  // namespace

std::optional<double> CalcValue(const QString& text) {
  const std::string s = text.trimmed().toStdString();
  const char* begin = s.data();
  const char* end = begin + s.size();
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec == std::errc::invalid_argument) return 0.0;  // no number at all: "-", "."
  // Too small is zero, with or without an exponent; too large is out of range.
  if (ec == std::errc::result_out_of_range) {
    if (belowOne(std::string_view(begin, std::size_t(ptr - begin)))) return 0.0;
    return std::nullopt;
  }
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

QString FormatCalcResult(double value) {
  if (!std::isfinite(value) || value == 0) return QStringLiteral(".");
  // Fifteen significant digits, as the general conversions keep them.
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string sci(buf, res.ptr);  // "d.dddddddddddddde[+-]xx"
  const auto e = sci.find('e');
  const std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int point = std::stoi(sci.substr(e + 1)) + 1;  // digits before the point

  std::string whole, fraction;
  if (point <= 0) {
    fraction = std::string(std::size_t(-point), '0') + digits;
  } else if (point >= int(digits.size())) {
    whole = digits + std::string(std::size_t(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, std::size_t(point));
    fraction = digits.substr(std::size_t(point));
  }
  if (fraction.size() > 10) {
    const bool up = fraction[10] >= '5';
    fraction.resize(10);
    if (up) {
      std::string all = whole + fraction;
      int i = int(all.size()) - 1;
      for (; i >= 0 && all[std::size_t(i)] == '9'; --i) all[std::size_t(i)] = '0';
      if (i >= 0)
        ++all[std::size_t(i)];
      else
        all.insert(all.begin(), '1');
      whole = all.substr(0, all.size() - 10);
      fraction = all.substr(all.size() - 10);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const auto firstDigit = whole.find_first_not_of('0');
  whole = firstDigit == std::string::npos ? std::string() : whole.substr(firstDigit);
  if (whole.empty() && fraction.empty()) return QStringLiteral(".");
  return QString::fromLatin1((value < 0 ? "-" : "") + whole + "." + fraction);
}
