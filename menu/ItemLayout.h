// Where and as what an item is drawn: its text with the padding of its submenu, its row,
// column and where its SelectPos falls in that text. Drawing and the mouse hit test share it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "menu/MenuModel.h"

namespace menu {

struct ItemLayout {
  int Row = 0;
  int Column = 0;
  int SelectPos = 0;  // the item's SelectPos as a 1-based index into the text, 0 = none
  std::size_t Length = 0;
  std::array<char, 256> Buffer{};  // a blank, 255 characters of name or padding at most

  std::string_view Text() const { return {Buffer.data(), Length}; }
  bool Hits(int column, int row) const {
    return row == Row && column >= Column && column < Column + static_cast<int>(Length);
  }
};

ItemLayout LayOutItem(const Submenu& submenu, const MenuItem& item);

}  // namespace menu
