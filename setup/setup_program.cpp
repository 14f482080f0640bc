#include "setup/setup_program.h"

#include "setup/change_f_form.h"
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
}

SetupProgram::~SetupProgram() = default;

MainForm& SetupProgram::mainForm() {
  if (!mainForm_) mainForm_ = std::make_unique<MainForm>(*this);
  return *mainForm_;
}
WelcomeForm& SetupProgram::welcomeForm() {
  if (!welcomeForm_) welcomeForm_ = std::make_unique<WelcomeForm>(*this);
  return *welcomeForm_;
}
SetUpForm& SetupProgram::setUpForm() {
  if (!setUpForm_) setUpForm_ = std::make_unique<SetUpForm>(*this);
  return *setUpForm_;
}
ChangeFForm& SetupProgram::changeFForm() {
  if (!changeFForm_) changeFForm_ = std::make_unique<ChangeFForm>(*this);
  return *changeFForm_;
}

void Main(SetupProgram& program) {}

}  // namespace setup
