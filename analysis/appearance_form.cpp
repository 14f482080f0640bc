/*
 * Hands out the program's single AppearanceForm, made on first use, and titles its window.
 */
#include "analysis/appearance_form.h"

AppearanceForm& Program::appearanceForm() { return formOf<AppearanceForm>(QStringLiteral("AppearanceForm")); }

void AppearanceForm::design() { setCaption(QStringLiteral("出現率")); }

void AppearanceForm::Option_Click(int) {}
