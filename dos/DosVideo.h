// The text screen of the PC: the engine's screen (ui/screen) copied into video memory when
// the program waits, with the mouse's soft text cursor over it, and the video mode, cursor
// and screen contents the program found, put back when it ends.
#pragma once

#include <cstdint>

namespace dos {

// Keeps what is on the screen, sets an 80 x 25 text mode when another mode is on, and tells
// the engine which mode it draws for (mode 7: monochrome). False when no memory is left for
// the kept screen; the screen is then untouched.
bool TakeScreen();
// Copies the engine's screen out where it changed since the last time, and the cursor.
void PresentScreen();
// Mode, contents, cursor shape and place as TakeScreen found them.
void GiveScreenBack();

// The cells as the display holds them: character and attribute, row by row (80 x 25 x 2).
void CopyVideoMemory(std::uint8_t* cells);

}  // namespace dos
