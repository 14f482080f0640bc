/*
 * Counts digits of past draws into per-place tables and has the number library choose a digit or a
 * place from ten 16-bit values. An answer out of range is replaced, so rankedDigit stays within 0
 * to 9 and carryPlace falls back to place 0. Small helpers turn digits and ratios into text.
 */
#include "model/prediction_engine.h"

#include "platform/basic_format.h"

#include <algorithm>
#include <limits>

namespace prediction {

QChar recordDigitChar(const DrawHistory& h, std::int32_t r, DrawField f, int place) {
  const int d = h.digit(r, f, place);
  return QChar(u'0' + (d < 0 ? 0 : d));
}

void countPlaces(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, Count weight,
                 PlaceTables& tables) {
  if (h.placeCounter) return h.placeCounter(h, f, first, last, weight, tables);
  // Records count from 1 here, unlike in DrawHistory::digit; the counts are added to what tables
  // already holds.
  first = std::max<std::int32_t>(first, 1);
  last = std::min<std::int32_t>(last, h.DrawCount());
  if (first > last) return;
  const PrefixCounts& counts = h.prefixCounts(f);
  const int places = std::min(int(tables.size()), counts.places());
  std::int32_t range[PrefixCounts::kPlaces * 10];
  counts.range(first, last, range);
  for (int place = 0; place < places; ++place)
    for (int d = 0; d < 10; ++d) tables[place][d] += weight * range[place * 10 + d];
}

Counts10 libraryValues(const DigitTable& table) {
  Counts10 v{};
  // Clamped, because a plain cast would wrap: 40000 becomes 32767 rather than -25536.
  for (int d = 0; d < 10; ++d)
    v[d] = std::int16_t(std::clamp<Count>(table[d], std::numeric_limits<std::int16_t>::min(),
                                          std::numeric_limits<std::int16_t>::max()));
  return v;
}

int rankedDigit(NumberLibrary& lib, const DigitTable& table, int k) {
  const std::int32_t d = lib.CheckNumber(libraryValues(table), std::int16_t(k));
  return d >= 0 && d <= 9 ? int(d) : 0;
}

std::int32_t carryAnswer(NumberLibrary& lib, const DrawHistory& h, const Counts10& carried, const Game& g,
                         std::int32_t r, int k) {
  Counts10 values{};
  for (int place = 0; place < g.places; ++place) {
    const int d = h.digit(r, g.field, place);
    // For digits 2, 7, 4 the values start carried[2], carried[7], carried[4], so the answer is
    // read as a place, not a digit; unused places stay 0.
    if (d >= 0) values[place] = carried[d];
  }
  return lib.CheckNumber(values, std::int16_t(k));
}

int carryPlace(NumberLibrary& lib, const DrawHistory& h, const Counts10& carried, const Game& g, std::int32_t r,
               int k) {
  std::int32_t a = carryAnswer(lib, h, carried, g, r, k);
  // The library sees ten values and may answer a place the game lacks; rank 1 is then tried, and
  // failing that place 0.
  if ((a < 0 || a >= g.places) && k != 1) a = carryAnswer(lib, h, carried, g, r, 1);
  return a >= 0 && a < g.places ? int(a) : 0;
}

QString digitText(int d) { return QString(QChar(u'0' + d)); }

int cellDigit(const QString& text, int i) {
  return i < text.size() ? digitOf(text.at(i)) : -1;
}

// A divisor of 0 or less gives "0 %"; otherwise 1 of 3 gives "33 %".
QString percentText(std::int64_t sum, std::int64_t divisor) {
  if (divisor <= 0) return QStringLiteral("0 %");
  const float quotient = float(sum) / float(divisor);
  const float value = quotient * 100.0f;
  return QString::number(std::int64_t(basic::RoundHalfAway(double(value)))) + QStringLiteral(" %");
}

}  // namespace prediction
