// The checks commands make before they touch the current submenu or item.
#pragma once

namespace builder {

// A current menu with an Active submenu; otherwise says what is missing and gives false.
bool RequireSubmenu();
// After RequireSubmenu: the current submenu has a current item.
bool RequireItem();
// RequireSubmenu's test without the messages.
bool HasCurrentSubmenu();

}  // namespace builder
