// The extension rules for DOS file names. A name has an extension when it holds a "." with
// no directory separator after the last one, so the dot of a directory name is none.
#pragma once

#include <string_view>

#include "ui/DosDrive.h"

namespace ui {

bool DosHasExtension(std::string_view name);
// A name without extension gets "." and `extension`; one with an extension, even an empty one
// ("MENU."), stays as it is. False when the result would not fit a DOS path.
bool DosWithDefaultExtension(std::string_view name, std::string_view extension,
                             DosPathText& result);
// Everything after the last "." becomes `extension`, or "." and `extension` are appended.
bool DosWithForcedExtension(std::string_view name, std::string_view extension, DosPathText& result);

}  // namespace ui
