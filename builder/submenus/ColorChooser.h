// The colour chooser: a window of 16 x 8 samples, one for every foreground on every
// background, in which the cursor picks a video attribute.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace builder {

// The window's frame runs from (column, row) to (column + 17, row + 9). `attribute` follows
// the cursor as it moves; Enter or Space keep the sample under it, Esc gives back the value
// as it came, blink bit included (the grid itself has no blinking samples, so a blinking
// value starts on its background without blink). When the window cannot be had, the message
// "Insufficient memory" is shown and the value stays.
void ChooseColor(std::uint8_t column, std::uint8_t row, std::uint8_t& attribute);

}  // namespace builder
