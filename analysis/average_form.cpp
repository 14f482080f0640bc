/*
 * Creates AverageForm on first request, returns that same window afterwards, and titles it.
 */
#include "analysis/average_form.h"

AverageForm& Program::averageForm() { return formOf<AverageForm>(QStringLiteral("AverageForm")); }

void AverageForm::design() { setCaption(QStringLiteral("平均当選金額＆期待値")); }
