// The Submenu pull-down's commands on the current submenu. All but Add run after the command
// table's guard: a current submenu, and for Kill a current item too.
#pragma once

namespace builder {

void AddSubmenuToItem();   // Add (35): a child submenu for the current item; its own guard
void DragSubmenu();        // Drag (36): the box with all its descendants
void MoveSubmenu();        // Move (37): the box alone
void ResizeSubmenu();      // Resize (63): the lower-right corner
void EditSubmenuTitle();   // Title (62)
void KillChildSubmenus();  // Kill (64): the current item's child tree

// Settings: colour 0..7 (codes 40..47), frame style 1..7 (49..55), help row (56), explode
// (60) and shadow (61); orientation (58, 59) is SetSubmenuOrientation.
void ChangeSubmenuColor(int index);
void ChangeSubmenuFrameStyle(int style);
void ChangeSubmenuHelpRow();
void ToggleSubmenuExplode();
void ToggleSubmenuShadow();

}  // namespace builder
