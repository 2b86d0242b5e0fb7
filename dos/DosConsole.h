// The engine's console on the PC itself: keys from the BIOS keyboard service, the mouse from
// the DOS mouse driver (INT 33h) when one is loaded, the BIOS clock, the speaker, and the
// screen copied into video memory whenever the program waits.
#pragma once

#include <memory>

#include "ui/console/Console.h"

namespace dos {

// The console is the engine's start console (ui::MakeStartConsole): made at its first use,
// when it finds the mouse driver, resetting it.

// Called each time the console has shown the screen and is about to wait for input (the
// diagnostic screen dump hangs here); none by default.
using SettledHook = void (*)();
void SetSettledHook(SettledHook hook);

}  // namespace dos
