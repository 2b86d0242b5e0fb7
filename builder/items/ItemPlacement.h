// Where the items of a submenu go and how big its box must be for them, and the values a new
// item is given (its pick position and its key).
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/MenuModel.h"

namespace builder {

// The length of an item's name, and whether a submenu puts its items side by side.
int NameLength(const menu::MenuItem& item);
bool IsHorizontal(const menu::Submenu& submenu);

struct Extent {
  std::uint8_t Right = 0;
  std::uint8_t Bottom = 0;
  bool operator==(const Extent&) const = default;
};

// The smallest Right and Bottom the items need.
Extent NeededExtent(const menu::Submenu& submenu);
// Grows Right and Bottom to what the items need (never shrinks them); with reposition the
// items first get consecutive positions.
void RelayoutSubmenu(menu::Submenu& submenu, bool reposition);

// 1-based index of the first character above a blank; 1 when there is none.
std::uint8_t FirstPickPosition(std::string_view name);
// The smallest key in 1..1000 no item of the menu uses (by the low 16 bits of its key);
// 0 when all are used.
menu::ItemKey LowestFreeKey(const menu::Menu& menu);

struct CellPosition {
  int Column = 0;
  int Row = 0;
  bool operator==(const CellPosition&) const = default;
};
// The screen cell of an item's first drawn character (the blank before the name in a framed
// vertical submenu).
CellPosition ItemFirstCell(const menu::Submenu& submenu, const menu::MenuItem& item);

// Stores a coordinate the formulas give in a box byte (they stay far below 255 on a real
// screen, and the engine clamps the box to the screen when it draws it).
std::uint8_t ToByte(int value);

}  // namespace builder
