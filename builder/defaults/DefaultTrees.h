// The changes the Defaults commands and Keys make over a submenu and its descendants (the
// Child submenus of its items, theirs, and so on), in the engine's walk order: the submenu
// first, then its items in list order, each child tree finished before the next item.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace builder {

// All eight default colours, and the window's attributes mapped again from them.
void ApplyDefaultColorsTree(menu::Submenu& submenu);
// The default frame; a box that gains or loses its frame is re-packed and shrunk to fit.
void ApplyDefaultFrameTree(menu::Submenu& submenu);
void SetHelpRowTree(menu::Submenu& submenu, std::uint8_t row);
// Each item gets the builder's key counter, which then counts on; an item is numbered before
// the items of its child.
void RenumberKeys(menu::Submenu& submenu);

}  // namespace builder
