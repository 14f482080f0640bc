#include "platform/system_errors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace {

using syserr::describe;

// Every error a player meets, in the program's words; the rest in the system's.
TEST(SystemErrors, TheErrorsAPlayerMeetsAreToldInJapanese) {
  QTemporaryDir dir;
  const QString inFolder = dir.filePath(QStringLiteral("f.txt"));
  struct Case {
    int e;
    const char* words;
  };
  const Case cases[] = {
      {ENOENT, "ﾌｧｲﾙが見つかりません"},
      {EACCES, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません"},
      {EPERM, "ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません"},
      {EROFS, "ﾃﾞｨｽｸが書き込み禁止になっています"},
      {ENOSPC, "ﾃﾞｨｽｸの空き容量が足りません"},
      {EDQUOT, "ﾃﾞｨｽｸの空き容量が足りません"},
      {EFBIG, "ﾌｧｲﾙが大きすぎます"},
      {ENAMETOOLONG, "ﾌｧｲﾙ名またはﾊﾟｽが長すぎます"},
      {ENOTDIR, "ﾊﾟｽの途中にﾌｫﾙﾀﾞではないﾌｧｲﾙがあります"},
      {EISDIR, "同じ名前のﾌｫﾙﾀﾞがあります"},
      {EEXIST, "同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります"},
      {EMFILE, "開いているﾌｧｲﾙが多すぎます"},
      {ENFILE, "開いているﾌｧｲﾙが多すぎます"},
      {EIO, "ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました"},
      {ENOTEMPTY, "ﾌｫﾙﾀﾞが空ではありません"},
      {EINVAL, "ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません"},
      // Not in the table: the system's own text (English under the tests' C locale).
      {ENOMEM, "Cannot allocate memory"},
      {EBUSY, "Device or resource busy"},
      {ELOOP, "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(c.e, inFolder), QString::fromUtf8(c.words)) << std::strerror(c.e);
}

// A missing file and a missing folder on the way are told apart by the path.
TEST(SystemErrors, AMissingFolderOnTheWayIsAPathNotFound) {
  QTemporaryDir dir;
  const struct {
    QString path;
    const char* words;
  } cases[] = {
      {dir.filePath(QStringLiteral("missing.txt")), "ﾌｧｲﾙが見つかりません"},
      {dir.filePath(QStringLiteral("no/such/missing.txt")), "ﾊﾟｽが見つかりません"},
      {QString(), "ﾌｧｲﾙが見つかりません"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(ENOENT, c.path), QString::fromUtf8(c.words)) << c.path.toStdString();
}

}  // namespace
