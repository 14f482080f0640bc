#pragma once
// What the installer's screens share: each is a fixed-size dialog centred
// over the backdrop when it loads, and its close box does what its cancel
// button does instead of closing it.

#include "setup/setup_program.h"
#include "platform/forms/form.h"

namespace setup {

class SetupScreen : public forms::Form {
 public:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;

 protected:
  SetupScreen(SetupProgram& program, const QString& name)
      : forms::Form(program.ws, name, forms::FormKind::Dialog), p(program) {}

  // The cancel button's handler, which the close box runs.
  virtual void cancel() = 0;
  // A fixed-size screen whose frame holds width x height twips (the client
  // area with the menu bar, if any): the outer size counts the standard frame
  // until the window system fits the real one around that inside.
  void fixClientArea(double width, double height);
  // The etched rule above the buttons from the left margin to right, at y:
  // line 0 grey, line 1 white just below it.
  void addRule(forms::ControlArray<forms::Line>& line, double right, double y);

  SetupProgram& p;
};

}  // namespace setup
