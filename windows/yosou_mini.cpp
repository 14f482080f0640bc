/*
 * Fills the ten cells of the prediction grid with two-digit Mini candidates and writes a
 * percentage for each. Digit counts per place over the chosen draw range give three ranked tens
 * and three ranked ones digits, which are paired into nine cells. Cell 4 depends on a carried
 * digit, so duplicates are repaired only once it is set, and percentages come last, from the final
 * texts.
 */
#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/prediction_steps.h"
#include "windows/program.h"

using namespace prediction;

namespace {

// A Mini cell: "*", then the tens and the ones digit.
struct MiniText {
  // The view points into this object, so it must not outlive it; the repair callback below copies
  // with toString() for that reason.
  QChar text[3];
  operator QStringView() const { return QStringView(text, 3); }
};
MiniText mini(QChar tens, QChar ones) { return {{u'*', tens, ones}}; }

}  // namespace

void YosouMini(Program& p) {
  if (const auto in = inputOf(p)) YosouMini(p, *in);
}

// Always on the Numbers 3 winning numbers, whatever the game: the Mini bet is
// their last two digits.
void YosouMini(Program& p, const PredictionInput& in) {
  const DrawRange* range = &in.range;
  auto& grid = p.expectationForm().grid();
  auto& lib = p.number();
  const Game n3{true, N3Number, 3};

  PlaceTables positionCount{};
  countPlaces(p.history, N3Number, range->first, range->last, 1, positionCount);
  const DigitTable& tens = positionCount[1];
  const DigitTable& ones = positionCount[2];
  // Indexed by rank from 1; element 0 stays unused.
  QChar T[4], O[4];
  for (int k = 1; k <= 3; ++k) T[k] = QChar(u'0' + rankedDigit(lib, tens, k));
  for (int k = 1; k <= 3; ++k) O[k] = QChar(u'0' + rankedDigit(lib, ones, k));

  // Cell 4 is set below; {tens, ones} of each other cell.
  const QChar cells[10][2] = {{T[1], O[1]}, {T[1], O[2]}, {T[2], O[2]}, {T[3], O[3]}, {},
                              {O[2], T[2]}, {O[1], T[3]}, {O[2], T[1]}, {O[2], T[3]}, {O[3], T[1]}};
  for (int i = 0; i < 10; ++i)
    if (i != 4) grid.setGridCandidate(i, mini(cells[i][0], cells[i][1]));

  // range->last is exclusive, so the newest record counted is one before it.
  const std::int32_t last = range->last - 1;
  const int r = carryPlace(p, n3, last, 1);
  const QChar carried = recordDigitChar(p.history, last, N3Number, r);
  if (r == 0)
    grid.setGridCandidate(4, mini(carried, O[2]));
  else if (r == 1)
    grid.setGridCandidate(4, mini(carried, O[1]));
  else
    grid.setGridCandidate(4, mini(T[2], O[3]));

  // Steps count from 1, so step 1 offers {T[2], O[3]}.
  const QChar fallbacks[4][2] = {{T[2], O[3]}, {T[1], O[3]}, {O[1], T[2]}, {O[3], T[3]}};
  repairDuplicates(grid, lib, Check::Box, 3, 4,
                   [&](int step) { return QStringView(mini(fallbacks[step - 1][0], fallbacks[step - 1][1])).toString(); });

  // Each draw adds one tens and one ones digit, hence the doubling: 100 draws give 200, and "*47"
  // scores tens[4] + ones[7].
  writePercentages(p, grid, std::int64_t(range->last - range->first) * 2, [&](const QString& text) {
    const int x = cellDigit(text, 1), y = cellDigit(text, 2);
    return std::int64_t(x >= 0 ? tens[x] : 0) + (y >= 0 ? ones[y] : 0);
  });
}
