#pragma once
// What the three prediction procedures share: the game's winning-number
// field, per-digit counting over record ranges, the library questions with
// their answers kept inside the number, the duplicate repair and the
// percentage text. Counts are kept 32 bits wide; the library sees them as the
// 16-bit values of its interface.

#include "analysis/number_library.h"
#include "app/draw_history.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Program;
class ExpectationForm;

namespace prediction {

using Count = std::int32_t;
using DigitTable = std::array<Count, 10>;

struct Game {
  bool numbers3 = true;
  DrawField field = N3Number;
  int places = 3;
};
// Numbers 3 when UseDataForm's option 0 is selected, else Numbers 4.
Game currentGame(Program& p);

// The digit at place `place` of record index r, or -1 when it is no digit.
int recordDigit(const DrawHistory& h, std::int32_t r, DrawField f, int place);
// The same as a character; "0" stands for a character that is no digit.
QChar recordDigitChar(const DrawHistory& h, std::int32_t r, DrawField f, int place);
// Adds weight to tables[p][d] for the digit d at place p of every record
// numbered first .. last (from 1); record numbers outside the history and
// characters that are no digit are skipped.
using PlaceTables = std::array<DigitTable, 4>;
void countPlaces(const DrawHistory& h, DrawField f, std::int32_t first, std::int32_t last, Count weight,
                 PlaceTables& tables);

// The ten counts as the library takes them, saturated at the 16-bit limits.
Counts10 libraryValues(const DigitTable& table);
// The digit of rank k over a per-digit table; an answer outside 0..9 is read as 0.
int rankedDigit(NumberLibrary& lib, const DigitTable& table, int k);
// The library's answer for rank k over the carry-over counts of the digits of
// record index r in place order, padded with zeros; may name no place.
std::int32_t carryAnswer(Program& p, const Game& g, std::int32_t r, int k);
// The same answer brought inside the number: an answer that names no place
// takes the place of rank 1, and when that too names none, the first place.
int carryPlace(Program& p, const Game& g, std::int32_t r, int k);

QString digitText(int d);
// The digit at character i of a cell text, or -1 when it is missing or no digit.
int cellDigit(const QString& text, int i);

// The ten GridCandidate texts as they stand.
Candidates10 gridTexts(ExpectationForm& f);
// Up to `steps` repairs: each asks the library (box or straight check) for a
// cell to replace and writes fallback(step) into it; -1, or an answer that
// names no cell, ends the repair.
enum class Check { Box, Straight };
void repairDuplicates(ExpectationForm& f, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback);

// sum / divisor x 100 in single precision, rounded halves away from zero, and
// " %". A divisor of 0 or below (a range of one draw) gives "0 %".
QString percentText(std::int64_t sum, std::int64_t divisor);
// Writes GridPercent(i) for every cell from the sum of its digits' counts,
// unless the back-test is running. sumOf(text) adds the counts of a cell text.
void writePercentages(Program& p, std::int64_t divisor, const std::function<std::int64_t(const QString&)>& sumOf);

}  // namespace prediction
