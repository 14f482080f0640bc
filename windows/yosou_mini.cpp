#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/prediction_grid.h"
#include "windows/program.h"
#include "windows/use_data_form.h"

using namespace prediction;

namespace {

QString mini(QChar tens, QChar ones) {
  const QChar text[3] = {u'*', tens, ones};
  return QString(text, 3);
}

}  // namespace

// Always on the Numbers 3 winning numbers: the Mini bet is its last two digits.
void YosouMini(Program& p) {
  const auto range = p.useDataForm().range();
  if (!range) return;
  auto& f = p.expectationForm();
  auto& lib = p.number();
  const Game n3{true, N3Number, 3};

  PlaceTables positionCount{};
  countPlaces(p.history, N3Number, range->first, range->last, 1, positionCount);
  const DigitTable& tens = positionCount[1];
  const DigitTable& ones = positionCount[2];
  QChar T[4], O[4];
  for (int k = 1; k <= 3; ++k) T[k] = QChar(u'0' + rankedDigit(lib, tens, k));
  for (int k = 1; k <= 3; ++k) O[k] = QChar(u'0' + rankedDigit(lib, ones, k));

  // Cell 4 is set below; {tens, ones} of each other cell.
  const QChar cells[10][2] = {{T[1], O[1]}, {T[1], O[2]}, {T[2], O[2]}, {T[3], O[3]}, {},
                              {O[2], T[2]}, {O[1], T[3]}, {O[2], T[1]}, {O[2], T[3]}, {O[3], T[1]}};
  for (int i = 0; i < 10; ++i)
    if (i != 4) setCell(f.GridCandidate(i), {u'*', cells[i][0], cells[i][1]});

  const std::int32_t last = range->last - 1;
  const int r = carryPlace(p, n3, last, 1);
  const QChar carried = recordDigitChar(p.history, last, N3Number, r);
  if (r == 0)
    setCell(f.GridCandidate(4), {u'*', carried, O[2]});
  else if (r == 1)
    setCell(f.GridCandidate(4), {u'*', carried, O[1]});
  else
    setCell(f.GridCandidate(4), {u'*', T[2], O[3]});

  const QChar fallbacks[4][2] = {{T[2], O[3]}, {T[1], O[3]}, {O[1], T[2]}, {O[3], T[3]}};
  repairDuplicates(f, lib, Check::Box, 3, 4,
                   [&](int step) { return mini(fallbacks[step - 1][0], fallbacks[step - 1][1]); });

  writePercentages(p, std::int64_t(range->last - range->first) * 2, [&](const QString& text) {
    const int x = cellDigit(text, 1), y = cellDigit(text, 2);
    return std::int64_t(x >= 0 ? tens[x] : 0) + (y >= 0 ? ones[y] : 0);
  });
}
