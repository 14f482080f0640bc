#pragma once
// 同一性＆連続性: a graph of ten consecutive draws of the range (red: the
// same-digit value, blue: the carry-over count) with the draw numbers under
// the points, and the rates that the statistics pass writes.

#include "windows/resident_form.h"

struct StatisticsResult;

class DoReForm : public ResidentForm {
 public:
  explicit DoReForm(Program& program) : ResidentForm(program, QStringLiteral("DoReForm")) {}

  // Scrolls the graph over the draws of the range; the statistics pass sets Max.
  forms::ControlRef<forms::ScrollBar> Scroll{this, QStringLiteral("Scroll")};
  // 0..4 y captions "4".."0"; 6..15 x captions under points 0..9; 16..22
  // captions of the rates; 23..29 the rates.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  // Segment k joins point k (Y1) to point k + 1 (Y2).
  forms::ControlArray<forms::Line> DoLine{this, QStringLiteral("DoLine")};
  forms::ControlArray<forms::Line> ReLine{this, QStringLiteral("ReLine")};
  // 0 the y axis; 1..5 horizontal grid lines; 6..13 and Line1 vertical ones.
  forms::ControlArray<forms::Line> Line{this, QStringLiteral("Line")};
  forms::ControlRef<forms::Line> Line1{this, QStringLiteral("Line1")};

  // Repaints the graph for the scroll bar's value.
  void Scroll_Change();
  // The rates of one statistics pass; a pass over no draw leaves them as they were.
  void showRates(const StatisticsResult& r);

 protected:
  void design() override;

 private:
  void designGraph();
  void designRates();
};
