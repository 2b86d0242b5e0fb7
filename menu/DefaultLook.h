// The look the builder gives what it makes new, for every program that makes a menu of its
// own to look the same: a new submenu's colours, and an item's pick character.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/MenuModel.h"

namespace menu {

// Frame, header, body, select, hilite, help, disabled, shadow.
inline constexpr MenuColors DefaultMenuColors = {0x0E, 0x2E, 0x03, 0x1E, 0x0B, 0x0E, 0x19, 0x78};

// 1-based index of the first character above a blank; 1 when there is none, and 0 (no pick
// character) for an empty name, which has no character to point at.
std::uint8_t FirstPickPosition(std::string_view name);

}  // namespace menu
