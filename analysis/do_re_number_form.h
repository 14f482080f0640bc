#pragma once
// 同一性＆連続性に出てきた数字: placeholder window until its own work fills it in.

#include "app/resident_form.h"

class DoReNumberForm : public ResidentForm {
 public:
  explicit DoReNumberForm(Program& program) : ResidentForm(program, QStringLiteral("DoReNumberForm")) {}

 protected:
  void design() override;
};
