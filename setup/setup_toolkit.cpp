/*
 * Forwards the installer's two menu calls to the toolkit library through function pointers kept in
 * Exports. Each call resolves its pointer, encodes its texts to bytes and passes them as C
 * strings. A result of 0 covers both a missing export and a library that could not write its
 * files.
 */
#include "setup/setup_toolkit.h"

#include "setup/toolkit/setup_kit.h"
#include "platform/folder_library.h"
#include "platform/text_file.h"

namespace setup {

struct SetupToolkit::Exports {
  explicit Exports(const QString& folder) : library(folder, QLatin1String(kSetupKitFile)) {}

  paths::FolderLibrary library;
  CreateShellFolderFn createShellFolder = nullptr;
  CreateShellLinkFn createShellLink = nullptr;

  // The export, or nullptr when the library or the export is missing.
  template <class Fn>
  Fn resolve(Fn& slot, const char* name) {
    // Only a found export is kept: after a failed lookup the slot stays null and the next call
    // tries again.
    if (!slot) slot = library.resolve<Fn>(name);
    return slot;
  }
};

SetupToolkit::SetupToolkit(const QString& folder) : exports_(std::make_unique<Exports>(folder)) {}

// Defined here because unique_ptr needs the complete Exports to delete it.
SetupToolkit::~SetupToolkit() = default;

std::int32_t SetupToolkit::fCreateShellFolder(const QString& folderName) {
  auto fn = exports_->resolve(exports_->createShellFolder, "fCreateShellFolder");
  if (!fn) return 0;
  // Kept in a named local, since constData() points into it until fn returns.
  const QByteArray name = textfile::encode(folderName);
  return fn(name.constData());
}

std::int32_t SetupToolkit::fCreateShellLink(const QString& folderName, const QString& linkName,
                                            const QString& targetPath, const QString& arguments) {
  auto fn = exports_->resolve(exports_->createShellLink, "fCreateShellLink");
  if (!fn) return 0;
  const QByteArray folder = textfile::encode(folderName);
  const QByteArray link = textfile::encode(linkName);
  const QByteArray target = textfile::encode(targetPath);
  const QByteArray args = textfile::encode(arguments);
  return fn(folder.constData(), link.constData(), target.constData(), args.constData());
}

}  // namespace setup
