// Reading a command over a table of one- and two-key bindings, shared by the menus and the
// editors. Table entries: a length byte n, n - 1 key bytes, the command byte; a length byte
// of 0 ends the table. A key gives its character, or 0 and its scan code for extended keys.
// The widgets write their tables as typed bindings, which KeyTable lays out in these bytes;
// the menus' table stays bytes, changed in place by its binding calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/console/KeyWord.h"

namespace ui {

inline constexpr std::uint8_t CommandNone = 0;
inline constexpr std::uint8_t CommandChar = 1;

// One binding of a widget's key table: a key, or a key and a letter typed after it, and the
// command they give. An extended key matches by its scan code, a character key by its
// character; the letter matches typed plain, shifted or with Ctrl (Ctrl-K B, K b).
struct KeyBinding {
  constexpr KeyBinding(KeyWord key, std::uint8_t command) : Key(key), Command(command) {}
  constexpr KeyBinding(KeyWord key, char then, std::uint8_t command)
      : Key(key), Then(then), Command(command) {}

  KeyWord Key;
  char Then = 0;  // 'A'..'Z', or 0 for none
  std::uint8_t Command;
};

// A binding's keys as the reader's key bytes.
struct BindingKeys {
  std::array<std::uint8_t, 3> Bytes{};
  std::size_t Length = 0;
};

constexpr BindingKeys KeysOf(const KeyBinding& binding) {
  BindingKeys keys;
  if (KeyChar(binding.Key) != 0) {
    keys.Bytes[keys.Length++] = KeyChar(binding.Key);
  } else {
    keys.Bytes[keys.Length++] = 0;
    keys.Bytes[keys.Length++] = KeyScan(binding.Key);
  }
  if (binding.Then != 0) keys.Bytes[keys.Length++] = static_cast<std::uint8_t>(binding.Then - 0x40);
  return keys;
}

// The reader's table for typed bindings: each binding as its length byte, keys and command,
// then the 0 that ends the table.
template <const auto& Bindings>
constexpr auto KeyTable() {
  constexpr std::size_t size = [] {
    std::size_t bytes = 1;
    for (const KeyBinding& binding : Bindings) bytes += KeysOf(binding).Length + 2;
    return bytes;
  }();
  std::array<std::uint8_t, size> table{};
  std::size_t at = 0;
  for (const KeyBinding& binding : Bindings) {
    const BindingKeys keys = KeysOf(binding);
    table[at++] = static_cast<std::uint8_t>(keys.Length + 1);
    for (std::size_t i = 0; i < keys.Length; ++i) table[at++] = keys.Bytes[i];
    table[at++] = binding.Command;
  }
  return table;
}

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
