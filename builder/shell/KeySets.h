// The menu key codes (the character, or 128 + scan code) and the sets of them the builder
// works with. The command menu's shortcut keys are in the command table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "menu/MenuModel.h"

namespace builder {

// The byte the menu engine reports for the key that ended a choice.
using MenuKeyCode = std::uint8_t;

constexpr MenuKeyCode CtrlCode(char letter) {
  return static_cast<MenuKeyCode>(letter - '@');
}

constexpr menu::KeySet MakeKeySet(std::span<const MenuKeyCode> codes) {
  menu::KeySet set;
  for (MenuKeyCode code : codes) set.Bits[code >> 3] |= static_cast<std::uint8_t>(1u << (code & 7));
  return set;
}

inline constexpr MenuKeyCode EnterCode = 13;
inline constexpr MenuKeyCode EscCode = 27;
inline constexpr MenuKeyCode SpaceCode = 32;

// Alt-U undoes the last change and Alt-E makes it again, in the command menu and while
// browsing.
inline constexpr MenuKeyCode UndoCode = 128 + 0x16;
inline constexpr MenuKeyCode RedoCode = 128 + 0x12;

// The return keys of every menu the builder creates or reads: Space and F1..F10.
inline constexpr std::array<MenuKeyCode, 11> EditReturnCodes = {SpaceCode, 187, 188, 189, 190, 191,
                                                                192,       193, 194, 195, 196};
inline constexpr menu::KeySet EditReturnKeys = MakeKeySet(EditReturnCodes);

// Enter, Esc and Space end every cursor-key loop.
constexpr bool IsLoopEndKey(MenuKeyCode ch) {
  return ch == EnterCode || ch == EscCode || ch == SpaceCode;
}

}  // namespace builder
