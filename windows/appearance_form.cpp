#include "windows/appearance_form.h"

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
QString percent(std::int64_t v) { return QString::number(v) + QStringLiteral("%"); }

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
      // Neighbours stand 360 twips apart: a smaller size keeps "100%" and five-digit counts apart.
      if (row > 0) l.setFont(small);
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
  const auto range = use.range();
  if (!range) return;
  showStatistics(StatisticsPass(p.history, use.isNumbers3(), range->first, range->last, Index), Index);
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
  const QString gameCaption = p.useDataForm().Option(r.numbers3 ? 0 : 1).caption();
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

  AverageForm& average = p.averageForm();
  std::int64_t total = 0;
  for (std::int64_t s : r.PrizeSum) total += s;
  average.Label(14).setCaption(basic::FormatGrouped(basic::WholePart(double(total) / (4 * n))));
  for (int i = 0; i < 5; ++i)
    average.Label(15 + i).setCaption(basic::FormatGrouped(basic::WholePart(double(r.PrizeSum[i]) / n)));
  const double a = double(r.PrizeSum[0]) / n, b = double(r.PrizeSum[1]) / n, m = double(r.PrizeSum[4]) / n;
  if (r.numbers3) {
    const double expected = (a / 1000 + b * 3 / 1000 + m / 100) / 3;
    average.Label(20).setCaption(QString::number(std::int64_t(basic::RoundHalfAway(expected))));
  } else {
    average.Label(20).setCaption(whole((a / 10000 + b * 12 / 10000) / 2));
  }

  DoReForm& rates = p.doReForm();
  const double L = r.ReSeries.size();
  const auto& hist = r.ReHist;
  rates.Label(23).setCaption(whole(100.0 * (hist[1] + hist[2] + hist[3] + hist[4]) / L) + QStringLiteral("%"));
  for (int c = 0; c <= 4; ++c) rates.Label(24 + c).setCaption(whole(100.0 * hist[c] / L) + QStringLiteral("%"));
  const double sameRate = double(hist[5]) / double(r.DoSeries.size()) * 100;
  rates.Label(29).setCaption(percent(std::int64_t(basic::RoundHalfAway(sameRate))));

  // Twips in single precision, as the bars have always been placed.
  DoReNumberForm& bars = p.doReNumberForm();
  for (int d = 0; d < 10; ++d) {
    auto& up = bars.ReShape(d);
    const float top = float(720 - 840 / n * p.stats.ReNumberCount[d]);
    up.move(up.left(), top, up.width(), float(840 - top));
    auto& down = bars.DoShape(d);
    down.setHeight(float(720 / (n / 10) * p.stats.DoNumberCount[d]));
  }
}
