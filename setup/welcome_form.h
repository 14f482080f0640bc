#pragma once

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class WelcomeForm : public forms::Form {
 public:
  explicit WelcomeForm(SetupProgram& program)
      : forms::Form(program.ws, QStringLiteral("WelcomeForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  SetupProgram& p;
};

}  // namespace setup
