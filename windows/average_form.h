#pragma once
// 平均当選金額＆期待値: average prizes and the expected value, both written
// by the statistics pass.

#include "windows/resident_form.h"

struct StatisticsResult;

class AverageForm : public ResidentForm {
 public:
  explicit AverageForm(Program& program) : ResidentForm(program, QStringLiteral("AverageForm")) {}

  // 0..5 captions of the six averages (overall, straight, box, set-straight,
  // set-box, Mini); 6 caption of the expected value; 7..12 their "円" and 13
  // the expected value's; 14..19 the averages; 20 the expected value.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // The averages and the expected value of one statistics pass; a pass over
  // no draw leaves them as they were, as every quotient fails.
  void show(const StatisticsResult& r);
  // Names the game whose expected value is shown.
  void showGame(bool numbers3);

 protected:
  void design() override;
};
