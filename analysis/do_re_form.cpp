/*
 * Creates DoReForm once, on first request, and gives its window a title.
 */
#include "analysis/do_re_form.h"

DoReForm& Program::doReForm() { return formOf<DoReForm>(QStringLiteral("DoReForm")); }

void DoReForm::design() { setCaption(QStringLiteral("同一性＆連続性")); }

void DoReForm::Scroll_Change() {}
