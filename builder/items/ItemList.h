// Changes to a submenu's list of items that the engine does not offer: exchanging two
// neighbours and taking one out.
#pragma once

#include "menu/MenuModel.h"
#include "ui/memory/Heap.h"

namespace builder {

// Puts b (directly after a) before a and exchanges their positions, redrawing the submenu.
void SwapItems(menu::Submenu& submenu, menu::MenuItem& a, menu::MenuItem& b);
// Unlinks the item and hands it back; the list and its ends are joined around it.
ui::HeapPtr<menu::MenuItem> UnlinkItem(menu::Submenu& submenu, menu::MenuItem& item);

}  // namespace builder
