#pragma once
// The product's name, the same for both programs: their title, the settings
// store's application, the menu folder.

#include <QString>

inline const QString kAppName = QStringLiteral("Pelbrook32");
