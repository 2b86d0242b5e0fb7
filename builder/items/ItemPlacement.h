// Where a new item goes and what it is given: its position after the current item (with room
// made for it), its pick position and its key. The geometry of items and boxes is the
// engine's (menu/SubmenuGeometry.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/DefaultLook.h"
#include "menu/MenuModel.h"

namespace builder {

// The Position of an item of `nameLength` characters added after `current` (none: the
// submenu is empty, and the item goes first). The items after it move on to make room: down
// one row in a box; along a bar as far as they must to stay two blanks apart, the new item
// being given four.
std::uint8_t MakeRoomAfter(menu::Submenu& submenu, menu::MenuItem* current, std::size_t nameLength);
// The lower-right corner the box needs once that item is added, with the items moved as
// above; nothing is changed. In int, as a long name may take it past a byte.
struct BoxReach {
  int Right = 0;
  int Bottom = 0;
};
BoxReach ReachAfterAdding(const menu::Submenu& submenu, const menu::MenuItem* current,
                          std::size_t nameLength);

// The engine's rule, which every program that makes items shares.
using menu::FirstPickPosition;
// The smallest key in 1..1000 no item of the menu uses (by the low 16 bits of its key);
// 0 when all are used.
menu::ItemKey LowestFreeKey(const menu::Menu& menu);

}  // namespace builder
