#pragma once
// Makes the file-type registration effective on freedesktop desktops, so that
// opening a .pbd file starts the program with its path: a shared-mime-info
// type for "*.pbd" and a desktop entry that handles it, both under the user's
// data folder ($XDG_DATA_HOME, else ~/.local/share). A file that is already
// current is left untouched; the desktop's caches are refreshed only after a
// change.

#include <QString>
#include <optional>

namespace desktop {

inline const QString kPbdMimeType = QStringLiteral("application/x-pelbrook-pbd");
inline const QString kMimePackageFile = QStringLiteral("mime/packages/pelbrook32-pbd.xml");
inline const QString kDesktopEntryFile = QStringLiteral("applications/pelbrook32-pbd.desktop");

// The user's data folder, without a trailing "/"; empty when there is none.
QString dataHome();

// The Exec value of the desktop entry for programFile: the path quoted and
// escaped so that the launcher passes it as one argument, then the opened
// file. Nothing when the path holds a character no desktop entry can carry
// (a line break or another control character).
std::optional<QString> execValue(const QString& programFile);

// Writes what is not current; false when something could not be written.
bool registerPbdFileType(const QString& programFile);

// Copies the PNG picture at path (a file or a resource) into the user's icon
// theme as <context>/<name>.png, in the size folder of its width ("64x64");
// false when it is no PNG, there is no data folder or it could not be written.
bool installThemeIcon(const QString& picture, const QString& context, const QString& name);

}  // namespace desktop
