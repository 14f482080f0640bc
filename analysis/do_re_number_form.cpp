/*
 * Keeps one DoReNumberForm per Program, created when first asked for, and sets its title.
 */
#include "analysis/do_re_number_form.h"

DoReNumberForm& Program::doReNumberForm() { return formOf<DoReNumberForm>(QStringLiteral("DoReNumberForm")); }

void DoReNumberForm::design() { setCaption(QStringLiteral("同一性＆連続性に出てきた数字")); }
