#include "windows/appearance_form.h"

#include "windows/program.h"
#include "windows/average_form.h"
#include "windows/do_re_form.h"
#include "windows/do_re_number_form.h"
#include "windows/past_form.h"
#include "model/statistics_pass.h"
#include "windows/use_data_form.h"
#include "platform/basic_format.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kBase = 3000;  // the base line Line1, on which the bars stand

// The options as designed, the Numbers 4 layout: 0, 1, 2 down the left, 3 and 4 on the right.
struct Place {
  double left, top, width;
};
constexpr Place kOption[5] = {
    {360, 240, 1815}, {360, 480, 1815}, {360, 720, 1815}, {2280, 240, 1380}, {2280, 480, 1380}};

QString whole(double v) { return QString::number(basic::WholePart(v)); }

}  // namespace

void AppearanceForm::design() {
  setCaption(QStringLiteral("出現率"));
  setSizable(false);
  move(3930, 75, 4140, 5325);

  auto& title = add(Label, 0, nullptr);
  title.move(120, 120, 3720, 240);
  title.setAlignment(2);

  forms::Font small;
  small.size = 7;
  auto& base = add(Line1, nullptr);
  base.setPoints(120, kBase, 3840, kBase);
  for (int d = 0; d < 10; ++d) {
    auto& bar = add(Shape, d, nullptr);
    bar.move(240 + 360 * d, kBase, 255, 0);
    bar.setFillStyle(0);
    bar.setFillColor(kDigitBarColor[d]);
    const double left = 120 + 360 * d;
    const double tops[3] = {3045, 3240, 3440};
    const QString designed[3] = {QString::number(d), QStringLiteral("0%"), QStringLiteral("0")};
    for (int row = 0; row < 3; ++row) {
      auto& l = add(Label, 1 + 10 * row + d, nullptr);
      l.move(left, tops[row], 495, 195);
      l.setAlignment(2);
      l.setBackStyle(0);
      // Neighbours stand 360 twips apart: a smaller size keeps "100%" apart,
      // and a count of four or more digits shrinks further to keep a gap.
      if (row > 0) l.setFont(small);
      if (row == 2) l.setFitWidth(360);
      l.setCaption(designed[row]);
    }
  }

  auto& frame = add(Frame, 0, nullptr);
  frame.move(120, 3720, 3720, 1065);
  const QString captions[5] = {QStringLiteral("すべての桁の統計"), QStringLiteral("千の桁の統計"),
                               QStringLiteral("百の桁の統計"), QStringLiteral("十の桁の統計"),
                               QStringLiteral("一の桁の統計")};
  for (int i = 0; i < 5; ++i) {
    auto& o = add(Option, i, &frame);
    o.move(kOption[i].left, kOption[i].top, kOption[i].width, 255);
    o.setCaption(captions[i]);
    o.onClick = [this, i] { Option_Click(i); };
  }
}

void AppearanceForm::Option_Click(int Index) {
  // During start-up only the first request computes.
  if (p.StartupCalcState == 1) {
    p.StartupCalcState = 2;
  } else if (p.StartupCalcState == 2) {
    return;
  }
  UseDataForm& use = p.useDataForm();
  // A range typed with its first draw after its last is no draw at all: the
  // counts show 0 and what divides by the draw count keeps its figures.
  const auto range = use.range(EmptyRange::Allowed);
  if (!range) return;
  showStatistics(StatisticsPass(p.history, use.isNumbers3(), range->first, range->last, Index), Index);
}

void AppearanceForm::layoutFor(bool numbers3) {
  // Numbers 3 has no thousands place: its option hides and each option after
  // it takes the place of the one before, keeping its own width.
  Option(1).setVisible(!numbers3);
  for (int i = 2; i < 5; ++i) {
    const Place& at = kOption[numbers3 ? i - 1 : i];
    Option(i).move(at.left, at.top);
  }
}

void AppearanceForm::showStatistics(const StatisticsResult& r, int Index) {
  // The shared items first: a scroll bar whose Max moves its value repaints
  // from them at once.
  auto narrow = [](std::int32_t v) {
    return std::int16_t(std::min<std::int32_t>(v, std::numeric_limits<std::int16_t>::max()));
  };
  p.stats.DoSeries = r.DoSeries;
  p.stats.ReSeries = r.ReSeries;
  for (int d = 0; d < 10; ++d) {
    p.stats.ReNumberCount[d] = narrow(r.ReNumberCount[d]);
    p.stats.DoNumberCount[d] = narrow(r.DoNumberCount[d]);
  }
  p.pastForm().Scroll->setMax(p.history.DrawCount() - 6);
  p.doReForm().Scroll->setMax(r.n - 10);

  for (int d = 0; d < 10; ++d) Label(21 + d).setCaption(QString::number(r.AppearCount[d]));
  const QString gameCaption = p.useDataForm().GameOption(r.numbers3).caption();
  Label(0).setCaption(gameCaption + QStringLiteral("の") + Option(Index).caption());
  // With no draw every step that divides fails and its target keeps its value.
  if (r.n <= 0) return;

  const double n = r.n;
  const double D = Index == 0 ? (r.numbers3 ? 3 : 4) * n : n;
  const double k = Index == 0 ? 2 : 8;
  for (int d = 0; d < 10; ++d) {
    const double count = double(r.AppearCount[d]);
    Label(11 + d).setCaption(whole(count * 100 / D) + QStringLiteral("%"));
    const double h = double(basic::RoundHalfEven(kBase - 2400 / (3 * n) * count * k));
    Shape(d).move(Shape(d).left(), h, Shape(d).width(), kBase - h);
  }

  p.averageForm().show(r);
  p.doReForm().showRates(r);
  p.doReNumberForm().showBars(r.n);
}
