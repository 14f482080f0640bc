#pragma once
// The welcome screen of an installation: the picture, the product name, the
// notice and the buttons on to the set-up screen or out of the installer.

#include "setup/setup_screen.h"
#include "platform/forms/file_controls.h"

namespace setup {

class WelcomeForm : public SetupScreen {
 public:
  explicit WelcomeForm(SetupProgram& program) : SetupScreen(program, QStringLiteral("WelcomeForm")) {}

  forms::ControlRef<forms::Image> Image1{this, QStringLiteral("Image1")};
  forms::ControlRef<forms::Label> Label1{this, QStringLiteral("Label1")};
  forms::ControlRef<forms::Label> LabelSoftName{this, QStringLiteral("LabelSoftName")};
  forms::ControlRef<forms::Label> MassegeLabel{this, QStringLiteral("MassegeLabel")};
  forms::ControlRef<forms::CommandButton> NextCommand{this, QStringLiteral("NextCommand")};
  forms::ControlRef<forms::CommandButton> CanCommand{this, QStringLiteral("CanCommand")};
  // The separator above the buttons: 0 grey, 1 white below it.
  forms::ControlArray<forms::Line> Line{this, QStringLiteral("Line")};

  void Form_Load() override;
  void NextCommand_Click();
  // The close box asks the quit question too.
  void CanCommand_Click();

  // The notice of the welcome screen.
  static QString Notice();

 protected:
  void design() override;
  void cancel() override { CanCommand_Click(); }
};

}  // namespace setup
