// The installer's registry and folder procedures, over the registry store that
// pb32.exe uses (the same database file), so that what the installer writes
// and deletes is exactly what the main program reads.
#include "setup/setup_program.h"

#include "platform/desktop_file_type.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace setup {

QString SetupProgram::GetWindowsDir() {
  QString dir = qEnvironmentVariable("windir");
  // No Windows folder on this system: the per-user data folder stands for it.
  if (dir.isEmpty()) dir = desktop::dataHome();
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

QString DriveRoot(const QString& folder) {
  const QString home = QDir::homePath();
  const QString path = QDir::cleanPath(QDir(folder).absolutePath());
  if (!home.isEmpty() && home != QStringLiteral("/") && (path == home || path.startsWith(home + QLatin1Char('/'))))
    return home + QLatin1Char('/');
  // The mount point of the nearest folder that exists on the way.
  QString existing = path;
  while (!QFileInfo(existing).exists() && existing != QStringLiteral("/"))
    existing = QFileInfo(existing).path();
  QString root = QStorageInfo(existing).rootPath();
  if (root.isEmpty()) root = QStringLiteral("/");
  return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

QString SetupProgram::DefaultTargetFolder() { return DriveRoot(GetWindowsDir()) + QStringLiteral("Program Files/PB"); }

QString SetupProgram::GetRegString(reg::HKEY hKey, const QString& SubKey, const QString& ValueName) {
  QString result;
  reg::HKEY key = 0;
  RegResult = registry.RegOpenKeyA(hKey, textfile::encode(SubKey), &key);
  if (RegResult == reg::ERROR_SUCCESS) {
    std::uint32_t type = reg::REG_NONE;
    QByteArray data;
    RegResult = registry.RegQueryValueExA(key, textfile::encode(ValueName), &type, &data);
    if (RegResult == reg::ERROR_SUCCESS && type == reg::REG_SZ) {
      // The text runs to its terminating zero (a value without one is taken whole).
      const qsizetype end = data.indexOf('\0');
      result = textfile::decode(end < 0 ? data : data.left(end));
    }
  }
  RegResult = registry.RegCloseKey(key);
  return result;
}

bool SetupProgram::DeleteRegKey(reg::HKEY hKey, const QString& SubKey, const QString& KeyName) {
  bool deleted = false;
  reg::HKEY key = 0;
  RegResult = registry.RegOpenKeyA(hKey, textfile::encode(SubKey), &key);
  if (RegResult == reg::ERROR_SUCCESS) {
    // The store removes the key's sub-keys with it.
    RegResult = registry.RegDeleteKeyA(key, textfile::encode(KeyName));
    deleted = RegResult == reg::ERROR_SUCCESS;
  }
  RegResult = registry.RegCloseKey(key);
  return deleted;
}

}  // namespace setup
