#pragma once

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class SetUpForm : public forms::Form {
 public:
  explicit SetUpForm(SetupProgram& program)
      : forms::Form(program.ws, QStringLiteral("SetUpForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  SetupProgram& p;
};

}  // namespace setup
