// The Submenu pull-down's commands on the current submenu. All but Add run after the command
// table's guard: a current submenu, and for Kill a current item too.
#pragma once

namespace builder {

void AddSubmenuToItem();   // AddSubmenu: a child submenu for the current item; its own guard
void DragSubmenu();        // DragSubmenu: the box with all its descendants
void MoveSubmenu();        // MoveSubmenu: the box alone
void ResizeSubmenu();      // Resize: the lower-right corner
void EditSubmenuTitle();   // Title
void KillChildSubmenus();  // Kill: the current item's child tree

}  // namespace builder
