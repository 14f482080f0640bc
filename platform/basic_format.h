#pragma once
// Number conversions and formats that the handlers use, with the rules the
// program has always had: lenient reading of the leading number of a text,
// the "#,#" and "0" formats, and rounding to an integer with halves to even.
// The thousands separator is "," whatever the machine's locale.

#include <QString>
#include <cstdint>

namespace basic {

// The leading number of a text (blanks skipped, an optional sign, digits, an
// optional fraction); 0 when the text does not begin with one.
double Val(const QString& text);
// True when text is a whole number in decimal digits with an optional sign
// (blanks around allowed), with its value in *value.
bool parseWhole(const QString& text, std::int64_t* value);
// "#,#": grouped by ",", and 0 gives the empty text.
QString FormatGrouped(std::int64_t value);
// "0": the nearest whole number, halves away from zero.
double RoundHalfAway(double v);
// Conversion of a real to an integer: the nearest, halves to the even neighbour.
std::int64_t RoundHalfEven(double v);
// The whole part: the largest whole number not above v.
std::int64_t WholePart(double v);
// The general number-to-text form of a double (15 significant digits, no
// exponent for ordinary magnitudes, "0.05", "-2", "1E+20").
QString Str(double v);

}  // namespace basic
