#include "setup/welcome_form.h"

namespace setup {

void WelcomeForm::design() {}

}  // namespace setup
