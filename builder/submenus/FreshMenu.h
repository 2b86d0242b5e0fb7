// New menus as the defaults make them.
#pragma once

#include <cstdint>

namespace builder {

// Makes the current menu a new one: its root, empty, at column 1 and the defaults' first top
// row, drawn on the screen. When the engine fails, the screen is put back, there is no
// current menu, and false comes back.
bool CreateFreshMenu();

}  // namespace builder
