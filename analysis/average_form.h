#pragma once
// 平均当選金額＆期待値: average prizes and the expected value.

#include "app/resident_form.h"

class AverageForm : public ResidentForm {
 public:
  explicit AverageForm(Program& program) : ResidentForm(program, QStringLiteral("AverageForm")) {}

  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

 protected:
  void design() override;
};
