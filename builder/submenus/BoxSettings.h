// Changes of a submenu's frame, orientation and colours that keep its box fitting its items;
// the Settings commands and the Defaults commands both use them, and the Settings commands.
#pragma once

#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"

namespace builder {

// The window's four drawing attributes from the submenu's colours, through the colour
// mapping.
inline void RemapSubmenuColors(menu::Submenu& submenu) {
  menu::MapWindowAttributes(submenu);
}

// Gives the submenu another frame, without drawing. Between two framed styles positions and
// size stay; between framed and no frame the items are packed again and the box is
// recomputed from them.
void ChangeSubmenuFrame(menu::Submenu& submenu, const menu::FrameChars& frame);
// The same with both menus taken off the screen and put back around it.
void SetSubmenuFrame(menu::Submenu& submenu, const menu::FrameChars& frame);
// Whether `top` (with `tree`, each of its descendants too) would stay on the screen in the
// frame; nothing is changed.
bool FrameStaysOnScreen(menu::Submenu& top, bool tree, const menu::FrameChars& frame);

// The current submenu in the orientation, its items packed again and its box recomputed
// (also when it had that orientation already), and the menu marked changed; there must be a
// current submenu.
void SetSubmenuOrientation(menu::Orientation orientation);

// The Settings commands, after the command table's guard (a current submenu): colour 0..7
// (SubmenuFrameColor .. SubmenuShadowColor), frame style 1..7 (SubmenuFrameStyle1 ..
// SubmenuFrameStyle7), SubmenuHelpRow, SubmenuExplode and SubmenuShadow; SubmenuHorizontal
// and SubmenuVertical are SetSubmenuOrientation.
void ChangeSubmenuColor(int index);
void ChangeSubmenuFrameStyle(int style);
void ChangeSubmenuHelpRow();
void ToggleSubmenuExplode();
void ToggleSubmenuShadow();

}  // namespace builder
