#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/prediction_steps.h"
#include "windows/program.h"
#include "platform/basic_format.h"

using namespace prediction;

namespace {

// A number of three or four digits, without an allocation.
struct Digits {
  QChar c[4];
  int n;
  QChar operator[](int i) const { return c[i]; }
  operator QStringView() const { return QStringView(c, n); }
};

struct Straight {
  Program& p;
  PredictionGrid& grid;
  NumberLibrary& lib;
  Game g;
  DrawRange range;
  PlaceTables positionCount{};

  std::int32_t lastRecord() const { return range.last - 1; }

  // One digit per place: the digit of rank k of that place.
  Digits rankNumber(int k) {
    Digits s{{}, g.places};
    for (int place = 0; place < g.places; ++place) s.c[place] = QChar(u'0' + rankedDigit(lib, positionCount[place], k));
    return s;
  }
  QChar carryDigit(int k) {
    return recordDigitChar(p.history, lastRecord(), g.field, carryPlace(p, g, lastRecord(), k));
  }
  // The place (0..2) of a Numbers 3 base whose digit has rank k among the
  // base's own per-place counts, or the library's answer as it came.
  std::int32_t placeRank(const Digits& base, int k) {
    DigitTable values{};
    for (int place = 0; place < 3; ++place) {
      const int d = digitOf(base[place]);
      if (d >= 0) values[place] = positionCount[place][d];
    }
    return lib.CheckNumber(libraryValues(values), std::int16_t(k));
  }
  void count() { countPlaces(p.history, g.field, range.first, range.last, 1, positionCount); }
  void fillNumbers3();
  void fillNumbers4();
};

void Straight::fillNumbers3() {
  // base (1: RankNumber 1, 2: RankNumber 2), place rank, carry rank.
  struct Cell {
    int base, placeRank, carry;
  };
  static constexpr Cell kCells[8] = {{1, 3, 1}, {1, 3, 2}, {2, 1, 1}, {1, 1, 3},
                                     {2, 2, 2}, {2, 1, 3}, {1, 1, 4}, {2, 3, 4}};
  const Digits r1 = rankNumber(1), r2 = rankNumber(2);
  grid.setGridCandidate(0, r1);
  grid.setGridCandidate(1, r2);
  for (int i = 0; i < 8; ++i) {
    const Digits& base = kCells[i].base == 1 ? r1 : r2;
    const std::int32_t place = placeRank(base, kCells[i].placeRank);
    const QChar carry = carryDigit(kCells[i].carry);
    if (place < 0 || place > 2) continue;
    QChar text[3] = {base[0], base[1], base[2]};
    text[place] = carry;
    grid.setGridCandidate(2 + i, QStringView(text, 3));
  }
  // RankNumber 3, 4, 5, asked of the library only when a repair needs them.
  repairDuplicates(grid, lib, Check::Straight, 3, 3, [&](int step) { return QStringView(rankNumber(2 + step)).toString(); });
}

void Straight::fillNumbers4() {
  const Digits r = rankNumber(1);
  const QChar c1 = carryDigit(1), c2 = carryDigit(2), c3 = carryDigit(3);
  auto with = [&](int place, QChar digit) {
    QString text = QStringView(r).toString();
    text[place - 1] = digit;
    return text;
  };
  // The place (from 1; 0: none) that each of cells 0 to 8 takes a carried digit into.
  const struct {
    int place;
    QChar digit;
  } cells[9] = {{0, {}}, {4, c1}, {3, c1}, {2, c1}, {1, c1}, {4, c2}, {3, c2}, {2, c2}, {1, c2}};
  for (int i = 0; i < 9; ++i) {
    QChar text[4] = {r[0], r[1], r[2], r[3]};
    if (cells[i].place > 0) text[cells[i].place - 1] = cells[i].digit;
    grid.setGridCandidate(i, QStringView(text, 4));
  }
  const QChar last[4] = {r[0], r[1], c1, c2};
  grid.setGridCandidate(9, QStringView(last, 4));
  repairDuplicates(grid, lib, Check::Straight, 4, 4, [&](int step) { return with(5 - step, c3); });
}

}  // namespace

void YosouStraight(Program& p) {
  if (const auto in = inputOf(p)) YosouStraight(p, *in);
}

void YosouStraight(Program& p, const PredictionInput& in) {
  const DrawRange& range = in.range;
  Straight s{p, p.expectationForm().grid(), p.number(), in.game, range, {}};
  s.count();
  if (s.g.numbers3)
    s.fillNumbers3();
  else
    s.fillNumbers4();
  writePercentages(p, s.grid, std::int64_t(range.last - range.first) * s.g.places, [&](const QString& text) {
    std::int64_t sum = 0;
    for (int place = 0; place < s.g.places; ++place) {
      const int d = cellDigit(text, place);
      if (d >= 0) sum += s.positionCount[place][d];
    }
    return sum;
  });
}
