// Where a new submenu opens and how it is set up: from the current item of the current
// submenu, or as the root of a menu that has none, always with the defaults.
#pragma once

#include "builder/shell/MenuDefaults.h"
#include "menu/MenuModel.h"
#include "menu/SubmenuGeometry.h"

namespace builder {

// The upper-left corner of a new submenu: (1, first top row) for a root; the child's corner
// under the current item of `parent` otherwise (menu::ChildCorner); kept left of
// ScreenWidth - 5 and above ScreenHeight - 6.
menu::CellPosition NewSubmenuCorner(const menu::Submenu* parent, const MenuDefaults& defaults);

enum class AddChildResult {
  Added,            // the new submenu is the current submenu
  NoItem,           // the current submenu has no current item to hang it from
  AlreadyAttached,  // the current item has a child already
  Failed,           // the engine could not make it; its error code is left for the caller
};

// Adds an empty submenu with the defaults under the current item of the current submenu, or
// as the root of a current menu without submenus. Nothing is drawn; the new submenu is on
// the open stack, so the next ShowMenus draws it.
AddChildResult AddChildSubmenu();

}  // namespace builder
