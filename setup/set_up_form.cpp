/*
 * Builds one screen that serves both installing and uninstalling, with the button captions as its
 * only record of the mode. Main loads it, puts the default target into FLabel and, for
 * uninstalling, calls SetUninstallMode before showing it. The click handlers read the captions
 * back to choose which InstallWork run to start.
 */
#include "setup/set_up_form.h"

#include "setup/change_f_form.h"
#include "setup/install.h"
#include "setup/welcome_form.h"

#include <QStringList>

namespace setup {

void SetUpForm::design() {
  fixClientArea(5535, 2565);

  auto& label = add(Label, nullptr);
  label.setCaption(QStringLiteral("以下のﾌｫﾙﾀﾞにｾｯﾄｱｯﾌﾟします。"));
  label.move(120, 120, 5295, 975);
  auto& frame = add(Frame, 0, nullptr);
  frame.setCaption(QStringLiteral("ﾌｫﾙﾀﾞ"));
  frame.move(120, 480, 5295, 615);
  // No caption is set here: Main fills in the default target, and Install reads its folder from
  // this label.
  auto& folder = add(FLabel, &frame);
  folder.move(240, 240, 4815, 255);

  auto& change = add(ChangeFCommand, nullptr);
  change.setCaption(QStringLiteral("ｲﾝｽﾄｰﾙするﾌｫﾙﾀﾞの変更"));
  change.move(3000, 1200, 2295, 375);
  change.onClick = [this] { ChangeFCommand_Click(); };

  addRule(Line, 5415, 1920);

  auto& back = add(ReturnCommand, nullptr);
  back.setCaption(QStringLiteral("戻る"));
  back.move(1440, 2040, 1215, 375);
  back.onClick = [this] { ReturnCommand_Click(); };
  auto& install = add(InstallCommand, nullptr);
  install.setCaption(kInstallCaption);
  install.move(2640, 2040, 1215, 375);
  install.onClick = [this] { InstallCommand_Click(); };
  auto& cancel = add(CanCommand, nullptr);
  cancel.setCaption(QStringLiteral("ｷｬﾝｾﾙ"));
  cancel.move(3960, 2040, 1215, 375);
  cancel.onClick = [this] { CanCommand_Click(); };
}

void SetUpForm::SetUninstallMode() {
  InstallCommand->setCaption(kUninstallCaption);
  // The folder controls have no use now: Uninstall and ReSetup don't read FLabel.
  Frame(0).setVisible(false);
  ChangeFCommand->setVisible(false);
  // With a width of 1215 the button now ends at 2535, 105 short of InstallCommand at 2640, the
  // same gap as before CanCommand.
  ReturnCommand->setLeft(1320);
  ReturnCommand->setCaption(QStringLiteral("再ｾｯﾄｱｯﾌﾟ"));
  Label->setCaption(QStringList{QStringLiteral("ｱﾝｲﾝｽﾄｰﾙを行います。"), QString(), QString(),
                                QStringLiteral("[ｱﾝｲﾝｽﾄｰﾙ]を押すとｱﾝｲﾝｽﾄｰﾙします。"),
                                QStringLiteral("[ｷｬﾝｾﾙ]を押すとｱﾝｲﾝｽﾄｰﾙを中止します。")}
                        .join(QLatin1Char('\n')));
}

void SetUpForm::InstallCommand_Click() {
  // Any caption other than kInstallCaption starts the uninstall.
  if (InstallCommand->caption() == kInstallCaption)
    p.work().Install();
  else
    p.work().Uninstall();
}

void SetUpForm::ReturnCommand_Click() {
  const QString caption = ReturnCommand->caption();
  // These literals must match those set in design and SetUninstallMode, or the click does nothing.
  if (caption == QStringLiteral("戻る")) {
    hide();
    p.welcomeForm().showModal();
  } else if (caption == QStringLiteral("再ｾｯﾄｱｯﾌﾟ")) {
    // The registration stays until the re-setup has its outcome: it is what
    // lets a re-setup stopped half way be started again.
    p.work().ReSetup(p.RegisteredProgramFolder());
  }
}

void SetUpForm::ChangeFCommand_Click() {
  ChangeFForm& chooser = p.changeFForm();
  // A target folder that does not exist yet leaves the list where it was.
  chooser.Dir->setPath(FLabel->caption());
  chooser.showModal();
}

// On OK the backdrop unloads, and its Form_Unload takes this screen along.
void SetUpForm::CanCommand_Click() { QuitConfirm(p); }

}  // namespace setup
