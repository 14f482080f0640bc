#include "setup/setup_toolkit.h"

#include "setup/toolkit/setup_kit.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDir>
#include <QLibrary>

namespace setup {

struct SetupToolkit::Exports {
  QLibrary library;
  bool loadTried = false;
  CreateShellFolderFn createShellFolder = nullptr;
  CreateShellLinkFn createShellLink = nullptr;
  bool folderLooked = false;
  bool linkLooked = false;

  // The export, or nullptr when the library or the export is missing.
  template <class Fn>
  Fn resolve(const QString& folder, Fn& slot, bool& looked, const char* name) {
    if (looked) return slot;
    if (!loadTried) {
      loadTried = true;
      const QString path = paths::findNoCase(folder, QLatin1String(kSetupKitFile));
      // Only the installer's own copy: a bare name would let the loader
      // search the system's library paths.
      if (QDir::isAbsolutePath(path)) {
        library.setFileName(path);
        library.load();
      }
    }
    looked = true;
    if (library.isLoaded()) slot = reinterpret_cast<Fn>(library.resolve(name));
    return slot;
  }
};

SetupToolkit::SetupToolkit(const QString& folder) : folder_(folder), exports_(std::make_unique<Exports>()) {}

SetupToolkit::~SetupToolkit() {
  if (exports_->library.isLoaded()) exports_->library.unload();
}

std::int32_t SetupToolkit::fCreateShellFolder(const QString& folderName) {
  auto fn = exports_->resolve(folder_, exports_->createShellFolder, exports_->folderLooked, "fCreateShellFolder");
  if (!fn) return 0;
  const QByteArray name = textfile::encode(folderName);
  return fn(name.constData());
}

std::int32_t SetupToolkit::fCreateShellLink(const QString& folderName, const QString& linkName,
                                            const QString& targetPath, const QString& arguments) {
  auto fn = exports_->resolve(folder_, exports_->createShellLink, exports_->linkLooked, "fCreateShellLink");
  if (!fn) return 0;
  const QByteArray folder = textfile::encode(folderName);
  const QByteArray link = textfile::encode(linkName);
  const QByteArray target = textfile::encode(targetPath);
  const QByteArray args = textfile::encode(arguments);
  return fn(folder.constData(), link.constData(), target.constData(), args.constData());
}

}  // namespace setup
