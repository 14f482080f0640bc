#include "setup/toolkit/setup_kit.h"

#include "platform/desktop_file_type.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The user's configuration folder, without a trailing "/".
QString configHome() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  return QDir::homePath() + QStringLiteral("/.config");
}

// A name fit for file names and menu categories: the letters and digits of
// the text in lower case, words joined by "-"; a text with other characters
// (Japanese ones) gets a short digest of itself so that two names stay apart.
QString idOf(const QString& text) {
  QString id;
  bool plain = true;
  for (const QChar c : text) {
    if (c.unicode() < 128 && c.isLetterOrNumber()) {
      id += c.toLower();
    } else {
      if (c != u' ' && c != u'.' && c != u'-' && c != u'_') plain = false;
      if (!id.isEmpty() && !id.endsWith(u'-')) id += u'-';
    }
  }
  while (id.endsWith(u'-')) id.chop(1);
  if (!plain || id.isEmpty()) {
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    id += (id.isEmpty() ? QString() : QStringLiteral("-")) + QString::fromLatin1(digest);
  }
  return id;
}

// A value of a desktop entry: the escapes of its string type.
QString entryValue(const QString& text) {
  QString out;
  for (const QChar c : text) {
    if (c == u'\\') out += QStringLiteral("\\\\");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else out += c;
  }
  return out;
}

// One argument of an Exec line, quoted so that the launcher passes it whole.
QString execArgument(const QString& arg) {
  QString out = QStringLiteral("\"");
  for (const QChar c : arg) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
    if (c == u'%') out += u'%';
    out += c;
  }
  return out + u'"';
}

QString xmlText(const QString& text) { return text.toHtmlEscaped(); }

bool writeFile(const QString& path, const QByteArray& content) {
  return QDir().mkpath(QFileInfo(path).path()) && textfile::writeFileBytes(path, content);
}

// The program icon, from the library's own resources, into the user's icon
// theme folder; false when there is no icon or it could not be written.
bool installIcon() {
  return desktop::installThemeIcon(QStringLiteral(":/pelbrook32/icon.png"), QStringLiteral("apps"),
                                   QLatin1String(kSetupKitIconName));
}

QString decoded(const char* text) { return text ? textfile::decode(QByteArray(text)) : QString(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t fCreateShellFolder(const char* folderName) {
  const QString name = decoded(folderName);
  const QString data = desktop::dataHome();
  if (name.isEmpty() || data.isEmpty()) return 0;
  const QString id = idOf(name);
  installIcon();  // a menu without its icon still works
  const QString directory = QStringLiteral(
                                "[Desktop Entry]\n"
                                "Type=Directory\n"
                                "Name=%1\n"
                                "Icon=%2\n")
                                .arg(entryValue(name), QLatin1String(kSetupKitIconName));
  const QString menu = QStringLiteral(
                           "<Menu>\n"
                           "  <Name>Applications</Name>\n"
                           "  <Menu>\n"
                           "    <Name>%1</Name>\n"
                           "    <Directory>%2.directory</Directory>\n"
                           "    <Include>\n"
                           "      <Category>X-%2</Category>\n"
                           "    </Include>\n"
                           "  </Menu>\n"
                           "</Menu>\n")
                           .arg(xmlText(name), id);
  const bool ok = writeFile(data + QStringLiteral("/desktop-directories/") + id + QStringLiteral(".directory"),
                            directory.toUtf8()) &&
                  writeFile(configHome() + QStringLiteral("/menus/applications-merged/") + id + QStringLiteral(".menu"),
                            menu.toUtf8());
  return ok ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) std::int32_t fCreateShellLink(const char* folderName,
                                                                               const char* linkName,
                                                                               const char* targetPath,
                                                                               const char* arguments) {
  const QString folder = decoded(folderName);
  const QString name = decoded(linkName);
  QString target = decoded(targetPath);
  const QString args = decoded(arguments);
  const QString data = desktop::dataHome();
  if (folder.isEmpty() || name.isEmpty() || target.isEmpty() || data.isEmpty()) return 0;
  // Fixed names are found without regard to case (Readme.txt is readme.txt).
  const QFileInfo given(target);
  target = paths::findNoCase(given.path(), given.fileName());
  const QFileInfo info(target);
  const bool program = info.isFile() && info.isExecutable();
  QString exec;
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n").arg(entryValue(name));
  if (program) {
    exec = execArgument(target);
    if (!args.isEmpty()) exec += u' ' + args;
    // A menu hides the entry once the program is gone.
    entry += QStringLiteral("TryExec=%1\n").arg(entryValue(target));
    entry += QStringLiteral("Path=%1\n").arg(entryValue(info.absolutePath()));
    entry += QStringLiteral("Icon=%1\n").arg(QLatin1String(kSetupKitIconName));
  } else {
    exec = QStringLiteral("xdg-open ") + execArgument(target);
    entry += QStringLiteral("Icon=text-x-generic\n");
  }
  entry += QStringLiteral("Exec=%1\n").arg(entryValue(exec));
  // The sub-menu's own category, and a registered main one for the desktops
  // that do not merge menus of their own.
  entry += QStringLiteral("Categories=X-%1;Utility;\nTerminal=false\n").arg(idOf(folder));
  const QString file = QStringLiteral("%1/applications/%2-%3.desktop").arg(data, idOf(folder), idOf(name));
  return writeFile(file, entry.toUtf8()) ? 1 : 0;
}
