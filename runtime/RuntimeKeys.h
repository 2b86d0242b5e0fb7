// The keys of the menu as omenu runs it, in one table: the selection loop's own bindings as
// a user meets them. F1 shows them over the menu; --help and the man page list them from here.
#pragma once

#include <span>

#include "RuntimeOptions.h"
#include "ui/widgets/KeyHelp.h"

namespace runtime {

std::span<const ui::KeyHelpLine> RuntimeKeys();
// What a choice does in the mode, as a line of its own.
const ui::KeyHelpLine& ChoiceLine(RuntimeMode mode);

}  // namespace runtime
