#pragma once
// File-system conditions that bind root too, for the tests of what a write
// does when a file or folder refuses it.

#include <QFile>
#include <QString>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

// Gives a file or folder the immutable flag of the file system for the life
// of the object: a file cannot be deleted, a folder takes no new file and
// loses none, even for root. ok() false where the file system has no such
// flag (or the process may not set it).
class Immutable {
 public:
  explicit Immutable(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY)) {
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
      int flags = flags_ | FS_IMMUTABLE_FL;
      ok_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  ~Immutable() {
    if (ok_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    if (fd_ >= 0) ::close(fd_);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  bool ok() const { return ok_; }

 private:
  int fd_ = -1;
  int flags_ = 0;
  bool ok_ = false;
};

// A folder that takes no new file while the files in it stay writable, for
// the life of the object: for a player, the folder's write permission taken
// away; for root, whom permissions do not bind, the immutable flag.
class FolderRefusingNewFiles {
 public:
  explicit FolderRefusingNewFiles(const QString& folder) : folder_(QFile::encodeName(folder)) {
    if (::geteuid() == 0) {
      immutable_ = std::make_unique<Immutable>(folder);
      ok_ = immutable_->ok();
    } else {
      struct stat st {};
      ok_ = ::stat(folder_.constData(), &st) == 0 && ::chmod(folder_.constData(), 0555) == 0;
      mode_ = st.st_mode & 07777;
    }
  }
  ~FolderRefusingNewFiles() {
    if (ok_ && !immutable_) ::chmod(folder_.constData(), mode_);
  }
  FolderRefusingNewFiles(const FolderRefusingNewFiles&) = delete;
  FolderRefusingNewFiles& operator=(const FolderRefusingNewFiles&) = delete;
  bool ok() const { return ok_; }

 private:
  QByteArray folder_;
  std::unique_ptr<Immutable> immutable_;
  mode_t mode_ = 0755;
  bool ok_ = false;
};

}  // namespace testing_support
