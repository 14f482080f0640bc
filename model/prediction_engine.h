#pragma once
// The arithmetic of the three prediction procedures: the game's
// winning-number field, per-digit counting over record ranges, the library
// questions with their answers kept inside the number and the percentage
// text. Counts are kept 32 bits wide; the library sees them as the 16-bit
// values of its interface. The grid they fill is windows/prediction_grid.h.

#include "model/number_library.h"
#include "model/draw_history.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace prediction {

using Count = std::int32_t;
using DigitTable = std::array<Count, 10>;

struct Game {
  bool numbers3 = true;
  DrawField field = N3Number;
  int places = 3;
};
inline constexpr Game kNumbers3{true, N3Number, 3};
inline constexpr Game kNumbers4{false, N4Number, 4};

// The digit at place `place` of record index r as a character (DrawHistory::digit);
// "0" stands for a character that is no digit.
QChar recordDigitChar(const DrawHistory& h, std::int32_t r, DrawField f, int place);
// Adds weight to tables[p][d] for the digit d at place p of every record
// numbered first .. last (from 1); record numbers outside the history and
// characters that are no digit are skipped.
// The counts come from the history's prefix counts (or its own placeCounter):
// a range costs the same whatever its length.
using PlaceTables = std::array<DigitTable, 4>;
void countPlaces(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, Count weight,
                 PlaceTables& tables);

// The ten counts as the library takes them, saturated at the 16-bit limits.
Counts10 libraryValues(const DigitTable& table);
// The digit of rank k over a per-digit table; an answer outside 0..9 is read as 0.
int rankedDigit(NumberLibrary& lib, const DigitTable& table, int k);
// The library's answer for rank k over the carry-over counts (ReNumberCount)
// of the digits of record index r in place order, padded with zeros; may name
// no place.
std::int32_t carryAnswer(NumberLibrary& lib, const DrawHistory& h, const Counts10& carried, const Game& g,
                         std::int32_t r, int k);
// The same answer brought inside the number: an answer that names no place
// takes the place of rank 1, and when that too names none, the first place.
int carryPlace(NumberLibrary& lib, const DrawHistory& h, const Counts10& carried, const Game& g, std::int32_t r,
               int k);

QString digitText(int d);
// The digit at character i of a cell text, or -1 when it is missing or no digit.
int cellDigit(const QString& text, int i);

// sum / divisor x 100 in single precision, rounded halves away from zero, and
// " %". A divisor of 0 or below (a range of one draw) gives "0 %".
QString percentText(std::int64_t sum, std::int64_t divisor);
}  // namespace prediction
