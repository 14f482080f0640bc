#include "setup/setup_program.h"

#include "setup/change_f_form.h"
#include "setup/install.h"
#include "setup/main_form.h"
#include "setup/set_up_form.h"
#include "setup/welcome_form.h"

#include <QFileInfo>

namespace setup {

SetupProgram::SetupProgram(forms::WindowSystem& ws, reg::RegistryStore& registry, QString programPath,
                           QString arguments)
    : ws(ws), registry(registry), programPath(std::move(programPath)), arguments(std::move(arguments)) {
  AppDir = QFileInfo(this->programPath).absolutePath();
  if (!AppDir.endsWith(QLatin1Char('/'))) AppDir += QLatin1Char('/');
  toolkit_ = std::make_unique<SetupToolkit>(AppDir);
  work_ = std::make_unique<InstallWork>(*this);
}

SetupProgram::~SetupProgram() = default;

MainForm& SetupProgram::mainForm() { return forms::created(mainForm_, *this); }
WelcomeForm& SetupProgram::welcomeForm() { return forms::created(welcomeForm_, *this); }
SetUpForm& SetupProgram::setUpForm() { return forms::created(setUpForm_, *this); }
ChangeFForm& SetupProgram::changeFForm() { return forms::created(changeFForm_, *this); }

void QuitConfirm(SetupProgram& program) {
  const QString question =
      program.setUpForm().InstallCommand->caption() + QStringLiteral("の途中ですが、終了してよろしいですか？");
  if (program.ws.msgBox(question, forms::vbOKCancel, kAppName) == forms::vbOK) program.mainForm().unload();
}

void Main(SetupProgram& p) {
  // 1. The titles. The message boxes carry "Pelbrook32" of themselves.
  p.mainForm().load();
  p.mainForm().setCaption(kAppName);
  p.welcomeForm().load();
  p.welcomeForm().setCaption(kAppName);
  p.setUpForm().load();
  p.setUpForm().setCaption(kAppName);
  p.welcomeForm().LabelSoftName->setCaption(kSoftName);

  // 2. The default target folder, on the drive of the Windows folder.
  p.setUpForm().FLabel->setCaption(p.DefaultTargetFolder());
  p.changeFForm().Drive->setDrive(DriveRoot(p.GetWindowsDir()));

  // 3. The installed files.
  p.work().table.Fill();

  // 4. The backdrop stays behind the screens for the whole run.
  p.mainForm().show();

  // 5. The mode: both tests are always made.
  const bool minusU = p.arguments.left(2) == QStringLiteral("-u");
  const bool registered =
      !p.GetRegString(reg::HKEY_LOCAL_MACHINE, kUninstallKey + kUninstallName, QStringLiteral("DisplayName")).isEmpty();

  if (minusU || registered) {
    // 6. Uninstall mode.
    p.setUpForm().SetUninstallMode();
    p.setUpForm().showModal();
  } else {
    // 7. Install mode.
    p.welcomeForm().showModal();
  }
}

}  // namespace setup
