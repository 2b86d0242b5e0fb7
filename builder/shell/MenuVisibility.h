// Taking both menus off the screen around a change and putting them back as they were:
// the open submenus are remembered as paths in the builder's state.
#pragma once

namespace builder {

// Erases the command menu and the current menu onto their paths; the current menu's explode
// delay is remembered and set to 0 so that the redraw happens at once.
void HideMenus();
// Draws the current menu from its path (giving the delay back), then the command menu.
void ShowMenus();
// Forgets the current path (after the current menu was disposed).
void DiscardCurrentPath();
// Makes the current path the current menu's root alone (after a menu was read).
void SetRootPath();

}  // namespace builder
