// Screens for the tests that draw: a background that is nowhere blank, so that putting back
// what a box covered is not trivially right.
#pragma once

#include <cstdint>

#include "ui/screen/Screen.h"

namespace screentest {

// Each cell a letter and an attribute that change from one cell to the next.
inline void PaintBackground() {
  for (int row = 1; row <= ui::ScreenHeight(); ++row) {
    for (int column = 1; column <= ui::ScreenWidth(); ++column) {
      ui::PutCell(column, row,
                  ui::Cell{static_cast<std::uint8_t>('a' + (column + row) % 26),
                           static_cast<std::uint8_t>((column * 7 + row) & 0x7F)});
    }
  }
}

}  // namespace screentest
