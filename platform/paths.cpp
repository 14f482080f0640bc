#include "platform/paths.h"

#include <QDir>

namespace paths {

QString withSlash(const QString& folder) {
  if (folder.isEmpty()) return QStringLiteral("./");
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString findNoCase(const QString& folder, const QString& name) {
  const QString dir = withSlash(folder);
  if (QFileInfo::exists(dir + name)) return dir + name;
  // Sorted, so that a folder holding two spellings always yields the same one.
  const QStringList entries =
      QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir + entry;
  }
  return dir + name;
}

}  // namespace paths
