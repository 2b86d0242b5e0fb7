// The tables that turn what a terminal sends into PC key words, all in one place: single
// bytes, Alt (Esc) with a key, the keys named by escape sequences with their modifiers, the
// keypad, and the terminal description's key strings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/console/KeyWord.h"

namespace ui::terminal {

// A key that terminals name by an escape sequence, before any modifier is applied.
enum class NamedKey : std::uint8_t {
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  Centre,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// Modifier bits of the xterm forms (parameter minus one): 1 Shift, 2 Alt, 4 Ctrl, 8 Meta.
KeyWord PcKeyFor(NamedKey key, unsigned modifiers);

// `CSI n ~` (xterm, tmux, the Linux console, rxvt).
std::optional<NamedKey> TildeKey(unsigned number);
// `CSI x` and `SS3 x` with a final letter.
std::optional<NamedKey> LetterKey(char final);
// The Linux console's `CSI [ A` .. `CSI [ E`.
std::optional<NamedKey> LinuxFunctionKey(char final);
// `SS3 x` of the application keypad (Enter, digits, operators).
std::optional<KeyWord> KeypadKey(char final);

// A byte typed on its own: control characters, Backspace as 0x7F or 0x08, ASCII.
KeyWord KeyForByte(std::uint8_t byte);
// Esc followed by a byte: Alt with that key.
KeyWord AltKeyForByte(std::uint8_t byte);

// The terminal description's capability names of the keys it can name.
struct CapabilityKey {
  const char* Name;
  KeyWord Key;
};
std::span<const CapabilityKey> CapabilityKeys();

}  // namespace ui::terminal
