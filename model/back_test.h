#pragma once
// The scoring of the back-test: which of a step's ten candidates hit the draw
// that follows the window, the hit lines that say so and the totals of a
// pass. The window that moves the range and runs the predictions is
// windows/saiten_form.h.

#include "model/number_library.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace backtest {

// "第<record>回<kind><drawn>:<candidate>" and CR LF.
QString hitLine(std::int32_t record, const QString& kind, QStringView drawn, const QString& candidate);

// The tally of one pass over one game, and its hit lines not yet shown.
// record is the number (from 1) of the draw scored against, drawn its winning
// number as stored; candidates are the grid's ten texts after the prediction.
class PassScore {
 public:
  explicit PassScore(bool numbers3) : numbers3_(numbers3) {}

  // One line per equal candidate; Numbers 4 bets the first five cells only.
  void straight(std::int32_t record, QStringView drawn, const CandidateTexts& candidates);
  // One line, naming the cell the library's box check answers (1 to 10).
  void box(NumberLibrary& lib, std::int32_t record, QStringView drawn, const CandidateTexts& candidates);
  // One line per candidate whose characters 2 and 3 are the drawn number's last two.
  void mini(std::int32_t record, QStringView drawn, const CandidateTexts& candidates);

  bool hasLines() const { return !lines_.isEmpty(); }
  // The hit lines found since the last call; they are then gone from here.
  QString takeLines();
  // The closing statistics of the pass: the three counts (Mini for Numbers 3 only).
  QString totals() const;

  // Wider than the counters of old: no history can overflow them.
  std::int32_t StraightHits = 0, BoxHits = 0, MiniHits = 0;

 private:
  bool numbers3_;
  QString lines_;
};

}  // namespace backtest
