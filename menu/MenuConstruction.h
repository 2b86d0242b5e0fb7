// Building a menu tree into the construction menu, level by level, and the open stack that
// construction and the display share. A box grows for each item as the geometry says.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/MenuModel.h"

namespace menu {

MenuHandle CreateMenu(const KeySet& returnKeys, ItemTextHook hook);
void SetMenuReturnKeys(Menu& menu, const KeySet& returnKeys);
void AddSubmenu(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow, Orientation orientation,
                const FrameChars& frame, const MenuColors& colors, std::string_view header);
void AddMenuItem(std::string_view name, std::uint8_t position, std::uint8_t selectPos, ItemKey key,
                 std::string_view help);
// AddMenuItem without clamping the box, for a reader that appends a submenu's items one
// after another and clamps the box once at its end, with the same result. The item added, or
// none.
MenuItem* AddMenuItemUnclamped(std::string_view name, std::uint8_t position, std::uint8_t selectPos,
                               ItemKey key, std::string_view help);
void EndSubmenu();

// Pushes a submenu on the open stack (it becomes Active); false with error 1 when the node
// cannot be had.
bool PushOpenSubmenu(Menu& menu, Submenu& submenu);
// Pops the innermost submenu; the one below becomes Active (none after the last).
void PopOpenSubmenu(Menu& menu);
// Empties the open stack of a menu that is not on screen (a construction path, say) without
// touching the screen.
void DropOpenStack(Menu& menu);

// Recomputes the window's four mapped attributes from Colors.
void MapWindowAttributes(Submenu& submenu);

}  // namespace menu
