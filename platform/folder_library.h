#pragma once
// A shared library that lives in one folder, bound late: the file is looked
// for there by name in any letter case and loaded at the first look-up of an
// export. Only the folder's own copy is loaded; a bare name would let the
// system's loader search its own paths. The library is unloaded with the object.

#include <QLibrary>
#include <QString>

namespace paths {

class FolderLibrary {
 public:
  // folder: read at the first load, so that it may still change before then.
  FolderLibrary(const QString& folder, const QString& fileName);
  ~FolderLibrary();
  FolderLibrary(const FolderLibrary&) = delete;
  FolderLibrary& operator=(const FolderLibrary&) = delete;

  // Loads the library on the first call and answers from that attempt after:
  // false when the file is missing or does not load.
  bool load();
  // The file the load looked for (its name in the folder when absent).
  const QString& path() const { return path_; }

  // The export `name` as a function of type Fn; nullptr when the library or
  // the export is missing.
  template <class Fn>
  Fn resolve(const char* name) {
    return load() ? reinterpret_cast<Fn>(library_.resolve(name)) : nullptr;
  }

 private:
  const QString& folder_;
  const QString fileName_;
  QString path_;
  bool tried_ = false;
  QLibrary library_;
};

}  // namespace paths
