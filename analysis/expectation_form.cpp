/*
 * Hands out the one ExpectationForm, stored in the Program under that name, and sets its window
 * title.
 */
#include "analysis/expectation_form.h"

ExpectationForm& Program::expectationForm() { return formOf<ExpectationForm>(QStringLiteral("ExpectationForm")); }

void ExpectationForm::design() { setCaption(QStringLiteral("当選確率の計算")); }

void ExpectationForm::Keisan() {}
void ExpectationForm::Command2_Click(int) {}
