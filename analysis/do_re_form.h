#pragma once
// 同一性＆連続性.

#include "app/resident_form.h"

class DoReForm : public ResidentForm {
 public:
  explicit DoReForm(Program& program) : ResidentForm(program, QStringLiteral("DoReForm")) {}

  forms::ControlRef<forms::ScrollBar> Scroll{this, QStringLiteral("Scroll")};
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // Repaints the window for the scroll bar's value.
  void Scroll_Change();

 protected:
  void design() override;
};
