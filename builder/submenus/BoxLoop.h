// The frame of every cursor-key loop over the current submenu (moving an item, ordering,
// dragging, moving and resizing the box): while it runs the command menu is off the screen,
// the prompt is on the prompt row, the submenu redraws without explode stages and the mouse
// position is kept to be given back.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/MenuModel.h"

namespace builder {

inline constexpr std::string_view MovePrompt =
    "Use cursor keys to move. Press <Enter> or <Space> to accept";

// Takes the command menu off, shows the prompt, sets the submenu's explode delay to 0 and
// notes the mouse; gives the delay it found, for EndSubmenuLoop.
std::uint16_t BeginSubmenuLoop(menu::Submenu& submenu, std::string_view prompt);
// Gives the mouse, the delay, the prompt row and the command menu back.
void EndSubmenuLoop(menu::Submenu& submenu, std::uint16_t delay);

}  // namespace builder
