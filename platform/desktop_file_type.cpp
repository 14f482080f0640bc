#include "platform/desktop_file_type.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace desktop {

namespace {

QByteArray mimePackage() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>Pelbrook32 data file</comment>\n"
             "    <comment xml:lang=\"ja\">Pelbrook32 データファイル</comment>\n"
             "    <glob pattern=\"*.pbd\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(kPbdMimeType)
      .toUtf8();
}

QByteArray desktopEntry(const QString& exec) {
  QString text = QStringLiteral(
                     "[Desktop Entry]\n"
                     "Type=Application\n"
                     "Name=Pelbrook32\n"
                     "Exec=%1\n"
                     "MimeType=%2;\n"
                     "NoDisplay=true\n"
                     "Terminal=false\n")
                     .arg(exec, kPbdMimeType);
  return text.toUtf8();
}

// The width of a PNG picture, from its header; 0 when it is no PNG.
std::uint32_t pngWidth(const QByteArray& png) {
  if (png.size() < 24) return 0;
  const auto b = [&](int i) { return std::uint32_t(static_cast<unsigned char>(png[i])); };
  return b(16) << 24 | b(17) << 16 | b(18) << 8 | b(19);
}

// Writes path only when its content differs; true when it is current now.
// *written tells whether it changed.
bool writeIfChanged(const QString& path, const QByteArray& content, bool* written) {
  *written = false;
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == content) return true;
  old.close();
  if (!QDir().mkpath(QFileInfo(path).path()) || !textfile::writeFileBytes(path, content)) return false;
  *written = true;
  return true;
}

// Refreshes a desktop cache; a missing or failing tool is no error. It runs
// to its end (it takes a few hundredths of a second, and only after a change)
// so that no process outlives the start-up writing into the folder; and it is
// killed with the program, should the program end first (killed itself).
void refresh(const QString& tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return;
  QProcess process;
  process.setProgram(program);
  process.setArguments({folder});
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  const pid_t parent = getpid();
  process.setChildProcessModifier([parent] {
    // In the child, between fork and exec: only async-signal-safe calls. A
    // parent gone before the request took effect is seen as a new parent.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
  });
  process.start();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(1000);
  }
}

}  // namespace

QString dataHome() {
  const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
  // Relative values are invalid by the base-directory rules and ignored.
  if (!configured.isEmpty() && QDir::isAbsolutePath(configured)) return QDir::cleanPath(configured);
  const QString home = QDir::homePath();
  if (home.isEmpty() || home == QDir::rootPath()) return QString();
  return home + QStringLiteral("/.local/share");
}

std::optional<QString> execValue(const QString& programFile) {
  QString quoted;
  for (QChar c : programFile) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return std::nullopt;
    // Inside double quotes these four need a backslash; "%" is doubled so
    // that it is not read as a field code.
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  // The value is a string of the entry file too, whose own escape doubles
  // every backslash.
  quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
  return QStringLiteral("\"%1\" %f").arg(quoted);
}

bool registerPbdFileType(const QString& programFile) {
  const QString home = dataHome();
  const std::optional<QString> exec = execValue(programFile);
  if (home.isEmpty() || !exec) return false;
  bool ok = true, written = false;
  if (!writeIfChanged(home + u'/' + kMimePackageFile, mimePackage(), &written)) ok = false;
  if (written) refresh(QStringLiteral("update-mime-database"), home + QStringLiteral("/mime"));
  if (!writeIfChanged(home + u'/' + kDesktopEntryFile, desktopEntry(*exec), &written)) ok = false;
  if (written) refresh(QStringLiteral("update-desktop-database"), home + QStringLiteral("/applications"));
  return ok;
}

bool installThemeIcon(const QString& picture, const QString& context, const QString& name) {
  QFile file(picture);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray png = file.readAll();
  const std::uint32_t size = pngWidth(png);
  if (size == 0 || dataHome().isEmpty()) return false;
  const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/%3").arg(dataHome()).arg(size).arg(context);
  return QDir().mkpath(folder) && textfile::writeFileBytes(folder + QLatin1Char('/') + name + QStringLiteral(".png"), png);
}

}  // namespace desktop
