// The keys of the menu as omenu runs it are the engine's default bindings, whose lines stand
// beside them (menu::DefaultMenuKeyHelp); F1 shows them over the menu with a line for what a
// choice does in the mode, and --help lists them.
#pragma once

#include "RuntimeOptions.h"
#include "ui/widgets/KeyHelp.h"

namespace runtime {

// What a choice does in the mode, as a line of its own.
const ui::KeyHelpLine& ChoiceLine(RuntimeMode mode);

}  // namespace runtime
