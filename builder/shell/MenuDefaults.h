// The settings new submenus are given (changed by the Defaults commands), their start values,
// and the seven frame styles the builder offers.
#pragma once

#include <array>
#include <cstdint>

#include "menu/DefaultLook.h"
#include "menu/MenuModel.h"

namespace builder {

struct MenuDefaults {
  menu::MenuColors Colors;
  bool Explode = false;
  bool Shadow = false;
  std::uint8_t ShadowStyle = 1;
  std::uint16_t Delay = 10;
  std::uint8_t HelpRow = 1;  // 0: no help line
  std::uint8_t FirstTopRow = 2;
  menu::FrameChars Frame{};
  menu::Orientation Orientation = menu::Orientation::Vertical;
  bool operator==(const MenuDefaults&) const = default;
};

inline constexpr int FrameStyleCount = 7;

// Styles 1..7 in the stored order: upper-left, lower-left, upper-right, lower-right,
// horizontal, vertical.
inline constexpr std::array<menu::FrameChars, FrameStyleCount> FrameStyles = {{
    {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA},  // double bar
    {0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xB3},  // single bar
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // no frame
    {0xCB, 0xC8, 0xCB, 0xBC, 0xCD, 0xBA},  // double, attaching to a bar above
    {0xC2, 0xC0, 0xC2, 0xD9, 0xC4, 0xB3},  // single, attaching
    {0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xB3},  // double horizontal, single vertical
    {0xD1, 0xD4, 0xD1, 0xBE, 0xCD, 0xB3},  // mixed, attaching
}};

// Style 1..7.
constexpr const menu::FrameChars& FrameStyle(int style) {
  return FrameStyles[style - 1];
}

inline constexpr MenuDefaults InitialDefaults = {
    .Colors = menu::DefaultMenuColors,
    .Explode = false,
    .Shadow = false,
    .ShadowStyle = 1,
    .Delay = 10,
    .HelpRow = 1,
    .FirstTopRow = 2,
    .Frame = FrameStyle(1),
    .Orientation = menu::Orientation::Vertical,
};

}  // namespace builder
