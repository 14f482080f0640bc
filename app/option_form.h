#pragma once
// 電卓＆ﾒﾓ帳: the calculator and the memo pad.

#include "app/resident_form.h"

class OptionForm : public ResidentForm {
 public:
  explicit OptionForm(Program& program) : ResidentForm(program, QStringLiteral("OptionForm")) {}

  // The memo, and its print button.
  forms::ControlRef<forms::TextBox> Text{this, QStringLiteral("Text")};
  forms::ControlRef<forms::CommandButton> PrintText{this, QStringLiteral("PrintText")};

 protected:
  void design() override;
};
