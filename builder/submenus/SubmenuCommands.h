// The Submenu pull-down's commands on the current submenu, and their entry for the dispatcher.
#pragma once

#include <cstdint>

namespace builder {

// Runs the command of a code of the Submenu pull-down and its Settings (35..64); the codes
// that only open pull-downs do nothing.
void RunSubmenuCommand(std::uint8_t code);

void AddSubmenuToItem();   // Add (35): a child submenu for the current item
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
