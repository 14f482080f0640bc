/*
 * Compares a step's candidates with one drawn number by three rules, and for each hit appends a
 * text line and raises that rule's counter. The lines gather across calls until takeLines hands
 * them over, while the counters run on for totals.
 */
#include "model/back_test.h"

#include <utility>

namespace backtest {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kStraight = QStringLiteral(" ｽﾄﾚｰﾄ : ");
const QString kBox = QStringLiteral(" ﾎﾞｯｸｽ : ");
const QString kMini = QStringLiteral(" ﾐﾆ : ");

}  // namespace

QString hitLine(std::int32_t record, const QString& kind, QStringView drawn, const QString& candidate) {
  return QStringLiteral("第") + QString::number(record) + QStringLiteral("回") + kind + drawn.toString() + QStringLiteral(":") +
         candidate + kCrLf;
}

void PassScore::straight(std::int32_t record, QStringView drawn, const CandidateTexts& candidates) {
  const int cells = numbers3_ ? 10 : 5;
  CandidateTexts::Buffer buffer;
  for (int i = 0; i < cells; ++i) {
    if (candidates.view(i, buffer) != drawn) continue;
    lines_ += hitLine(record, kStraight, drawn, candidates[i]);
    ++StraightHits;
  }
}

void PassScore::box(NumberLibrary& lib, std::int32_t record, QStringView drawn, const CandidateTexts& candidates) {
  const std::int16_t r = numbers3_ ? lib.OkYosouBox3(drawn, candidates) : lib.OkYosouBox4(drawn, candidates);
  // The library's answer counts from 1, so 10 means candidates[9]; anything outside 1 to 10 scores
  // nothing and must not reach the index below.
  if (r < 1 || r > 10) return;
  lines_ += hitLine(record, kBox, drawn, candidates[r - 1]);
  ++BoxHits;
}

void PassScore::mini(std::int32_t record, QStringView drawn, const CandidateTexts& candidates) {
  // For drawn "567" this is "67", so candidate "167" hits and "560" does not.
  const QStringView lastTwo = drawn.mid(1, 2);
  CandidateTexts::Buffer buffer;
  for (int i = 0; i < 10; ++i) {
    if (candidates.view(i, buffer).mid(1, 2) != lastTwo) continue;
    lines_ += hitLine(record, kMini, drawn, candidates[i]);
    ++MiniHits;
  }
}

// The exchange leaves lines_ empty, so hasLines turns false; the counters are untouched.
QString PassScore::takeLines() { return std::exchange(lines_, QString()); }

QString PassScore::totals() const {
  QString t = kCrLf + QStringLiteral("当選結果の統計") + kCrLf + kCrLf;
  t += QStringLiteral("ｽﾄﾚｰﾄ : ") + QString::number(StraightHits) + QStringLiteral("回") + kCrLf;
  t += QStringLiteral("ﾎﾞｯｸｽ : ") + QString::number(BoxHits) + QStringLiteral("回") + kCrLf;
  if (numbers3_) t += QStringLiteral("ﾐﾆ : ") + QString::number(MiniHits) + QStringLiteral("回") + kCrLf;
  return t + kCrLf;
}

}  // namespace backtest
