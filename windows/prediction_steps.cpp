/*
 * Takes the shared steps of a prediction on a PredictionGrid: read the input, repair duplicate
 * candidates, then write the percentages. The candidates live in the grid, so each step sees what
 * the one before it wrote.
 */
#include "windows/prediction_steps.h"

#include "windows/program.h"

namespace prediction {

std::optional<PredictionInput> inputOf(Program& p) {
  auto& use = p.useDataForm();
  const auto range = use.range();
  // Callers must test the result before using it; no partly filled input is returned.
  if (!range) return std::nullopt;
  return PredictionInput{use.isNumbers3() ? kNumbers3 : kNumbers4, *range, use.WholeHistoryOption().value()};
}

int carryPlace(Program& p, const Game& g, std::int32_t r, int k) {
  return carryPlace(p.number(), p.history, p.stats.ReNumberCount, g, r, k);
}

void repairDuplicates(PredictionGrid& grid, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback) {
  for (int step = 1; step <= steps; ++step) {
    // The candidates are asked for anew in each round, so a replacement counts in the next check.
    const std::int16_t r = check == Check::Box ? lib.CheckYosouBox(std::int16_t(mode), grid.candidates())
                                               : lib.CheckYosouStr(std::int16_t(mode), grid.candidates());
    if (r < 0 || r > 9) return;
    grid.setGridCandidate(r, fallback(step));
  }
}

void writePercentages(Program& p, PredictionGrid& grid, std::int64_t divisor,
                      const std::function<std::int64_t(const QString&)>& sumOf) {
  // Returns before sumOf is called, so the percentages already in the grid stay as they are.
  if (p.BackTestRunning != 0) return;
  for (int i = 0; i < 10; ++i) grid.setGridPercent(i, percentText(sumOf(grid.GridCandidate(i)), divisor));
}

}  // namespace prediction
