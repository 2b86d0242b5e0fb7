// The selection loop over a drawn menu, the module-wide menu command keys and the mouse switch.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"
#include "ui/input/KeyWord.h"

namespace menu {

enum MenuCommandCode : std::uint8_t {
  CommandNone = 0,
  CommandChar = 1,
  CommandUp = 2,
  CommandDown = 3,
  CommandLeft = 6,
  CommandRight = 7,
  CommandQuit = 8,
  CommandSelect = 9,
  CommandHelp = 10,
  CommandHome = 11,
  CommandEnd = 12,
  CommandMouseSelect = 13,
  CommandChoose = 14,  // any code from 14 up (and 4, 5) chooses; the builder binds 14
};

// Runs the loop; gives the chosen item's key and the 8-bit code of the key that ended it.
ItemKey ChooseFromMenu(Menu& menu, std::uint8_t& lastKey);
bool BindMenuKey(std::uint8_t command, int numKeys, ui::KeyWord key1, ui::KeyWord key2);
void SetMenuMouse();
bool MenuMouse();
std::uint8_t LastMenuCommand();
// The loop's part of the start-up state: default menu command keys, mouse off, no last command.
void ResetMenuCommandKeys();

}  // namespace menu
