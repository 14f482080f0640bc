/*
 * Shows seven rows of caption, amount and unit, filled from one statistics pass. design() leaves
 * the amounts blank until show() writes them. showGame() changes only the caption of the last row,
 * so it has to be called for the same game as the pass that show() gets.
 */
#include "windows/average_form.h"

#include "model/statistics_pass.h"
#include "platform/basic_format.h"

namespace {

// Seven rows: the six averages, then, after a gap, the expected value.
constexpr double kRowTop[7] = {90, 315, 540, 765, 990, 1215, 1500};
constexpr double kRowHeight = 210;
// The amounts begin where the captions end: 60 + 2340 = 2400.
constexpr double kCaptionLeft = 60, kCaptionWidth = 2340;
constexpr double kValueLeft = 2400, kValueWidth = 900;
constexpr double kUnitLeft = 3330, kUnitWidth = 240;

}  // namespace

void AverageForm::design() {
  setCaption(QStringLiteral("平均当選金額＆期待値"));
  setSizable(false);
  move(105, 3210, 3810, 2250);

  const QString captions[7] = {QStringLiteral("平均当選金額 :"),
                               QStringLiteral("ｽﾄﾚｰﾄの平均当選金額 :"),
                               QStringLiteral("ﾎﾞｯｸｽの平均当選金額 :"),
                               QStringLiteral("ｾｯﾄのｽﾄﾚｰﾄの平均当選金額 :"),
                               QStringLiteral("ｾｯﾄのﾎﾞｯｸｽの平均当選金額 :"),
                               QStringLiteral("ﾐﾆの平均当選金額 :"),
                               QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の期待値 :")};
  for (int row = 0; row < 7; ++row) {
    const double top = kRowTop[row];
    auto& caption = add(Label, row, nullptr);
    caption.move(kCaptionLeft, top, kCaptionWidth, kRowHeight);
    caption.setAlignment(1);
    caption.setCaption(captions[row]);
    // Row r owns labels r, 7 + r and 14 + r, so the last row has 6, 13 and 20.
    auto& unit = add(Label, 7 + row, nullptr);
    unit.move(kUnitLeft, top, kUnitWidth, kRowHeight);
    unit.setCaption(QStringLiteral("円"));
    auto& value = add(Label, 14 + row, nullptr);
    value.move(kValueLeft, top, kValueWidth, kRowHeight);
    value.setAlignment(1);
  }
}

void AverageForm::show(const StatisticsResult& r) {
  if (r.n <= 0) return;
  const double n = r.n;
  std::int64_t total = 0;
  for (std::int64_t s : r.PrizeSum) total += s;
  // Sums of 4,000,000 in all over 10 draws give 4,000,000 / 40 = 100,000.
  Label(14).setCaption(basic::FormatGrouped(basic::WholePart(double(total) / (4 * n))));
  for (int i = 0; i < 5; ++i) Label(15 + i).setCaption(basic::FormatGrouped(basic::WholePart(double(r.PrizeSum[i]) / n)));
  // Sums 0, 1 and 4 are straight, box and Mini, in the order of labels 15 to 19.
  const double a = double(r.PrizeSum[0]) / n, b = double(r.PrizeSum[1]) / n, m = double(r.PrizeSum[4]) / n;
  if (r.numbers3) {
    // With averages of 90,000, 15,000 and 9,000 this is (90 + 45 + 90) / 3 = 75.
    const double expected = (a / 1000 + b * 3 / 1000 + m / 100) / 3;
    Label(20).setCaption(QString::number(std::int64_t(basic::RoundHalfAway(expected))));
  } else {
    // Mini has no part here, and the fraction is dropped: 900,000 and 37,500 give (90 + 45) / 2 =
    // 67.5, shown as 67.
    Label(20).setCaption(QString::number(basic::WholePart((a / 10000 + b * 12 / 10000) / 2)));
  }
}

void AverageForm::showGame(bool numbers3) {
  Label(6).setCaption(numbers3 ? QStringLiteral("ﾅﾝﾊﾞｰｽﾞ3の期待値 :") : QStringLiteral("ﾅﾝﾊﾞｰｽﾞ4の期待値 :"));
}
