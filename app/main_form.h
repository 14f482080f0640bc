#pragma once
// The main window: the MDI frame that holds the nine resident windows, runs
// start-up and shut-down, carries the menus and saves window placement every
// second.

#include "app/program.h"
#include "platform/forms/form.h"

class MainForm : public forms::Form {
 public:
  explicit MainForm(Program& program)
      : forms::Form(program.ws, QStringLiteral("MainForm"), forms::FormKind::MdiParent), p(program) {}

  void MDIForm_Load();

 protected:
  void design() override;
  void Form_Load() override { MDIForm_Load(); }

 private:
  Program& p;
};
