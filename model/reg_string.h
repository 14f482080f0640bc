#pragma once
// The registry value writer that both programs carry: one text value, written
// as REG_SZ in the ANSI code page, its key created with any missing parents.
// The writing itself is reg::writeText, which the settings store shares.

#include "platform/registry.h"

#include <QString>

// True when the key SubKey below hKey could be opened or created and the
// value written; False otherwise. ValueName "" writes the key's default value.
// Raises nothing, shows nothing, changes none of its arguments.
bool SetRegString(reg::RegistryStore& registry, reg::HKEY hKey, const QString& SubKey, const QString& ValueName,
                  const QString& Value);
