#pragma once
// 過去の当選番号＆金額の一覧.

#include "app/resident_form.h"

class PastForm : public ResidentForm {
 public:
  explicit PastForm(Program& program) : ResidentForm(program, QStringLiteral("PastForm")) {}

  forms::ControlRef<forms::ScrollBar> Scroll{this, QStringLiteral("Scroll")};
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // Repaints the window for the scroll bar's value.
  void Scroll_Change();

 protected:
  void design() override;
};
