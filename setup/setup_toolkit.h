#pragma once
// The binding to the setup toolkit library (SetupKit.dll beside the
// installer): the library is loaded from the installer's folder (read at that
// moment) at the first call of either export, and each export is looked up by
// name at its own first call. When the library or an export is missing, the
// call is skipped and returns 0; the installation goes on without menu entries.

#include <QString>
#include <cstdint>
#include <memory>

namespace setup {

class SetupToolkit {
 public:
  // folder: the installer's folder, read at the first call.
  explicit SetupToolkit(const QString& folder);
  ~SetupToolkit();
  SetupToolkit(const SetupToolkit&) = delete;
  SetupToolkit& operator=(const SetupToolkit&) = delete;

  std::int32_t fCreateShellFolder(const QString& folderName);
  std::int32_t fCreateShellLink(const QString& folderName, const QString& linkName, const QString& targetPath,
                                const QString& arguments);

 private:
  struct Exports;
  std::unique_ptr<Exports> exports_;
};

}  // namespace setup
