/*
 * Creates OptionForm on first request, reuses it afterwards, and titles the window.
 */
#include "app/option_form.h"

OptionForm& Program::optionForm() { return formOf<OptionForm>(QStringLiteral("OptionForm")); }

void OptionForm::design() { setCaption(QStringLiteral("電卓＆ﾒﾓ帳")); }
