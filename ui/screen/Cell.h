// A cell of video memory and the text cursor, the types the screen's records are made of.
#pragma once

#include <cstdint>

namespace ui {

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Scan lines of the hardware cursor: start in the high byte, end in the low byte.
inline constexpr std::uint16_t NormalCursorShape = 0x0607;

struct CursorState {
  std::uint8_t Column = 1;  // 1-based
  std::uint8_t Row = 1;
  std::uint16_t Shape = NormalCursorShape;
  bool Hidden = false;
  bool operator==(const CursorState&) const = default;
};

inline constexpr int StandardWidth = 80;
inline constexpr int StandardHeight = 25;

}  // namespace ui
