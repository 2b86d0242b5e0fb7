// The defaults taken from the root submenu of a menu read from a library.
#pragma once

#include "menu/MenuModel.h"

namespace builder {

// The defaults take the root's help row, orientation, frame, colours, explode, shadow and
// delay, and the saved delay becomes that delay (so that the next ShowMenus gives it to every
// submenu). The rest of the defaults (shadow style, first top row) stay.
void TakeDefaultsFromRoot(const menu::Submenu& root);

}  // namespace builder
