/*
 * Supplies the default key bindings as packed bytes, each entry's length counting its keys and its
 * command, and checks at compile time that they fit the table.
 */
#include "menu/MenuKeyTable.h"

#include <algorithm>
#include <iterator>

namespace menu {
namespace {

// clang-format off
constexpr std::uint8_t DefaultBindings[] = {
    3, 0, 0x48, CommandUp,
    3, 0, 0x50, CommandDown,
    3, 0, 0x4B, CommandLeft,
    3, 0, 0x4D, CommandRight,
    3, 0, 0x3B, CommandHelp,
    3, 0, 0x47, CommandHome,
    3, 0, 0x4F, CommandEnd,
    2, 0x05, CommandUp,
    2, 0x17, CommandUp,
    2, 0x18, CommandDown,
    2, 0x1A, CommandDown,
    2, 0x13, CommandLeft,
    2, 0x04, CommandRight,
    2, 0x1B, CommandQuit,
    2, 0x0D, CommandSelect,
    3, 0x11, 0x12, CommandHome,
    3, 0x11, 0x03, CommandEnd,
    3, 0, 0xEF, CommandMouseSelect,
    3, 0, 0xEE, CommandQuit,
    3, 0, 0xED, CommandHelp,
    0,
};
// clang-format on
static_assert(sizeof(DefaultBindings) <= MenuCommandKeysSize);

}  // namespace

// Gives a fresh table that the caller may change. The bytes behind the defaults are 0, so an entry
// appended there starts from cleared room.
MenuKeyBindings DefaultMenuKeyBindings() {
  MenuKeyBindings table{};
  std::copy(std::begin(DefaultBindings), std::end(DefaultBindings), table.begin());
  return table;
}

}  // namespace menu
