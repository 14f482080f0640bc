#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(Paths, FoldersEndInOneSlash) {
  EXPECT_EQ(paths::withSlash(QStringLiteral("/opt/pb")), QStringLiteral("/opt/pb/"));
  EXPECT_EQ(paths::withSlash(QStringLiteral("/opt/pb/")), QStringLiteral("/opt/pb/"));
  EXPECT_EQ(paths::withSlash(QString()), QStringLiteral("./"));
}

void touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(Paths, FixedNamesAreFoundWithoutRegardToCase) {
  QTemporaryDir dir;
  const QString d = dir.path() + QStringLiteral("/");
  // Nothing there: the name as asked for.
  EXPECT_EQ(paths::findNoCase(dir.path(), QStringLiteral("pb32.pbd")), d + QStringLiteral("pb32.pbd"));
  touch(d + QStringLiteral("PB32.PBD"));
  EXPECT_EQ(paths::findNoCase(dir.path(), QStringLiteral("pb32.pbd")), d + QStringLiteral("PB32.PBD"));
  EXPECT_EQ(paths::findNoCase(d, QStringLiteral("Pb32.Pbd")), d + QStringLiteral("PB32.PBD"));
  // The exact spelling wins when both are there.
  touch(d + QStringLiteral("pb32.pbd"));
  EXPECT_EQ(paths::findNoCase(d, QStringLiteral("pb32.pbd")), d + QStringLiteral("pb32.pbd"));
  // A name that only starts the same is another file.
  EXPECT_EQ(paths::findNoCase(d, QStringLiteral("pb32.pb")), d + QStringLiteral("pb32.pb"));
}

}  // namespace
