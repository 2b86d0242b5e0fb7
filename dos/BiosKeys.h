// The key words the BIOS keyboard service (INT 16h, AH=10h) gives, turned into the engine's:
// the extended service marks the keys of the separate cursor block with E0h where the engine
// has 0, and gives the keypad's Enter and slash the scan code E0h. Pure, so the host tests it.
#pragma once

#include <cstdint>

#include "ui/console/KeyWord.h"

namespace dos {

ui::KeyWord KeyOfBios(std::uint16_t bios);

}  // namespace dos
