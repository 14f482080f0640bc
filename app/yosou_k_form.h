#pragma once
// 過去の予想: placeholder window until its own work fills it in.

#include "app/resident_form.h"

class YosouKForm : public ResidentForm {
 public:
  explicit YosouKForm(Program& program) : ResidentForm(program, QStringLiteral("YosouKForm")) {}

 protected:
  void design() override;
};
