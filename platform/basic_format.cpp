/*
 * Converts text to numbers, rounds, and formats numbers as text, with results that don't depend on
 * the machine's locale. Val accepts a leading number and ignores what follows, while parseWhole
 * refuses text that is not entirely one whole number. RoundHalfEven and WholePart both end in
 * toInt64, so values outside the 64-bit range are clamped rather than cast.
 */
#include "platform/basic_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace basic {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Clamps a whole-valued double into the 64-bit range; NaN gives 0.
std::int64_t toInt64(double whole) {
  if (std::isnan(whole)) return 0;
  // The literal rounds to 2^63 as a double, so >= is needed: casting 2^63 itself would be
  // undefined.
  if (whole >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (whole <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(whole);
}

}  // namespace

double Val(const QString& text) {
  // Blanks are skipped wherever they stand, so " 1 2" reads as 12; the number
  // ends at the first other character.
  std::string s;
  s.reserve(std::size_t(text.size()));
  bool digits = false, point = false, exponent = false;
  qsizetype i = 0;
  auto next = [&]() -> QChar {
    while (i < text.size() && isBlank(text[i])) ++i;
    // Leaves i on the character returned, so the caller must advance it; a null QChar means the
    // end of the text.
    return i < text.size() ? text[i] : QChar();
  };
  QChar c = next();
  if (c == u'+' || c == u'-') {
    s += char(c.unicode());
    ++i;
  }
  // After the loop c holds the character that stopped it, which the exponent test below relies on.
  for (c = next(); !c.isNull(); c = next()) {
    if (isDigit(c)) {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    s += char(c.unicode());
    ++i;
  }
  if (!digits) return 0.0;
  // D is rewritten as e because strtod doesn't know it: "1D3" gives 1000, while "1E+" has no
  // exponent digit and gives 1.
  if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
    // An exponent counts only when at least one digit follows it.
    std::string e = "e";
    ++i;
    const QChar sign = next();
    if (sign == u'+' || sign == u'-') {
      e += char(sign.unicode());
      ++i;
    }
    for (QChar d = next(); isDigit(d); d = next()) {
      e += char(d.unicode());
      exponent = true;
      ++i;
    }
    if (exponent) s += e;
  }
  // The C locale whatever the machine's: "." is the decimal point.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return strtod_l(s.c_str(), nullptr, cLocale);
}

bool parseWhole(const QString& text, std::int64_t* value) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
    negative = t[i] == u'-';
    ++i;
  }
  if (i == t.size()) return false;
  // Accumulated as a negative number so that the most negative value fits.
  std::int64_t v = 0;
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  for (; i < t.size(); ++i) {
    if (!isDigit(t[i])) return false;
    const int d = t[i].unicode() - u'0';
    // Tests before multiplying, since signed overflow is undefined. The division truncates toward
    // zero: with v at -922337203685477580, d = 8 just fits and d = 9 is refused.
    if (v < (min + d) / 10) return false;
    v = v * 10 - d;
  }
  if (!negative) {
    // The lowest value has no positive counterpart, so 9223372036854775808 without a minus fails.
    if (v == min) return false;
    v = -v;
  }
  // Written only on success; a null pointer just checks the text.
  if (value) *value = v;
  return true;
}

QString FormatGrouped(std::int64_t value) {
  // Zero gives an empty text, not "0".
  if (value == 0) return QString();
  // The magnitude as unsigned, so that the most negative value has one too.
  std::uint64_t m = value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
  const QString digits = QString::number(m);
  QString out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (value < 0) out += u'-';
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: 1234567 gets commas with 6 and 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += digits[i];
  }
  return out;
}

double RoundHalfAway(double v) {
  // + 0.0 turns a rounded -0 into 0, so -0.4 formats as "0".
  return std::round(v) + 0.0;
}

std::int64_t RoundHalfEven(double v) {
  if (std::isnan(v) || std::isinf(v)) return toInt64(v);
  const double f = std::floor(v);
  // Because f is the floor, rest is never negative: -2.5 gives f = -3 and rest 0.5, and as -3 is
  // odd the result is -2.
  const double rest = v - f;
  double r = f;
  if (rest > 0.5) r = f + 1;
  else if (rest == 0.5) r = std::fmod(f, 2.0) == 0.0 ? f : f + 1;
  return toInt64(r);
}

// Rounds toward negative infinity, so -1.5 gives -2.
std::int64_t WholePart(double v) { return toInt64(std::floor(v)); }

QString Str(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
  // Catches -0 too, which would otherwise keep its sign.
  if (v == 0) return QStringLiteral("0");
  // 15 significant digits: d.dddddddddddddde±x.
  char buf[40];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
  std::string s(buf, end);
  const std::size_t ePos = s.find('e');
  // Read after rounding to 15 digits, so a carry is already included: 999999999999999.9 has
  // exponent 15 and prints as 1E+15.
  const int exp10 = std::atoi(s.c_str() + ePos + 1);
  std::string mantissa = s.substr(0, ePos);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits = mantissa;
  // Index 1 is the point only because the sign has been removed.
  digits.erase(1, 1);  // the decimal point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // 0.0001 stays in fixed notation; 0.00001 becomes 1E-05.
  if (exp10 >= 15 || exp10 < -4) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    out += e;
  } else if (exp10 < 0) {
    // For 0.00123 the exponent is -3, so two zeros precede the digits 123.
    out.append("0.").append(std::size_t(-exp10 - 1), '0').append(digits);
  } else {
    const std::size_t whole = std::size_t(exp10) + 1;
    // Restores stripped zeros: 1200 has digits 12 and whole = 4, so two are appended.
    if (digits.size() <= whole) {
      out.append(digits).append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole).append(".").append(digits, whole);
    }
  }
  return QString::fromLatin1(out.c_str());
}

}  // namespace basic
