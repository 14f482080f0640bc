#pragma once
// The system's file errors in the words of both programs: one table of
// reasons in Japanese, in the installers' style (half-width katakana), for
// the errors a player meets. An error the table does not list keeps the
// system's own text.

#include <QString>

namespace syserr {

enum class Reason {
  FileNotFound,      // ENOENT where the folder exists
  PathNotFound,      // ENOENT where a folder on the way is missing
  AccessDenied,      // EACCES, EPERM
  ReadOnlyMedium,    // EROFS
  DiskFull,          // ENOSPC, EDQUOT
  FileTooLarge,      // EFBIG
  NameTooLong,       // ENAMETOOLONG
  NotAFolder,        // ENOTDIR
  IsAFolder,         // EISDIR
  Exists,            // EEXIST
  TooManyOpenFiles,  // EMFILE, ENFILE
  InputOutput,       // EIO
  FolderNotEmpty,    // ENOTEMPTY
  BadName,           // EINVAL
  Unlisted,          // anything else
};

// The reason for a system error code (errno) met on path; the path tells a
// missing file from a missing folder on the way.
Reason reasonOf(int errnoValue, const QString& path = QString());
// The reason in words, without a closing full stop; empty for Unlisted.
QString words(Reason reason);
// The error in words for the player: the table's, else the system's text.
QString describe(int errnoValue, const QString& path = QString());

}  // namespace syserr
