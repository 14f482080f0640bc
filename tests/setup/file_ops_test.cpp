// The installer's numbered file errors, described from the platform's table.
#include "setup/file_ops.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

// Each system error keeps the installer's number; the description is the
// table's words for the first reason of its number, closed by a full stop.
TEST(FileOps, EachSystemErrorKeepsItsNumberAndTheTablesWords) {
  QTemporaryDir dir;
  const QString inFolder = dir.filePath(QStringLiteral("pb32.exe"));
  const QString pastMissingFolder = dir.filePath(QStringLiteral("Program Files/PB/pb32.exe"));
  struct Case {
    int e;
    QString path;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {ENOENT, inFolder, 1, "ﾌｧｲﾙが見つかりません。"},
      {ENOENT, pastMissingFolder, 2, "ﾊﾟｽが見つかりません。"},
      {ENOTDIR, inFolder, 2, "ﾊﾟｽが見つかりません。"},
      {EACCES, inFolder, 3, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。"},
      {EPERM, inFolder, 3, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。"},
      {EROFS, inFolder, 3, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。"},
      {ENOSPC, inFolder, 4, "ﾃﾞｨｽｸの空き容量が足りません。"},
      {EFBIG, inFolder, 4, "ﾃﾞｨｽｸの空き容量が足りません。"},
      {EDQUOT, inFolder, 4, "ﾃﾞｨｽｸの空き容量が足りません。"},
      {EEXIST, inFolder, 5, "同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります。"},
      {ENOTEMPTY, inFolder, 6, "ﾌｫﾙﾀﾞが空ではありません。"},
      {EINVAL, inFolder, 7, "ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません。"},
      {ENAMETOOLONG, inFolder, 7, "ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません。"},
      {EISDIR, inFolder, 7, "ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません。"},
      {EIO, inFolder, 8, "ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました。"},
      {EMFILE, inFolder, 8, "ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました。"},
      {EBUSY, inFolder, 8, "ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました。"},
  };
  for (const Case& c : cases) {
    const setup::FileError error = setup::fileErrorFor(c.e, c.path);
    EXPECT_EQ(error.number, c.number) << std::strerror(c.e);
    EXPECT_EQ(error.description, QString::fromUtf8(c.description)) << std::strerror(c.e);
  }
}

}  // namespace
