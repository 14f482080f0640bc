/*
 * Fills and repairs the ten candidate cells that the player sees, with the captions themselves as
 * the working data. A repair takes the captions once, lets the number library name a cell, and
 * keeps its copy in step with each replacement. Percentages are computed from the captions, so
 * they belong after the last repair.
 */
#include "windows/prediction_grid.h"

#include "windows/expectation_form.h"
#include "windows/program.h"
#include "windows/use_data_form.h"

namespace prediction {

Game currentGame(Program& p) {
  if (p.useDataForm().isNumbers3()) return kNumbers3;
  return kNumbers4;
}

int carryPlace(Program& p, const Game& g, std::int32_t r, int k) {
  return carryPlace(p.number(), p.history, p.stats.ReNumberCount, g, r, k);
}

void setCell(forms::Label& cell, QStringView text) {
  if (cell.caption() != text) cell.setCaption(text.toString());
}

void setCell(forms::Label& cell, std::initializer_list<QChar> chars) {
  // The view only borrows the list's characters; toString copies them before the list goes away.
  setCell(cell, QStringView(chars.begin(), qsizetype(chars.size())));
}

Candidates10 gridTexts(ExpectationForm& f) {
  Candidates10 texts;
  for (int i = 0; i < 10; ++i) texts[i] = f.GridCandidate(i).caption();
  return texts;
}

void repairDuplicates(ExpectationForm& f, NumberLibrary& lib, Check check, int mode, int steps,
                      const std::function<QString(int step)>& fallback) {
  // Read once: only the repaired cell changes between the questions.
  Candidates10 texts = gridTexts(f);
  for (int step = 1; step <= steps; ++step) {
    const std::int16_t r = check == Check::Box ? lib.CheckYosouBox(std::int16_t(mode), texts)
                                               : lib.CheckYosouStr(std::int16_t(mode), texts);
    // The answer is both stop signal and index, so it is tested before it selects a cell.
    if (r < 0 || r > 9) return;
    f.GridCandidate(r).setCaption(fallback(step));
    // Without this the next check would still see the replaced text and could name the same cell
    // again.
    texts[r] = f.GridCandidate(r).caption();
  }
}

void writePercentages(Program& p, std::int64_t divisor, const std::function<std::int64_t(const QString&)>& sumOf) {
  if (p.BackTestRunning != 0) return;
  auto& f = p.expectationForm();
  for (int i = 0; i < 10; ++i) f.GridPercent(i).setCaption(percentText(sumOf(f.GridCandidate(i).caption()), divisor));
}

}  // namespace prediction
