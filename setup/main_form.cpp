#include "setup/main_form.h"

namespace setup {

void MainForm::design() {}

}  // namespace setup
