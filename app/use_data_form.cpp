#include "app/use_data_form.h"

UseDataForm& Program::useDataForm() { return formOf<UseDataForm>(QStringLiteral("UseDataForm")); }

void UseDataForm::design() { setCaption(QStringLiteral("使用するﾃﾞｰﾀの限定")); }

void UseDataForm::Option_Click(int) {}

std::optional<DrawRange> UseDataForm::range() { return std::nullopt; }
