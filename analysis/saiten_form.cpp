/*
 * Creates the SaitenForm dialog on first request, reuses it afterwards, and titles it.
 */
#include "analysis/saiten_form.h"

SaitenForm& Program::saitenForm() { return formOf<SaitenForm>(QStringLiteral("SaitenForm")); }

void SaitenForm::design() { setCaption(QStringLiteral("採点")); }
