#include "platform/settings_store.h"

#include "platform/text_file.h"

namespace {

QString keyName(const QString& app, const QString& section) {
  QString path = SettingsStore::kRoot + u'\\' + app;
  if (!section.isEmpty()) path += u'\\' + section;
  return path;
}

QByteArray keyPath(const QString& app, const QString& section) { return textfile::encode(keyName(app, section)); }

}  // namespace

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultText) const {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) return defaultText;
  reg::HKEY h = 0;
  if (registry_.RegOpenKeyA(reg::HKEY_CURRENT_USER, keyPath(app, section), &h) != reg::ERROR_SUCCESS)
    return defaultText;
  std::uint32_t type = reg::REG_NONE;
  QByteArray data;
  const long r = registry_.RegQueryValueExA(h, textfile::encode(key), &type, &data);
  registry_.RegCloseKey(h);
  if (r != reg::ERROR_SUCCESS || type != reg::REG_SZ) return defaultText;
  // Stored with its terminating zero; read back without it.
  if (data.endsWith('\0')) data.chop(1);
  return textfile::decode(data);
}

bool SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
  if (app.isEmpty() || section.isEmpty() || key.isEmpty()) return false;
  return reg::writeText(registry_, reg::HKEY_CURRENT_USER, keyName(app, section), key, value);
}

bool SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
  if (app.isEmpty()) return false;
  // A section, or the whole application, goes with everything below it.
  if (section.isEmpty() || key.isEmpty())
    return registry_.RegDeleteKeyA(reg::HKEY_CURRENT_USER, keyPath(app, section)) == reg::ERROR_SUCCESS;
  reg::HKEY h = 0;
  if (registry_.RegOpenKeyA(reg::HKEY_CURRENT_USER, keyPath(app, section), &h) != reg::ERROR_SUCCESS)
    return false;
  const long r = registry_.RegDeleteValueA(h, textfile::encode(key));
  registry_.RegCloseKey(h);
  return r == reg::ERROR_SUCCESS;
}
