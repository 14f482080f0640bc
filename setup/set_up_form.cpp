#include "setup/set_up_form.h"

namespace setup {

void SetUpForm::design() {}

}  // namespace setup
