/*
 * Creates the VersionForm dialog on first request, reuses it afterwards, and titles it.
 */
#include "app/version_form.h"

VersionForm& Program::versionForm() { return formOf<VersionForm>(QStringLiteral("VersionForm")); }

void VersionForm::design() { setCaption(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報")); }
