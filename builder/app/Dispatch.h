// From the key that ended a choice in the command menu to a command code, and from the code
// to the command, both through the command table.
#pragma once

#include "builder/shell/CommandCode.h"
#include "builder/shell/KeySets.h"
#include "menu/MenuModel.h"

namespace builder {

// Enter gives the chosen item's code; a shortcut gives its command's; anything else (Esc at
// the top level, both mouse buttons) gives None.
CommandCode CommandForKey(MenuKeyCode lastKey, menu::ItemKey chosen);

// Runs the command after its guard; true only when the user quits. Codes without a handler
// do nothing.
bool DispatchCommand(CommandCode code);

}  // namespace builder
