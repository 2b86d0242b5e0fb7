// New submenus and new menus as the defaults make them.
#pragma once

#include <cstdint>

namespace builder {

// Adds a submenu at (left, top) to the construction menu, set up from the defaults: as the
// child of the active submenu's current item, or as the root of a menu without one. It
// becomes the active submenu. An engine failure is left in the error code for the caller.
void AddDefaultSubmenu(std::uint8_t left, std::uint8_t top);

// Makes the current menu a new one: its root, empty, at column 1 and the defaults' first top
// row, drawn on the screen. When the engine fails, the screen is put back, there is no
// current menu, and false comes back.
bool CreateFreshMenu();

}  // namespace builder
