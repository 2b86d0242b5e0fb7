// The DOS command file editor's attributes, a colour and a monochrome set, and its status
// line: line, column, insert switch, the SAVE mark of unsaved changes and the file's key.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"
#include "ui/memory/FixedText.h"

namespace builder {

struct DosCommandLook {
  std::uint8_t Status;
  std::uint8_t Message;
  std::uint8_t Text;
  std::uint8_t Control;
  std::uint8_t Mouse;
  std::uint8_t Block;
};

inline constexpr DosCommandLook ColorDosCommandLook = {0x1F, 0x1F, 0x1E, 0x1C, 0x4E, 0x71};
inline constexpr DosCommandLook MonochromeDosCommandLook = {0x70, 0x0F, 0x07, 0x0F, 0x70, 0x70};

// By the display, as the builder's own look is chosen.
const DosCommandLook& ChooseDosCommandLook();

inline constexpr std::size_t DosCommandStatusLength = 66;
using DosCommandStatus = ui::FixedText<DosCommandStatusLength>;

// " Line: 1      Column: 1    Insert: On     SAVE  File: OMENUDOS.5    " and alike: the
// numbers left-justified in 5, 3 and 3 places, blank-filled and cut to them.
DosCommandStatus DosCommandStatusText(std::size_t line, std::size_t column, bool insert,
                                      bool modified, menu::ItemKey key);

}  // namespace builder
