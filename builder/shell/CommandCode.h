// The builder's command codes: every item of the command menu carries one as its ItemKey, and
// the dispatcher runs the command of a code. A command code is not a key code: the keys that
// end a choice are mapped to codes by the command table.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace builder {

enum class CommandCode : std::uint8_t {
  None = 0,  // no command: the main loop starts a new choice

  // Global and its pull-downs.
  Global = 1,
  Choose = 2,
  New = 3,
  Defaults = 4,
  DefaultColors = 5,
  DefaultFrameColor = 6,
  DefaultHeaderColor = 7,
  DefaultBodyColor = 8,
  DefaultSelectColor = 9,
  DefaultHiliteColor = 10,
  DefaultHelpColor = 11,
  DefaultDisabledColor = 12,
  DefaultShadowColor = 13,
  DefaultFrame = 14,
  DefaultFrameStyle1 = 15,
  DefaultFrameStyle2 = 16,
  DefaultFrameStyle3 = 17,
  DefaultFrameStyle4 = 18,
  DefaultFrameStyle5 = 19,
  DefaultFrameStyle6 = 20,
  DefaultFrameStyle7 = 21,
  DefaultHelpRow = 22,
  DefaultOrientation = 23,
  DefaultHorizontal = 24,
  DefaultVertical = 25,
  DefaultExplode = 26,
  DefaultShadow = 27,
  DefaultDelay = 28,
  Restore = 29,
  Map = 30,
  Redraw = 31,
  Info = 32,
  Keys = 33,

  // Submenu and its pull-downs.
  Submenu = 34,
  AddSubmenu = 35,
  DragSubmenu = 36,
  MoveSubmenu = 37,
  Settings = 38,
  SubmenuColors = 39,
  SubmenuFrameColor = 40,
  SubmenuHeaderColor = 41,
  SubmenuBodyColor = 42,
  SubmenuSelectColor = 43,
  SubmenuHiliteColor = 44,
  SubmenuHelpColor = 45,
  SubmenuDisabledColor = 46,
  SubmenuShadowColor = 47,
  SubmenuFrame = 48,
  SubmenuFrameStyle1 = 49,
  SubmenuFrameStyle2 = 50,
  SubmenuFrameStyle3 = 51,
  SubmenuFrameStyle4 = 52,
  SubmenuFrameStyle5 = 53,
  SubmenuFrameStyle6 = 54,
  SubmenuFrameStyle7 = 55,
  SubmenuHelpRow = 56,
  SubmenuOrientation = 57,
  SubmenuHorizontal = 58,
  SubmenuVertical = 59,
  SubmenuExplode = 60,
  SubmenuShadow = 61,
  Title = 62,
  Resize = 63,
  Kill = 64,

  // Item.
  Item = 65,
  AddItem = 66,
  EditItem = 67,
  DosCommands = 68,
  Key = 69,
  MoveItem = 70,
  Order = 71,
  ItemHelp = 72,
  SelectChar = 73,
  RemoveItem = 74,

  // File.
  File = 75,
  ReadLib = 76,
  WriteLib = 77,
  GenerateSource = 78,
  PackLib = 79,
  Quit = 80,
};

inline constexpr int HighestCommandCode = static_cast<int>(CommandCode::Quit);

// The ItemKey of the command menu's item for the code.
constexpr menu::ItemKey ItemKeyOf(CommandCode code) {
  return static_cast<menu::ItemKey>(code);
}

// The code an item's key carries: its low byte, None when that is no command's.
constexpr CommandCode CommandOfItem(menu::ItemKey key) {
  const int code = static_cast<int>(key & 0xFF);
  return code <= HighestCommandCode ? static_cast<CommandCode>(code) : CommandCode::None;
}

}  // namespace builder
