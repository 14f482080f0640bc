#pragma once
// A shared library that lives in one folder, bound late: the file is looked
// for there by name in any letter case and loaded at the first look-up of an
// export. Exactly that file is loaded, by its full path: no other name (no
// "lib" before it, no ".so" after it) and no search of the system's own
// paths. The library is unloaded with the object.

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
  // After a failed load: true when there was no such file; false when the
  // file is there but the system's loader refused it, for error().
  bool missing() const { return missing_; }
  // The loader's reason for refusing the file; empty otherwise.
  const QString& error() const { return error_; }

  // The export `name` as a function of type Fn; nullptr when the library or
  // the export is missing.
  template <class Fn>
  Fn resolve(const char* name) {
    return load() ? reinterpret_cast<Fn>(symbol(name)) : nullptr;
  }

 private:
  void* symbol(const char* name) const;

  const QString& folder_;
  const QString fileName_;
  QString path_;
  QString error_;
  bool tried_ = false;
  bool missing_ = false;
  void* handle_ = nullptr;
};

}  // namespace paths
