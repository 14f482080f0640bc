#pragma once
// Number conversions and formats that the handlers use: lenient reading of
// the leading number of a text, the "#,#" and "0" formats, and rounding to an
// integer with halves to even.
// The thousands separator is "," whatever the machine's locale.

#include <QString>
#include <cstdint>

namespace basic {

// The leading number of a text (blanks skipped, an optional sign, digits, an
// optional fraction); 0 when the text does not begin with one. Blanks inside
// the number are skipped too (" 1 2" is 12) and an exponent ("1E+20", "1D3")
// is read; beyond the range of a double gives an infinity.
double Val(const QString& text);
// True when text is a whole number in decimal digits with an optional sign
// (blanks around allowed), with its value in *value.
bool parseWhole(const QString& text, std::int64_t* value);
// "#,#": grouped by ",", and 0 gives the empty text.
QString FormatGrouped(std::int64_t value);
// "0": the nearest whole number, halves away from zero.
double RoundHalfAway(double v);
// Conversion of a real to an integer: the nearest, halves to the even neighbour.
// Beyond the 64-bit range the nearest end of it; NaN gives 0 (also WholePart).
std::int64_t RoundHalfEven(double v);
// The whole part: the largest whole number not above v.
std::int64_t WholePart(double v);
// The general number-to-text form of a double (15 significant digits, no
// exponent for ordinary magnitudes, "0.05", "-2", "1E+20"): an exponent from
// 1E+15 up and below 0.0001 ("1E-05"); "Infinity", "-Infinity" and "NaN"
// for values no number stands for.
QString Str(double v);

}  // namespace basic
