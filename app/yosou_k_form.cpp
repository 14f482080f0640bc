/*
 * Creates YosouKForm on first request, reuses it afterwards, and titles the window.
 */
#include "app/yosou_k_form.h"

YosouKForm& Program::yosouKForm() { return formOf<YosouKForm>(QStringLiteral("YosouKForm")); }

void YosouKForm::design() { setCaption(QStringLiteral("過去の予想")); }
