/*
 * Creates the DoYouForm dialog on first request, reuses it afterwards, and titles it.
 */
#include "app/do_you_form.h"

DoYouForm& Program::doYouForm() { return formOf<DoYouForm>(QStringLiteral("DoYouForm")); }

void DoYouForm::design() { setCaption(QStringLiteral("Do you know ...")); }
