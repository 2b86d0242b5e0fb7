#include <gtest/gtest.h>

#include "dos/BiosKeys.h"
#include "ui/console/KeyWord.h"

namespace {

// As INT 16h AH=10h gives them (measured in DOSBox and on PCs), and the word the engine's
// bindings take, the same the terminal's decoder gives for the key.
TEST(BiosKeys, ExtendedKeyboardWordsBecomeTheEnginesWords) {
  struct Case {
    std::uint16_t Bios;
    ui::KeyWord Engine;
  };
  const Case cases[] = {
      {0x5000, ui::KeyDown},          // keypad Down, as the old service gives it
      {0x50E0, ui::KeyDown},          // the cursor block's Down
      {0x47E0, ui::KeyHome},          // and its Home
      {0x73E0, ui::KeyCtrlLeft},      // Ctrl with its Left
      {0x1C0D, ui::KeyEnter},         // the main Enter
      {0xE00D, ui::KeyEnter},         // the keypad's Enter
      {0xE00A, 0x1C0A},               // Ctrl with the keypad's Enter, as Ctrl-Enter
      {0xE02F, ui::KeyForChar('/')},  // the keypad's slash
      {0x011B, ui::KeyEsc},
      {0x1E61, ui::KeyForChar('a')},
      {0x1E00, ui::AltKey('A')},
      {0x3B00, ui::KeyF(1)},
      {0x8500, 0x8500},  // F11, known to the extended service only
      {0x00E0, 0x00E0},  // alpha typed as Alt-224: a character, not a marker
      {0x0082, 0x0082},  // e acute typed on the keypad
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::KeyOfBios(c.Bios), c.Engine) << std::hex << c.Bios;
  }
}

}  // namespace
