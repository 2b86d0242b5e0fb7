// The window a command's screen output is drawn in, as a DOS screen driver draws it inside
// a text window: in one attribute, with a cursor of its own. A bell is ignored; backspace
// moves one column left (not past the left edge) and blanks that cell; tab moves to the next
// multiple of 8 columns from the left edge (to the next row when none is left on this one);
// line feed moves down a row, or scrolls the window up one row on its bottom row; carriage
// return goes to the left edge; every other byte is a CP437 character, written at the
// cursor, which then moves right and wraps to the next row after the right edge, scrolling
// at the bottom. The screen's cursor follows the window's.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen/BoxWindow.h"

namespace ui {

struct CommandWindow {
  BoxRect Window;
  std::uint8_t Attr = 0x07;
  int Column = 1;
  int Row = 1;
};

// False for a window whose right edge is left of its left edge, whose bottom is above its
// top, or whose left edge or top is 0. The cursor starts where the screen's is, moved inside
// the window when it is outside.
bool OpenCommandWindow(CommandWindow& window, const BoxRect& rect, std::uint8_t attr);
void WriteToCommandWindow(CommandWindow& window, std::string_view bytes);

}  // namespace ui
