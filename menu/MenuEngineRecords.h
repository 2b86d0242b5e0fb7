// The engine's module-wide records, all in one struct, so that the engine's one reset
// (ResetMenuEngine, MenuModel.h) is an assignment of a fresh one and a record added here
// cannot miss it: every member starts as a program starts.
#pragma once

#include <cstdint>

#include "menu/MenuKeyTable.h"

namespace menu {

struct Menu;

struct MenuEngineRecords {
  std::uint8_t ErrorCode = 0;  // the sticky error code (MenuError)
  Menu* ConstructionMenu = nullptr;
  MenuKeyBindings CommandKeys = DefaultMenuKeyBindings();
  bool MouseSwitch = false;  // SetMenuMouse
  std::uint8_t LastCommand = CommandNone;
};

MenuEngineRecords& EngineRecords();

}  // namespace menu
