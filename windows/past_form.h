#pragma once
// 過去の当選番号＆金額の一覧: a page of six consecutive draws of the whole
// history, with the winning number and the prizes of the chosen game.

#include "windows/resident_form.h"

class PastForm : public ResidentForm {
 public:
  explicit PastForm(Program& program) : ResidentForm(program, QStringLiteral("PastForm")) {}

  // The first record shown; the statistics pass sets Max to DrawCount - 6.
  forms::ControlRef<forms::ScrollBar> Scroll{this, QStringLiteral("Scroll")};
  // 0..6 column headers; row a (0..5) is 7a + 7 .. 7a + 13: draw number,
  // winning number, straight, box, set-straight, set-box, Mini.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // Repaints the window for the scroll bar's value.
  void Scroll_Change();

 protected:
  void design() override;
};
