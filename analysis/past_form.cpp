/*
 * Creates PastForm on first request, reuses it afterwards, and titles the window.
 */
#include "analysis/past_form.h"

PastForm& Program::pastForm() { return formOf<PastForm>(QStringLiteral("PastForm")); }

void PastForm::design() { setCaption(QStringLiteral("過去の当選番号＆金額の一覧")); }

void PastForm::Scroll_Change() {}
