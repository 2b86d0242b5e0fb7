// From the key that ended a choice in the command menu to a command code, and from the code
// to the command.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace builder {

// Enter gives the chosen item's code; a shortcut gives its command's; anything else (Esc at
// the top level, both mouse buttons) gives 0: no command.
std::uint8_t CommandForKey(std::uint8_t lastKey, menu::ItemKey chosen);

// Runs the command; true only when the user quits. Codes without a command do nothing.
bool DispatchCommand(std::uint8_t code);

}  // namespace builder
