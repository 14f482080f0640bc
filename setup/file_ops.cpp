/*
 * Copies, deletes and makes files and folders through POSIX calls, and turns each failure's errno
 * into a numbered FileError. The FileOps methods return false on failure and pass errno with a
 * path through fail to fileErrorFor, which fills the caller's error when one was given. They call
 * stepped as they advance, so errno is saved before that call can change it. CopyFile builds its
 * copy under a temporary name that RemoveTemporaries can later find and sweep.
 */
#include "setup/file_ops.h"

#include "platform/system_errors.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace setup {

namespace {

bool fail(FileError* error, int errnoValue, const QString& path) {
  if (error) *error = fileErrorFor(errnoValue, path);
  return false;
}

}  // namespace

// A read-only medium, for instance, gives number 3 with the words of AccessDenied; a reason
// without a case falls to 8.
FileError fileErrorFor(int e, const QString& path) {
  using syserr::Reason;
  // Each number stands for a group of reasons, told in the words of its first.
  const auto numbered = [](int number, Reason reason) {
    return FileError{number, syserr::words(reason) + QStringLiteral("。")};
  };
  switch (syserr::reasonOf(e, path)) {
    case Reason::FileNotFound:
      return numbered(1, Reason::FileNotFound);
    case Reason::PathNotFound:
    case Reason::NotAFolder:
      return numbered(2, Reason::PathNotFound);
    case Reason::AccessDenied:
    case Reason::ReadOnlyMedium:
      return numbered(3, Reason::AccessDenied);
    case Reason::DiskFull:
    case Reason::FileTooLarge:
      return numbered(4, Reason::DiskFull);
    case Reason::Exists:
      return numbered(5, Reason::Exists);
    case Reason::FolderNotEmpty:
      return numbered(6, Reason::FolderNotEmpty);
    case Reason::BadName:
    case Reason::NameTooLong:
    case Reason::IsAFolder:
      return numbered(7, Reason::BadName);
    default:
      return numbered(8, Reason::InputOutput);
  }
}

// Subfolders do not count, and a folder that cannot be listed gives false.
bool FolderHasFiles(const QString& folder) {
  return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

bool FileOps::CopyFile(const QString& from, const QString& to, FileError* error) {
  const QByteArray src = QFile::encodeName(from);
  const QByteArray dst = QFile::encodeName(to);
  const int in = ::open(src.constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    const int e = errno;
    stepped();
    return fail(error, e, from);
  }
  // Zeroed so that a failed fstat does not look like a folder below and its errno is reported.
  struct stat st {};
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(in);
    stepped();
    return fail(error, e, from);
  }
  // The temporary file lies in the target's own folder because rename cannot cross file systems;
  // an existing target stays whole until that rename.
  QByteArray temp = QFile::encodeName(QFileInfo(to).absolutePath() + QLatin1Char('/') + kTemporaryPrefix +
                                       QStringLiteral("XXXXXX"));
  const int out = ::mkstemp(temp.data());
  if (out < 0) {
    const int e = errno;
    ::close(in);
    stepped();
    return fail(error, e, to);
  }
  int e = 0;
  // mkstemp creates the file for its owner alone, so the source's permission bits are set here.
  if (::fchmod(out, st.st_mode & 0777) != 0) e = errno;
  char buffer[65536];
  bool begun = false;
  while (e == 0) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) e = errno;
    if (n <= 0) break;
    if (!textfile::writeAll(out, buffer, n)) e = errno;
    // The first block reports one step and the end another; an empty source gets its first step
    // after the loop.
    if (!begun) {
      begun = true;
      stepped();
    }
  }
  if (!begun) stepped();
  // The data must reach the disk before the rename gives it the final name. From here on, the
  // first error is kept.
  if (e == 0 && ::fsync(out) != 0) e = errno;
  if (::close(out) != 0 && e == 0) e = errno;
  ::close(in);
  if (e == 0 && ::rename(temp.constData(), dst.constData()) != 0) e = errno;
  if (e != 0) ::unlink(temp.constData());
  stepped();
  return e == 0 || fail(error, e, to);
}

bool FileOps::DeleteFile(const QString& path, FileError* error) {
  const QFileInfo info(path);
  int e = 0;
  // isDir follows links, so a link to a folder is let through and only the link is removed.
  if (info.isDir() && !info.isSymLink())
    e = EISDIR;
  else if (::unlink(QFile::encodeName(path).constData()) != 0)
    e = errno;
  stepped();
  return e == 0 || fail(error, e, path);
}

bool FileOps::MakeFolder(const QString& path, FileError* error) {
  if (path.isEmpty()) return fail(error, ENOENT, path);
  const int e = ::mkdir(QFile::encodeName(path).constData(), 0777) != 0 ? errno : 0;
  stepped();
  return e == 0 || fail(error, e, path);
}

bool FileOps::RemoveFolder(const QString& path, FileError* error) {
  int e = ::rmdir(QFile::encodeName(path).constData()) != 0 ? errno : 0;
  // Some systems answer EEXIST for a folder that is not empty.
  if (e == EEXIST) e = ENOTEMPTY;
  stepped();
  return e == 0 || fail(error, e, path);
}

void FileOps::RemoveTemporaries(const QString& folder) {
  // QDir takes an empty path as the current folder, which would be swept instead.
  if (folder.isEmpty()) return;
  const QDir dir(folder);
  // The six question marks match the six characters mkstemp puts in place of XXXXXX.
  for (const QFileInfo& f : dir.entryInfoList({kTemporaryPrefix + QStringLiteral("??????")},
                                              QDir::Files | QDir::Hidden | QDir::System)) {
    if (!f.isSymLink()) DeleteFile(f.absoluteFilePath(), nullptr);
  }
}

}  // namespace setup
