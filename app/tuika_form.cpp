/*
 * Creates the TuikaForm dialog on first request, reuses it afterwards, and titles it.
 */
#include "app/tuika_form.h"

TuikaForm& Program::tuikaForm() { return formOf<TuikaForm>(QStringLiteral("TuikaForm")); }

void TuikaForm::design() { setCaption(QStringLiteral("新しいﾃﾞｰﾀの追加")); }
