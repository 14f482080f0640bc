#include "platform/desktop_file_type.h"

#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A PNG header (signature and IHDR chunk) of a picture `width` pixels wide.
QByteArray pngOfWidth(std::uint32_t width) {
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (int shift = 24; shift >= 0; shift -= 8) png += char((width >> shift) & 0xFF);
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
