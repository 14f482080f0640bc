#include "windows/do_re_number_form.h"

#include "windows/program.h"
void DoReNumberForm::design() {
  setCaption(QStringLiteral("同一性＆連続性に出てきた数字"));
  setSizable(false);
  move(7170, 5475, 3615, 2580);

  // The captions name the rows: the blue one above its bars, the red one
  // below, where the bars rarely reach; each one line of the 9-point font high.
  auto& re = add(Label, 10, nullptr);
  re.move(240, 60, 2955, 195);
  re.setBackStyle(0);
  re.setForeColor(forms::colors::Blue);
  re.setCaption(QStringLiteral("連続性に出てきた数字"));
  auto& same = add(Label, 11, nullptr);
  same.move(240, 1860, 2955, 195);
  same.setBackStyle(0);
  same.setForeColor(forms::colors::Red);
  same.setCaption(QStringLiteral("同一性に出てきた数字"));

  for (int d = 0; d < 10; ++d) {
    const double left = 240 + 300 * d;
    // Designed as for a digit never seen: a carry bar of 120, no group bar.
    auto& up = add(ReShape, d, nullptr);
    up.move(left, 720, 255, 120);
    up.setFillStyle(0);
    up.setFillColor(forms::colors::Blue);
    auto& down = add(DoShape, d, nullptr);
    down.move(left, 1080, 255, 0);
    down.setFillStyle(0);
    down.setFillColor(forms::colors::Red);
    auto& digit = add(Label, d, nullptr);
    digit.move(left, 855, 255, 210);
    digit.setAlignment(2);
    digit.setBackStyle(0);
    digit.setCaption(QString::number(d));
  }
}

void DoReNumberForm::showBars(std::int32_t draws) {
  if (draws <= 0) return;
  const double n = draws;
  // Bar edges are computed in single precision, which settles the twip that a
  // bar falling between two twips lands on.
  for (int d = 0; d < 10; ++d) {
    auto& up = ReShape(d);
    const float top = float(720 - 840 / n * p.stats.ReNumberCount[d]);
    up.move(up.left(), top, up.width(), float(840 - top));
    auto& down = DoShape(d);
    down.setHeight(float(720 / (n / 10) * p.stats.DoNumberCount[d]));
  }
}
