// Reading a command over a table of one- and two-key bindings, shared by the menus and the
// editors. Table entries: a length byte n, n - 1 key bytes, the command byte; a length byte
// of 0 ends the table. A key gives its character, or 0 and its scan code for extended keys.
#pragma once

#include <cstdint>
#include <span>

#include "ui/console/KeyWord.h"

namespace ui {

inline constexpr std::uint8_t CommandNone = 0;
inline constexpr std::uint8_t CommandChar = 1;

struct CommandRead {
  std::uint8_t Command = CommandNone;
  KeyWord LastKey = 0;
};

using KeyReader = KeyWord (*)();

// Reads keys until the sequence matches an entry, cannot match any, or is a lone character
// (CommandChar for 0x20..0xFF other than 0x7F). Keys after the first are upper-cased and
// turned into control characters (R, r and Ctrl-R all give 0x12).
CommandRead ReadCommand(std::span<const std::uint8_t> table, KeyReader readKey);

// The reader for a widget's commands: ReadKeyOrButton when the widget takes the mouse and the
// mouse can report buttons (installed, its events enabled), else ReadKey.
KeyReader CommandKeyReader(bool takesMouse);

}  // namespace ui
