/*
 * Stores the percentage texts and the title; a setter given an equal value returns early, marking
 * no change bit and notifying no view.
 */
#include "model/prediction_grid.h"

namespace prediction {

PredictionGrid::PredictionGrid(QString title) : title_(std::move(title)) {
  percents_.fill(QStringLiteral("0 %"));
}

void PredictionGrid::setGridPercent(int i, const QString& text) {
  if (percents_[i] == text) return;
  percents_[i] = text;
  changed(1u << (10 + i));
}

void PredictionGrid::setGridTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  changed(kTitleBit);
}

}  // namespace prediction
