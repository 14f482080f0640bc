#pragma once
// What the three prediction procedures share on the window side: what they
// read of UseDataForm, and the steps they take on the PredictionGrid.

#include "model/prediction_engine.h"
#include "model/prediction_grid.h"
#include "windows/use_data_form.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class Program;

namespace prediction {

// What a prediction reads of UseDataForm: the game, the range, and whether
// the whole-history preset is selected. The back-test hands the procedures
// its windows as these numbers; the boxes show them at each refresh.
struct PredictionInput {
  Game game;
  DrawRange range;
  bool wholeHistory = false;
};
// Numbers 3 when UseDataForm's option 0 is selected, else Numbers 4; nothing
// when the range boxes name no range of the history.
std::optional<PredictionInput> inputOf(Program& p);

// The carry-over place of rank k for record index r, over the counts the last
// statistics pass left.
int carryPlace(Program& p, const Game& g, std::int32_t r, int k);

// Up to `steps` repairs: each asks the library (box or straight check) for a
// cell to replace and writes fallback(step) into it; -1, or an answer that
// names no cell, ends the repair.
enum class Check { Box, Straight };
void repairDuplicates(PredictionGrid& grid, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback);

// Writes GridPercent(i) for every cell from the sum of its digits' counts,
// unless the back-test is running. sumOf(text) adds the counts of a cell text.
void writePercentages(Program& p, PredictionGrid& grid, std::int64_t divisor,
                      const std::function<std::int64_t(const QString&)>& sumOf);

}  // namespace prediction
