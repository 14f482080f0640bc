#pragma once
// What the three prediction procedures share on the window side: the game
// UseDataForm names, and ExpectationForm's PredictionGrid as they read and
// write it.

#include "model/prediction_engine.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class Program;
class ExpectationForm;
namespace forms {
class Label;
}

namespace prediction {

// Numbers 3 when UseDataForm's option 0 is selected, else Numbers 4.
Game currentGame(Program& p);

// The carry-over place of rank k for record index r, over the counts the last
// statistics pass left.
int carryPlace(Program& p, const Game& g, std::int32_t r, int k);

// Sets a cell's caption from its characters; a text is made only when it
// differs from the one the cell shows.
void setCell(forms::Label& cell, QStringView text);
void setCell(forms::Label& cell, std::initializer_list<QChar> chars);

// The ten GridCandidate texts as they stand.
Candidates10 gridTexts(ExpectationForm& f);
// Up to `steps` repairs: each asks the library (box or straight check) for a
// cell to replace and writes fallback(step) into it; -1, or an answer that
// names no cell, ends the repair.
enum class Check { Box, Straight };
void repairDuplicates(ExpectationForm& f, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback);

// Writes GridPercent(i) for every cell from the sum of its digits' counts,
// unless the back-test is running. sumOf(text) adds the counts of a cell text.
void writePercentages(Program& p, std::int64_t divisor, const std::function<std::int64_t(const QString&)>& sumOf);

}  // namespace prediction
