/*
 * Fills the prediction grid with candidates judged without regard to the order of their digits,
 * and gives them percentages. Digits are counted over the range, the number library turns the
 * counts into key digits, and these are mixed with digits carried over from the range's last draw.
 * Candidates that duplicate another are then replaced from a few spare combinations. The
 * percentages are drawn from the same digit counts.
 */
#include "windows/expectation_form.h"
#include "windows/yosou.h"
#include "windows/prediction_steps.h"
#include "windows/program.h"

#include <cstdlib>
#include <optional>

using namespace prediction;

namespace {

// The state of one run. The order is fixed: count() fills digitCount, buildKeyDigits() needs it
// for the key digits, and the fill methods need both.
struct Box {
  Program& p;
  PredictionGrid& grid;
  NumberLibrary& lib;
  Game g;
  DrawRange range;
  DigitTable digitCount{};
  QChar key[6];  // KeyDigits: K1 is key[0]

  // With the all-data preset the ten draws that end the range are counted in
  // a pass of their own, four times over for Numbers 3.
  void count(bool allDataPreset) {
    PlaceTables perPlace{};
    if (!allDataPreset) {
      countPlaces(p.history, g.field, range.first, range.last, 1, perPlace);
    } else {
      // For records 1 to 100, 1 to 90 are counted once here, and 91 to 100 in the next call, with
      // weight 4 for Numbers 3.
      countPlaces(p.history, g.field, range.first, range.last - 10, 1, perPlace);
      countPlaces(p.history, g.field, range.last - 9, range.last, g.numbers3 ? 4 : 1, perPlace);
    }
    // The places are added together because a box candidate does not depend on where a digit
    // stands.
    for (int place = 0; place < g.places; ++place)
      for (int d = 0; d < 10; ++d) digitCount[d] += perPlace[place][d];
  }
  QChar rankedChar(int k) { return QChar(u'0' + rankedDigit(lib, digitCount, k)); }
  // The library's number, kept to the game's width whatever it answers.
  void buildKeyDigits() {
    const std::int32_t modulus = g.numbers3 ? 1000 : 10000;
    std::int32_t top = g.numbers3 ? lib.Get3Number(libraryValues(digitCount)) : lib.Get4Number(libraryValues(digitCount));
    // The remainder is taken before abs, so even the smallest integer has a valid absolute value.
    // For Numbers 3 both 1234 and -1234 become 234.
    if (top < 0 || top >= modulus) top = std::abs(top % modulus);
    const int k = g.numbers3 ? 4 : 5;
    // Filled from the last place backwards, which keeps leading zeros: 52 in Numbers 3 gives 0, 5,
    // 2. Two ranked digits follow, so Numbers 3 uses five keys and Numbers 4 all six.
    for (int i = g.places - 1; i >= 0; --i, top /= 10) key[i] = QChar(u'0' + top % 10);
    key[g.places] = rankedChar(k);
    key[g.places + 1] = rankedChar(k + 1);
  }
  QChar K(int i) const { return key[i - 1]; }
  // The last draw's digit at place P k, or nothing when P k names no place.
  std::optional<QChar> carryNumbers3(int k) {
    // The range counts records from 1 and the history from 0, so last - 1 is the range's last
    // draw.
    const std::int32_t a = carryAnswer(p.number(), p.history, p.stats.ReNumberCount, g, range.last - 1, k);
    if (a < 0 || a > 2) return std::nullopt;
    return recordDigitChar(p.history, range.last - 1, g.field, int(a));
  }
  QChar carryNumbers4(int k) {
    return recordDigitChar(p.history, range.last - 1, g.field, carryPlace(p, g, range.last - 1, k));
  }
  void set(int cell, std::initializer_list<QChar> chars) {
    grid.setGridCandidate(cell, QStringView(chars.begin(), qsizetype(chars.size())));
  }
  void fillNumbers3();
  void fillNumbers4();
};

QString txt(std::initializer_list<QChar> chars) { return QString(chars.begin(), qsizetype(chars.size())); }

// Without a carried digit the cells built on it are not written: 0, 1, 3 and 5 for the first, 6
// for the second, 8 and 9 for the third. Cells 2, 4 and 7 use no carried digit.
void Box::fillNumbers3() {
  if (const auto c1 = carryNumbers3(1)) {
    set(0, {K(1), *c1, K(3)});
    set(1, {*c1, K(1), K(2)});
    set(3, {*c1, K(2), K(3)});
    set(5, {K(2), *c1, K(4)});
  }
  set(2, {K(2), K(3), K(4)});
  set(4, {K(1), K(2), K(5)});
  if (const auto c2 = carryNumbers3(2)) set(6, {*c2, K(2), K(3)});
  set(7, {K(1), K(2), rankedChar(6)});
  if (const auto c3 = carryNumbers3(3)) {
    set(8, {*c3, K(1), K(2)});
    set(9, {*c3, K(2), K(3)});
  }
  // Built only when a repair needs them: the last two ask the library.
  repairDuplicates(grid, lib, Check::Box, 3, 4, [&](int step) {
    switch (step) {
      case 1: return txt({K(3), K(4), K(5)});
      case 2: return txt({K(2), K(3), K(5)});
      case 3: return txt({K(2), K(3), rankedChar(7)});
      default: return txt({K(2), K(3), rankedChar(8)});
    }
  });
}

void Box::fillNumbers4() {
  // Here a carried digit is always returned, so unlike Numbers 3 no cell is skipped.
  const QChar c1 = carryNumbers4(1), c2 = carryNumbers4(2), c3 = carryNumbers4(3), c4 = carryNumbers4(4);
  const QChar r7 = rankedChar(7), r8 = rankedChar(8), r9 = rankedChar(9);
  set(0, {K(1), K(2), K(5), K(6)});
  set(1, {K(1), K(2), K(5), r8});
  set(2, {K(3), K(4), K(5), r9});
  set(3, {K(1), K(2), K(4), r9});
  set(4, {K(1), K(2), K(3), K(5)});
  set(5, {K(2), K(3), K(4), r7});
  set(6, {K(5), c1, c2, c4});
  set(7, {K(5), c1, c2, c3});
  set(8, {K(5), c4, c2, c3});
  set(9, {K(1), K(2), K(6), r7});
  // The 3 is the number of spare combinations and must agree with the switch, whose default arm
  // serves the last step; Numbers 3 passes 4 for its four.
  repairDuplicates(grid, lib, Check::Box, 4, 3, [&](int step) {
    switch (step) {
      case 1: return txt({K(1), K(4), K(5), K(6)});
      case 2: return txt({K(1), K(2), K(6), r8});
      default: return txt({K(1), K(2), K(4), r9});
    }
  });
}

}  // namespace

void YosouBox(Program& p) {
  // A range that names no record of the history leaves no last draw to read.
  if (const auto in = inputOf(p)) YosouBox(p, *in);
}

void YosouBox(Program& p, const PredictionInput& in) {
  Box b{p, p.expectationForm().grid(), p.number(), in.game, in.range, {}, {}};
  b.count(in.wholeHistory);
  b.buildKeyDigits();
  if (b.g.numbers3)
    b.fillNumbers3();
  else
    b.fillNumbers4();
  const std::int64_t span = in.range.last - in.range.first;
  // The sum for a cell adds the count of each of its digits, a repeated digit each time: with 30
  // for digit 1 and 25 for digit 2, 112 gives 85. A position that holds no digit adds nothing.
  writePercentages(p, b.grid, span * (b.g.numbers3 ? 9 : 12), [&](const QString& text) {
    std::int64_t sum = 0;
    for (int i = 0; i < b.g.places; ++i) {
      const int d = cellDigit(text, i);
      if (d >= 0) sum += b.digitCount[d];
    }
    return sum;
  });
}
