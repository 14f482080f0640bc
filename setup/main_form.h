#pragma once

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class MainForm : public forms::Form {
 public:
  explicit MainForm(SetupProgram& program)
      : forms::Form(program.ws, QStringLiteral("MainForm"), forms::FormKind::Dialog), p(program) {}

 protected:
  void design() override;

 private:
  SetupProgram& p;
};

}  // namespace setup
