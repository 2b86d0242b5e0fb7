// The six characters a box frame is drawn in, and the toolkit's two sets of them.
#pragma once

#include <array>
#include <cstdint>

namespace ui {

// Upper-left, lower-left, upper-right, lower-right, horizontal, vertical.
using FrameChars = std::array<std::uint8_t, 6>;
inline constexpr FrameChars NoFrameChars = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr FrameChars DoubleFrameChars = {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA};

inline bool IsNoFrame(const FrameChars& frame) {
  return frame == NoFrameChars;
}

}  // namespace ui
