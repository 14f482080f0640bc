#include "platform/folder_library.h"

#include "platform/paths.h"

#include <QDir>

namespace paths {

FolderLibrary::FolderLibrary(const QString& folder, const QString& fileName) : folder_(folder), fileName_(fileName) {}

FolderLibrary::~FolderLibrary() {
  if (library_.isLoaded()) library_.unload();
}

bool FolderLibrary::load() {
  if (!tried_) {
    tried_ = true;
    path_ = findNoCase(folder_, fileName_);
    if (QDir::isAbsolutePath(path_)) {
      library_.setFileName(path_);
      library_.load();
    }
  }
  return library_.isLoaded();
}

}  // namespace paths
