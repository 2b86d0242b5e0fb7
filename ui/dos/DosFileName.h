// The extension rules for DOS file names, and whether two names are one file. A name has an
// extension when it holds a "." with no directory separator after the last one, so the dot
// of a directory name is none.
#pragma once

#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosPath.h"

namespace ui {

bool DosHasExtension(std::string_view name);
// A name without extension gets "." and `extension`; one with an extension, even an empty one
// ("MENU."), stays as it is. False when the result would not fit a DOS path.
bool DosWithDefaultExtension(std::string_view name, std::string_view extension,
                             DosPathText& result);
// Everything after the last "." becomes `extension`, or "." and `extension` are appended.
bool DosWithForcedExtension(std::string_view name, std::string_view extension, DosPathText& result);
// True when the name's own extension is `extension`, ignoring case as DOS does: then the name
// and the name with that extension forced are one file, found without touching the disk.
bool DosHasExtensionOf(std::string_view name, std::string_view extension);
// True when both names lead to one file: DOS names ignore case, and two drives may share a
// directory. Names that do not resolve are compared as text, ignoring case.
bool DosSameFile(std::string_view a, std::string_view b);
bool DosSameFile(const DosResolvedPath& a, const DosResolvedPath& b);

}  // namespace ui
