// The lines of the default bindings stand for every one of them, two-key sequences included.
#include <gtest/gtest.h>

#include "menu/MenuCommandKeys.h"
#include "tests/menu/MenuFixture.h"

namespace {

using MenuKeyHelp = menutest::MenuTest;

TEST_F(MenuKeyHelp, EveryDefaultBindingStandsOnALine) {
  std::span<const std::uint8_t> table = menu::MenuCommandKeys();
  int bindings = 0;
  // Each entry is a length byte followed by that many bytes, and a zero length ends the table.
  for (std::size_t at = 0; table[at] != 0; at += table[at] + 1u, ++bindings) {
    const std::uint8_t* keys = &table[at + 1];
    // The last byte of an entry is not part of its keys.
    const std::size_t count = table[at] - 1u;
    // A leading zero marks an extended key, whose code goes into the high byte.
    const ui::KeyWord first = keys[0] != 0 ? keys[0] : static_cast<ui::KeyWord>(keys[1] << 8);
    const std::size_t firstLength = keys[0] != 0 ? 1 : 2;
    // Adding 0x40 turns a control code into its letter: Ctrl-C, 3, becomes 0x43, C.
    const char then = count > firstLength ? static_cast<char>(keys[firstLength] + 0x40) : 0;
    EXPECT_TRUE(ui::KeyHelpCovers({menu::DefaultMenuKeyHelp(), std::span(&ui::HelpKeyLine, 1)},
                                  first, then))
        << std::hex << first << " " << then;
  }
  // An empty table would otherwise pass without a single check.
  EXPECT_GT(bindings, 0);
}

}  // namespace
