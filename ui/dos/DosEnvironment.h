// The environment the programs read (PATH, COMSPEC, ...). DOS variables are host variables,
// so that tests and launch scripts set them as they set any other, with one exception: a
// host PATH (slashes and colons) or SHELL is no DOS one, so PATH and COMSPEC are kept in
// variables of their own, ORLAN_DOS_PATH and ORLAN_DOS_COMSPEC, and are unset while those
// are. Names are upper-cased as DOS SET does; values are CP437, cut to 255 characters.
#pragma once

#include <string_view>

#include "ui/memory/FixedText.h"
#include "ui/memory/HeapString.h"

namespace ui {

using DosEnvValue = FixedText<MaxStringLength>;

// False (and `value` empty) when the variable is not set.
bool DosGetEnv(std::string_view name, DosEnvValue& value);
void DosSetEnv(std::string_view name, std::string_view value);
void DosUnsetEnv(std::string_view name);

}  // namespace ui
