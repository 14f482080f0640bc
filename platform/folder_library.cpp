#include "platform/folder_library.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace paths {

FolderLibrary::FolderLibrary(const QString& folder, const QString& fileName) : folder_(folder), fileName_(fileName) {}

FolderLibrary::~FolderLibrary() {
  if (handle_) dlclose(handle_);
}

bool FolderLibrary::load() {
  if (!tried_) {
    tried_ = true;
    path_ = findNoCase(folder_, fileName_);
    const QFileInfo file(path_);
    if (!file.isAbsolute() || !file.exists()) {
      missing_ = true;
      return false;
    }
    // A path with a "/" is opened as it stands; the loader tries no other name.
    handle_ = dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* reason = dlerror();
      error_ = reason ? QString::fromLocal8Bit(reason) : QStringLiteral("?");
      // The loader opens its words with the path, which the caller names already.
      if (error_.startsWith(path_ + QStringLiteral(": "))) error_.remove(0, path_.size() + 2);
    }
  }
  return handle_ != nullptr;
}

void* FolderLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace paths
