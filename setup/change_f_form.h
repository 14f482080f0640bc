#pragma once

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class ChangeFForm : public forms::Form {
 public:
  explicit ChangeFForm(SetupProgram& program)
      : forms::Form(program.ws, QStringLiteral("ChangeFForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  SetupProgram& p;
};

}  // namespace setup
