#include "platform/desktop_file_type.h"

#include "support/test_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace {

// A PNG header (signature and IHDR chunk) of a picture `width` pixels wide.
QByteArray pngOfWidth(std::uint32_t width) {
  // The lengths are given explicitly because the literals contain zero bytes, at which a plain C
  // string would end.
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores numbers with the highest byte first: 256 becomes 00 00 01 00.
  for (int shift = 24; shift >= 0; shift -= 8) png += char((width >> shift) & 0xFF);
  // The height is 48 whatever the width, so the 256 pixel case shows that the folder is chosen by
  // width alone.
  return png + QByteArray("\0\0\0\x30\x08\x06\0\0\0", 9);
}

TEST(ThemeIcon, GoesIntoTheSizeFolderOfItsWidth) {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("data"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(data));
  const struct {
    const char* name;
    QByteArray picture;
    bool installed;
    const char* file;  // below the data folder
  } cases[] = {
      {"48 pixels", pngOfWidth(48), true, "/icons/hicolor/48x48/apps/pelbrook32.png"},
      {"256 pixels", pngOfWidth(256), true, "/icons/hicolor/256x256/apps/pelbrook32.png"},
      {"no PNG", QByteArray("GIF89a"), false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case without icons; a file left by the case before would spoil the check that
    // nothing was installed.
    QDir(data).removeRecursively();
    const QString picture = dir.filePath(QStringLiteral("picture"));
    testing_support::writeBytes(picture, c.picture);
    EXPECT_EQ(desktop::installThemeIcon(picture, QStringLiteral("apps"), QStringLiteral("pelbrook32")), c.installed);
    if (c.installed)
      EXPECT_EQ(testing_support::readBytes(data + QLatin1String(c.file)), c.picture);
    else
      EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/icons")));
  }
  EXPECT_FALSE(desktop::installThemeIcon(dir.filePath(QStringLiteral("missing")), QStringLiteral("apps"),
                                         QStringLiteral("pelbrook32")));
  qunsetenv("XDG_DATA_HOME");
}

}  // namespace

namespace {

// True while the process runs; a zombie (killed, not yet reaped) has ended.
bool running(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  // The line reads like "4711 (sleep) S ...". The name in parentheses may itself contain spaces or
  // ")", so the state letter is found from the last one.
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

// A program killed while its registration refreshes the MIME cache takes the
// refreshing tool with it: no process is left writing in the data folder.
TEST(FileTypeRegistration, TheCacheToolEndsWithAProgramKilledMeanwhile) {
  QTemporaryDir dir;
  const QString tools = dir.filePath(QStringLiteral("bin"));
  const QString pidFile = dir.filePath(QStringLiteral("tool.pid"));
  ASSERT_TRUE(QDir().mkpath(tools));
  // A tool that outlasts any test unless it is killed.
  const QString tool = tools + QStringLiteral("/update-mime-database");
  // exec keeps the process id, so the number written by the shell is also that of the sleep.
  testing_support::writeBytes(tool, "#!/bin/sh\necho $$ > '" + QFile::encodeName(pidFile) + "'\nexec sleep 120\n");
  ASSERT_TRUE(QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Placed first in PATH, the script is found ahead of an installed tool of the same name.
  env.insert(QStringLiteral("PATH"), tools + u':' + env.value(QStringLiteral("PATH")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(PB32_TEST_PEER),
                {QStringLiteral("register-file-type"), dir.filePath(QStringLiteral("pb32.exe"))});
  ASSERT_TRUE(program.waitForStarted());
  // The shell creates the file before it writes the number, so the wait is for content, not for
  // existence.
  QDeadlineTimer started(10000);
  while (QFileInfo(pidFile).size() == 0 && !started.hasExpired()) QThread::msleep(10);
  const pid_t child = pid_t(testing_support::readBytes(pidFile).trimmed().toInt());
  ASSERT_GT(child, 0) << "the tool was not started";
  // Without this check, a tool that had ended by itself would pass the test.
  ASSERT_TRUE(running(child));

  program.kill();
  ASSERT_TRUE(program.waitForFinished(5000));
  // The tool is not a child of this process and cannot be waited for, so its end is polled.
  QDeadlineTimer gone(5000);
  while (running(child) && !gone.hasExpired()) QThread::msleep(10);
  // The result is taken before the cleanup, which would otherwise hide a surviving tool.
  const bool left = running(child);
  if (left) ::kill(child, SIGKILL);
  EXPECT_FALSE(left) << "the tool outlived the program that started it";
}

}  // namespace
