#pragma once
// 新しいﾃﾞｰﾀの追加: placeholder window until its own work fills it in.

#include "app/program.h"
#include "platform/forms/form.h"

class TuikaForm : public forms::Form {
 public:
  explicit TuikaForm(Program& program)
      : forms::Form(program.ws, QStringLiteral("TuikaForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  Program& p;
};
