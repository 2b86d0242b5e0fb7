// The menu command codes and the table of one- and two-key bindings they are bound by (length
// byte, keys, command; a 0 length ends it), at most 89 bytes, with its defaults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

inline constexpr std::size_t MenuCommandKeysSize = 89;

using MenuKeyBindings = std::array<std::uint8_t, MenuCommandKeysSize>;
MenuKeyBindings DefaultMenuKeyBindings();

}  // namespace menu
