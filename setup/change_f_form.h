#pragma once
// ﾌｫﾙﾀﾞの変更: the folder chooser of the set-up screen. The drive list and
// the folder list choose the target folder; a folder can be made in the
// open one, from the menu bar or from the pop-up menu of the right mouse
// button over the folder list. The close box hides it, as "ｷｬﾝｾﾙ" does.

#include "setup/setup_screen.h"
#include "platform/forms/file_controls.h"

namespace setup {

class ChangeFForm : public SetupScreen {
 public:
  explicit ChangeFForm(SetupProgram& program) : SetupScreen(program, QStringLiteral("ChangeFForm")) {}

  forms::ControlRef<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlRef<forms::DriveListBox> Drive{this, QStringLiteral("Drive")};
  forms::ControlRef<forms::DirListBox> Dir{this, QStringLiteral("Dir")};
  forms::ControlRef<forms::CommandButton> OkCommand{this, QStringLiteral("OkCommand")};
  forms::ControlRef<forms::CommandButton> HideCommand{this, QStringLiteral("HideCommand")};
  forms::ControlRef<forms::Menu> MakeFolda{this, QStringLiteral("MakeFolda")};
  // Hidden from the menu bar: it holds the pop-up menu of the folder list.
  forms::ControlRef<forms::Menu> TopMenu{this, QStringLiteral("TopMenu")};
  forms::ControlRef<forms::Menu> MakeFoldaPop{this, QStringLiteral("MakeFoldaPop")};

  void Drive_Change();
  void Dir_MouseDown(int Button, int Shift, double X, double Y);
  void MakeFolda_Click();
  void MakeFoldaPop_Click();
  void OkCommand_Click();
  void HideCommand_Click();

 protected:
  void design() override;
  void cancel() override { HideCommand_Click(); }
};

}  // namespace setup
