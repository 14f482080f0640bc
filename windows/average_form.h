#pragma once
// 平均当選金額＆期待値: average prizes and the expected value, both written
// by the statistics pass.

#include "windows/resident_form.h"

class AverageForm : public ResidentForm {
 public:
  explicit AverageForm(Program& program) : ResidentForm(program, QStringLiteral("AverageForm")) {}

  // 0..5 captions of the six averages (overall, straight, box, set-straight,
  // set-box, Mini); 6 caption of the expected value; 7..12 their "円" and 13
  // the expected value's; 14..19 the averages; 20 the expected value.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

 protected:
  void design() override;
};
