#pragma once
// 出現率: digit appearance counts, percentages and bars. Its option handler
// is the statistics pass.

#include "app/resident_form.h"

class AppearanceForm : public ResidentForm {
 public:
  explicit AppearanceForm(Program& program) : ResidentForm(program, QStringLiteral("AppearanceForm")) {}

  // 0 すべての桁の統計, 1 千の桁, 2 百の桁, 3 十の桁, 4 一の桁.
  forms::ControlArray<forms::OptionButton> Option{this, QStringLiteral("Option")};
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};

  // The statistics pass over the game and range of UseDataForm.
  void Option_Click(int Index);

 protected:
  void design() override;
};
