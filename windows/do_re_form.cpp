/*
 * Draws two line graphs over ten consecutive draws and lists seven rates below them. design()
 * builds both parts, with the lines flat and the rates at 0%. After that the scroll bar moves the
 * graph through the series that the statistics pass left in the shared p.stats, while showRates()
 * takes its figures from the result handed to it. The series must therefore be stored before the
 * scroll bar's range is set, as a change of its value repaints at once.
 */
#include "windows/do_re_form.h"

#include "windows/program.h"
#include "windows/use_data_form.h"
#include "model/statistics_pass.h"
#include "platform/basic_format.h"

namespace {

constexpr forms::Color kGrid = forms::colors::Grey;

// A series value s (0..4) stands at y (5 - s) x 180: 4 on the top grid line, 0 on the bottom one.
double pointY(QChar s) { return (5 - (s.unicode() - u'0')) * 180.0; }

// Drops the fraction, so 12.7 shows as 12%.
QString percent(double v) { return QString::number(basic::WholePart(v)) + QStringLiteral("%"); }

}  // namespace

void DoReForm::design() {
  setCaption(QStringLiteral("同一性＆連続性"));
  setSizable(false);
  move(10800, 5460, 3960, 3780);
  designGraph();
  designRates();
}

void DoReForm::designGraph() {
  auto& axis = add(Line, 0, nullptr);
  axis.setPoints(360, 120, 360, 900);
  for (int i = 1; i <= 5; ++i) {
    auto& l = add(Line, i, nullptr);
    l.setPoints(360, 180.0 * i, 3720, 180.0 * i);
    l.setBorderColor(kGrid);
  }
  for (int i = 0; i < 9; ++i) {
    const double x = 720 + 360.0 * i;
    // The ninth vertical line, at x 3600, is the separate control Line1, since the array ends at
    // index 13.
    auto& l = i < 8 ? add(Line, 6 + i, nullptr) : add(Line1, nullptr);
    l.setPoints(x, 840, x, 0);
    l.setBorderColor(kGrid);
  }
  const double yTops[5] = {120, 290, 460, 640, 810};
  for (int i = 0; i < 5; ++i) {
    // The y captions take 0 to 4 and the x captions start at 6; index 5 is not used.
    auto& l = add(Label, i, nullptr);
    l.move(120, yTops[i], 180, 180);
    l.setBackStyle(0);
    l.setCaption(QString::number(4 - i));
  }
  // Four-digit draw numbers stand 360 twips apart: in the smaller size, and
  // smaller still where they would touch.
  forms::Font small;
  small.size = 7;
  for (int i = 0; i < 10; ++i) {
    auto& l = add(Label, 6 + i, nullptr);
    l.move(120 + 360.0 * i, 960, 495, 180);
    l.setFont(small);
    l.setFitWidth(360);
    l.setAlignment(2);
    l.setBackStyle(0);
    l.setCaption(QString::number(i + 1));
  }
  // Both lines start flat on the 0 line until the first repaint.
  for (int k = 0; k < 9; ++k) {
    const double x1 = 360 + 360.0 * k, x2 = 720 + 360.0 * k;
    auto& red = add(DoLine, k, nullptr);
    red.setPoints(x1, 900, x2, 900);
    red.setBorderColor(forms::colors::Red);
    red.setBorderWidth(2);
    auto& blue = add(ReLine, k, nullptr);
    blue.setPoints(x1, 900, x2, 900);
    blue.setBorderColor(forms::colors::Blue);
    blue.setBorderWidth(2);
  }
  auto& bar = add(Scroll, nullptr, forms::ScrollBar::Orientation::Horizontal);
  bar.move(240, 1200, 3495, 255);
  bar.setMax(0);
  bar.setLargeChange(10);
  // Attached after the range is set, so that building the bar cannot start a repaint.
  bar.onChange = [this] { Scroll_Change(); };
}

void DoReForm::designRates() {
  const QString captions[7] = {QStringLiteral("前回当選番号と同一数字の出現率 :"),
                               QStringLiteral("0個の確率 :"),
                               QStringLiteral("1個の確率 :"),
                               QStringLiteral("2個の確率 :"),
                               QStringLiteral("3個の確率 :"),
                               QStringLiteral("4個の確率 :"),
                               QStringLiteral("各当選番号内の同一数字の出現率 :")};
  // Row r has its caption at 16 + r and its rate at 23 + r, so the last row uses 22 and 29.
  for (int row = 0; row < 7; ++row) {
    const double top = 1560 + 240.0 * row;
    auto& caption = add(Label, 16 + row, nullptr);
    caption.move(120, top, 2820, 210);
    caption.setAlignment(1);
    caption.setCaption(captions[row]);
    auto& rate = add(Label, 23 + row, nullptr);
    rate.move(3000, top, 600, 210);
    rate.setAlignment(1);
    rate.setCaption(QStringLiteral("0%"));
  }
}

void DoReForm::Scroll_Change() {
  const auto range = p.useDataForm().range();
  // Without a usable range the graph stays as it was.
  if (!range) return;
  const int v = Scroll->value();
  const QString& same = p.stats.DoSeries;
  const QString& carried = p.stats.ReSeries;
  const DrawHistory& history = p.history;
  for (int i = 0; i < 10; ++i) {
    // A point past the end of a series keeps its segment ends where they were.
    const qsizetype at = qsizetype(v) + i;
    if (at < same.size()) {
      const double y = pointY(same.at(at));
      // Point i starts segment i and ends segment i - 1; points 0 and 9 touch only one segment
      // each.
      if (i <= 8) DoLine(i).setY1(y);
      if (i >= 1) DoLine(i - 1).setY2(y);
    }
    // Draws of the range count from 1 and records from 0: with a first draw of 101, a scroll value
    // of 5 and i = 2, the record is 100 + 7 = 107.
    const qsizetype record = qsizetype(range->first) - 1 + at;
    // Past the end of the series the caption is blanked, although the segments stay.
    const bool shown = at < same.size() && record >= 0 && record < history.DrawCount();
    Label(6 + i).setCaption(shown ? QString::number(history.number(std::int32_t(record), DrawNo)) : QString());
    // The carry-over series has its own length and so its own check.
    if (at < carried.size()) {
      const double y = pointY(carried.at(at));
      if (i <= 8) ReLine(i).setY1(y);
      if (i >= 1) ReLine(i - 1).setY2(y);
    }
  }
}

void DoReForm::showRates(const StatisticsResult& r) {
  if (r.n <= 0) return;
  const double L = r.ReSeries.size();
  const auto& hist = r.ReHist;
  // The share of draws with at least one carried digit: counts of 30, 15, 4 and 1 in a series of
  // 100 give 50%.
  Label(23).setCaption(percent(100.0 * (hist[1] + hist[2] + hist[3] + hist[4]) / L));
  for (int c = 0; c <= 4; ++c) Label(24 + c).setCaption(percent(100.0 * hist[c] / L));
  // Measured against the other series, and rounded where the rates above are cut: 12.7 shows as
  // 13%.
  const double sameRate = double(hist[5]) / double(r.DoSeries.size()) * 100;
  Label(29).setCaption(QString::number(std::int64_t(basic::RoundHalfAway(sameRate))) + QStringLiteral("%"));
}
