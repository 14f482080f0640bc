#pragma once
// File paths: "/" separates, folders end in "/". Fixed names in a folder are
// found without regard to case (pb32.pbd and PB32.PBD are one file), as the
// original file system did.

#include <QString>

namespace paths {

// The folder with a trailing "/".
QString withSlash(const QString& folder);
// The existing entry of folder whose name equals name without regard to case,
// or folder + name when there is none.
QString findNoCase(const QString& folder, const QString& name);

}  // namespace paths
