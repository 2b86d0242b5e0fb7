// Putting submenus on the text screen and taking them off again: every cell a box, its
// shadow or its help row covers is saved first and put back cell for cell on erase.
#pragma once

#include "menu/MenuModel.h"

namespace menu {

void DrawSubmenu(Submenu& submenu, ItemTextHook hook);
void EraseSubmenu(Submenu& submenu);
void DrawMenuItem(Submenu& submenu, MenuItem& item, ItemTextHook hook);
void ClearArea(std::uint8_t left, std::uint8_t top, std::uint8_t right, std::uint8_t bottom,
               std::uint8_t attr);
void SetCurrentItem(Submenu& submenu, MenuItem* old, MenuItem* current, ItemTextHook hook);
bool OpenChild(Menu& menu);
void EraseMenuTree(Menu& menu, bool resetCurrent);
Path EraseMenuOntoStack(Menu& menu);
void DrawMenuFromStack(Menu& menu, Path& path);
void MakeItemCurrent(Menu& menu, ItemKey key);
// Takes a menu still on the screen off it first.
void FreeMenu(MenuHandle& menu);

}  // namespace menu
