// The installer's registry and folder procedures, over the registry store that
// pb32.exe uses (the same database file), so that what the installer writes
// and deletes is exactly what the main program reads.
#include "setup/setup_program.h"

#include "platform/desktop_file_type.h"
#include "platform/forms/file_controls.h"
#include "platform/text_file.h"

namespace setup {

QString SetupProgram::GetWindowsDir() {
  QString dir = qEnvironmentVariable("windir");
  // No Windows folder on this system: the per-user data folder stands for it.
  if (dir.isEmpty()) dir = desktop::dataHome();
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

// The drive list's own rule, so that the default target and the drive list agree.
QString DriveRoot(const QString& folder) { return forms::driveOf(folder); }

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
