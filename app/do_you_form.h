#pragma once
// Do you know ...: placeholder window until its own work fills it in.

#include "app/program.h"
#include "platform/forms/form.h"

class DoYouForm : public forms::Form {
 public:
  explicit DoYouForm(Program& program)
      : forms::Form(program.ws, QStringLiteral("DoYouForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  Program& p;
};
