/*
 * Passes its arguments straight to reg::writeText and returns that function's result.
 */
#include "model/reg_string.h"

bool SetRegString(reg::RegistryStore& registry, reg::HKEY hKey, const QString& SubKey, const QString& ValueName,
                  const QString& Value) {
  return reg::writeText(registry, hKey, SubKey, ValueName, Value);
}
