#pragma once
// The PredictionGrid: the ten GridCandidate texts with their GridPercent
// texts, and the GridTitle. The three prediction procedures, their repairs,
// the back-test's scoring and the reports read and write these values; the
// prediction window (ExpectationForm) only shows them. Nothing clears the
// grid: each prediction starts from what the last one left.

#include "model/number_library.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace prediction {

class PredictionGrid {
 public:
  // Empty candidates, "0 %" everywhere, and the given title.
  explicit PredictionGrid(QString title = QString());

  const QString& GridCandidate(int i) const { return candidates_[i]; }
  const QString& GridPercent(int i) const { return percents_[i]; }
  const QString& GridTitle() const { return title_; }
  void setGridCandidate(int i, QStringView text) {
    if (candidates_.set(i, text)) changed(1u << i);
  }
  void setGridPercent(int i, const QString& text);
  void setGridTitle(const QString& title);

  // The ten candidates with the bytes the library reads.
  const CandidateTexts& candidates() const { return candidates_; }

  // The view that shows the grid: told of each change as it happens, or,
  // while the grid is held, only at show() and at the last release.
  std::function<void()> onShow;
  void hold() { ++held_; }
  void release() {
    if (held_ > 0 && --held_ == 0) show();
  }
  void show() {
    if (changed_ != 0 && onShow) onShow();
  }
  // Which values changed since the view last asked: bit i candidate i, bit
  // 10 + i percentage i, bit 20 the title. Asking forgets them.
  static constexpr std::uint32_t kTitleBit = 1u << 20;
  std::uint32_t takeChanges() { return std::exchange(changed_, 0u); }

 private:
  void changed(std::uint32_t bit) {
    changed_ |= bit;
    if (held_ == 0) show();
  }

  CandidateTexts candidates_;
  std::array<QString, 10> percents_;
  QString title_;
  std::uint32_t changed_ = 0;
  int held_ = 0;
};

// Holds a grid's view for the life of the object.
class HeldGrid {
 public:
  explicit HeldGrid(PredictionGrid& g) : g_(g) { g_.hold(); }
  ~HeldGrid() { g_.release(); }
  HeldGrid(const HeldGrid&) = delete;
  HeldGrid& operator=(const HeldGrid&) = delete;

 private:
  PredictionGrid& g_;
};

}  // namespace prediction
