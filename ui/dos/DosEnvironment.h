// The environment the programs read (PATH, COMSPEC, ...): the host's own, so that tests and
// launch scripts set it as they set any variable. Names are upper-cased as DOS SET does;
// values are CP437, cut to 255 characters.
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
