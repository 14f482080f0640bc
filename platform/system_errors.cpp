/*
 * Error numbers become player texts in two steps: the number is sorted into a reason, and the
 * reason is looked up in a table of words. An empty text marks a reason without words, and
 * describe() then falls back to the system's message.
 */
#include "platform/system_errors.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace syserr {

Reason reasonOf(int e, const QString& path) {
  switch (e) {
    case ENOENT:
      // ENOENT alone does not say which part is missing, so the parent folder is checked on disk:
      // for /a/b/c.txt it is /a/b, and if that is no folder the path is at fault. An empty path
      // skips the check and counts as a missing file.
      if (!path.isEmpty() && !QFileInfo(QFileInfo(path).absolutePath()).isDir()) return Reason::PathNotFound;
      return Reason::FileNotFound;
    case EACCES:
    case EPERM:
      return Reason::AccessDenied;
    case EROFS:
      return Reason::ReadOnlyMedium;
    case ENOSPC:
    case EDQUOT:
      return Reason::DiskFull;
    case EFBIG:
      return Reason::FileTooLarge;
    case ENAMETOOLONG:
      return Reason::NameTooLong;
    case ENOTDIR:
      return Reason::NotAFolder;
    case EISDIR:
      return Reason::IsAFolder;
    case EEXIST:
      return Reason::Exists;
    case EMFILE:
    case ENFILE:
      return Reason::TooManyOpenFiles;
    case EIO:
      return Reason::InputOutput;
    case ENOTEMPTY:
      return Reason::FolderNotEmpty;
    case EINVAL:
      return Reason::BadName;
    default:
      return Reason::Unlisted;
  }
}

QString words(Reason reason) {
  switch (reason) {
    case Reason::FileNotFound: return QStringLiteral("ﾌｧｲﾙが見つかりません");
    case Reason::PathNotFound: return QStringLiteral("ﾊﾟｽが見つかりません");
    case Reason::AccessDenied: return QStringLiteral("ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません");
    case Reason::ReadOnlyMedium: return QStringLiteral("ﾃﾞｨｽｸが書き込み禁止になっています");
    case Reason::DiskFull: return QStringLiteral("ﾃﾞｨｽｸの空き容量が足りません");
    case Reason::FileTooLarge: return QStringLiteral("ﾌｧｲﾙが大きすぎます");
    case Reason::NameTooLong: return QStringLiteral("ﾌｧｲﾙ名またはﾊﾟｽが長すぎます");
    case Reason::NotAFolder: return QStringLiteral("ﾊﾟｽの途中にﾌｫﾙﾀﾞではないﾌｧｲﾙがあります");
    case Reason::IsAFolder: return QStringLiteral("同じ名前のﾌｫﾙﾀﾞがあります");
    case Reason::Exists: return QStringLiteral("同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります");
    case Reason::TooManyOpenFiles: return QStringLiteral("開いているﾌｧｲﾙが多すぎます");
    case Reason::InputOutput: return QStringLiteral("ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました");
    case Reason::FolderNotEmpty: return QStringLiteral("ﾌｫﾙﾀﾞが空ではありません");
    case Reason::BadName: return QStringLiteral("ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません");
    // With no default label, a compiler that checks enum switches can point out a new reason left
    // without words.
    case Reason::Unlisted: break;
  }
  return QString();
}

// The error number is passed in by value, so the disk lookup in reasonOf() cannot change which
// error strerror() describes.
QString describe(int e, const QString& path) {
  const QString w = words(reasonOf(e, path));
  return w.isEmpty() ? QString::fromLocal8Bit(std::strerror(e)) : w;
}

}  // namespace syserr
