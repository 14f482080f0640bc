#include "model/mod_reg.h"

#include "platform/text_file.h"

bool SetRegString(reg::RegistryStore& registry, reg::HKEY hKey, const QString& SubKey, const QString& ValueName,
                  const QString& Value) {
  reg::HKEY key = 0;
  if (registry.RegCreateKeyA(hKey, textfile::encode(SubKey), &key) != reg::ERROR_SUCCESS) return false;
  // The ANSI bytes and one terminating zero, all counted, so that a text
  // with double-byte characters is stored whole.
  QByteArray data = textfile::encode(Value);
  data.append('\0');
  const bool written = registry.RegSetValueExA(key, textfile::encode(ValueName), 0, reg::REG_SZ, data) ==
                       reg::ERROR_SUCCESS;
  registry.RegCloseKey(key);
  return written;
}
