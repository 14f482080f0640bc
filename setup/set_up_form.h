#pragma once
// The set-up screen: in install mode the target folder with the way to
// change it, back to the welcome screen, and the installation; in uninstall
// mode the uninstall and the re-setup. The mode is the caption of
// InstallCommand, which Main sets before the screen first shows.

#include "setup/setup_screen.h"

namespace setup {

class SetUpForm : public SetupScreen {
 public:
  explicit SetUpForm(SetupProgram& program) : SetupScreen(program, QStringLiteral("SetUpForm")) {}

  forms::ControlRef<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  // The target folder.
  forms::ControlRef<forms::Label> FLabel{this, QStringLiteral("FLabel")};
  forms::ControlRef<forms::CommandButton> ChangeFCommand{this, QStringLiteral("ChangeFCommand")};
  forms::ControlRef<forms::CommandButton> ReturnCommand{this, QStringLiteral("ReturnCommand")};
  forms::ControlRef<forms::CommandButton> InstallCommand{this, QStringLiteral("InstallCommand")};
  forms::ControlRef<forms::CommandButton> CanCommand{this, QStringLiteral("CanCommand")};
  // The separator above the buttons: 0 grey, 1 white below it.
  forms::ControlArray<forms::Line> Line{this, QStringLiteral("Line")};

  void InstallCommand_Click();
  void ReturnCommand_Click();
  void ChangeFCommand_Click();
  // The close box asks the quit question too.
  void CanCommand_Click();

  // Turns the screen into the uninstall screen.
  void SetUninstallMode();

 protected:
  void design() override;
  void cancel() override { CanCommand_Click(); }
};

}  // namespace setup
