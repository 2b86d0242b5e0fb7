// A menu's colours for the key help window, so that F1 over a menu looks like the menu: its
// frame colour for the frame, its title colour for the title, its pick colour for the keys and
// its body colour for the texts, on colour and monochrome screens alike.
#pragma once

#include "menu/MenuModel.h"
#include "ui/widgets/ColorSet.h"

namespace menu {

ui::ColorSet KeyHelpColors(const MenuColors& colors);

}  // namespace menu
