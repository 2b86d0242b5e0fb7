// The sets of menu key codes (the character, or 128 + scan code) the builder works with.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "menu/MenuModel.h"

namespace builder {

constexpr std::uint8_t CtrlCode(char letter) {
  return static_cast<std::uint8_t>(letter - '@');
}

constexpr menu::KeySet MakeKeySet(std::span<const std::uint8_t> codes) {
  menu::KeySet set;
  for (std::uint8_t code : codes)
    set.Bits[code >> 3] |= static_cast<std::uint8_t>(1u << (code & 7));
  return set;
}

// Every shortcut: the command menu's return keys at start.
inline constexpr std::array<std::uint8_t, 13> ShortcutCodes = {
    CtrlCode('A'), CtrlCode('C'), CtrlCode('D'), CtrlCode('E'), CtrlCode('G'),
    CtrlCode('I'), CtrlCode('N'), CtrlCode('O'), CtrlCode('P'), CtrlCode('Q'),
    CtrlCode('R'), CtrlCode('S'), CtrlCode('W')};
// Removed from the command return keys in the empty state.
inline constexpr std::array<std::uint8_t, 9> EmptyStateCodes = {
    CtrlCode('A'), CtrlCode('C'), CtrlCode('D'), CtrlCode('E'), CtrlCode('G'),
    CtrlCode('N'), CtrlCode('O'), CtrlCode('S'), CtrlCode('W')};
// Removed in the written state.
inline constexpr std::uint8_t WrittenStateCode = CtrlCode('W');

inline constexpr std::uint8_t EnterCode = 13;
inline constexpr std::uint8_t EscCode = 27;
inline constexpr std::uint8_t SpaceCode = 32;

inline constexpr menu::KeySet CommandReturnKeys = MakeKeySet(ShortcutCodes);

// The return keys of every menu the builder creates or reads: Space and F1..F10.
inline constexpr std::array<std::uint8_t, 11> EditReturnCodes = {SpaceCode, 187, 188, 189, 190, 191,
                                                                 192,       193, 194, 195, 196};
inline constexpr menu::KeySet EditReturnKeys = MakeKeySet(EditReturnCodes);

// Enter, Esc and Space end every cursor-key loop.
constexpr bool IsLoopEndKey(std::uint8_t ch) {
  return ch == EnterCode || ch == EscCode || ch == SpaceCode;
}

}  // namespace builder
