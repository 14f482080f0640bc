/*
 * Declares a dialog built on the Program's window system, with its controls as members that are
 * bound to the form by name.
 */
#pragma once
// 採点: the back-test of the program's own predictions.

#include "app/program.h"
#include "platform/forms/form.h"

class SaitenForm : public forms::Form {
 public:
  explicit SaitenForm(Program& program)
      : forms::Form(program.ws, QStringLiteral("SaitenForm"), forms::FormKind::Dialog), p(program) {}

  forms::ControlRef<forms::CommandButton> SaitenCommand{this, QStringLiteral("SaitenCommand")};
  forms::ControlArray<forms::TextBox> SaitenText{this, QStringLiteral("SaitenText")};
  forms::ControlArray<forms::Shape> Shape{this, QStringLiteral("Shape")};
  forms::ControlRef<forms::OptionButton> Option3{this, QStringLiteral("Option3")};

 protected:
  void design() override;

 private:
  // Held by reference, not owned: the Program must outlive this dialog.
  Program& p;
};
