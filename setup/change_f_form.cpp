#include "setup/change_f_form.h"

namespace setup {

void ChangeFForm::design() {}

}  // namespace setup
