#pragma once
// The installer's file operations, each reporting its failure as a numbered
// error for the installer's messages, described in the words of the
// platform's table of reasons (platform/system_errors.h). The list:
//   1 ﾌｧｲﾙが見つかりません。            the file does not exist
//   2 ﾊﾟｽが見つかりません。              a folder on the way does not exist
//   3 ﾌｧｲﾙまたはﾌｫﾙﾀﾞにｱｸｾｽできません。  no permission, or a read-only medium
//   4 ﾃﾞｨｽｸの空き容量が足りません。      the medium is full, or the file too large
//   5 同じ名前のﾌｧｲﾙまたはﾌｫﾙﾀﾞが既にあります。
//   6 ﾌｫﾙﾀﾞが空ではありません。
//   7 ﾌｧｲﾙ名またはﾌｫﾙﾀﾞ名が正しくありません。
//   8 ﾌｧｲﾙの読み書き中にｴﾗｰが発生しました。  any other failure

#include <QString>
#include <functional>

namespace setup {

struct FileError {
  int number = 0;
  QString description;
};

// The error of the list for a system error code (errno) met on path.
FileError fileErrorFor(int errnoValue, const QString& path);

// True when the folder holds at least one file (folders inside do not count).
bool FolderHasFiles(const QString& folder);
bool FileExists(const QString& path);

// The operations that change the disk. Each calls step when it is done, and a
// copy once more halfway, its temporary file begun but not in place: the
// points at which a run can be stopped, so that every one of them can be
// shown to leave a state the next run recovers from.
class FileOps {
 public:
  std::function<void()> step;

  // Copies from onto to, replacing it: the copy is written beside to under a
  // temporary name (kTemporaryPrefix and six characters) and takes its place
  // only when complete, so a failure leaves an earlier file whole. The copy
  // keeps the permissions of from (a program stays executable).
  bool CopyFile(const QString& from, const QString& to, FileError* error);
  bool DeleteFile(const QString& path, FileError* error);
  // Creates one folder level; its parent must exist.
  bool MakeFolder(const QString& path, FileError* error);
  // Removes a folder only when it is empty.
  bool RemoveFolder(const QString& path, FileError* error);
  // Deletes the temporary files of copies that never finished (a run killed
  // half way) from folder.
  void RemoveTemporaries(const QString& folder);

 private:
  void stepped() {
    if (step) step();
  }
};

inline const QString kTemporaryPrefix = QStringLiteral(".SetUp_Pb.");

}  // namespace setup
