// The platform layer's module-wide records, made fresh in one call. Each room keeps its own
// records in one struct with one reset (ScreenRecords, InputRecords, the widgets' and the
// file layer's records; the heap's budget and planned failure); this is the one place that
// calls them all, so that a test, or a program that starts afresh, cannot forget one.
#pragma once

#include <memory>

#include "ui/console/HeadlessConsole.h"

namespace ui {

// Puts every record of the layer back to the toolkit's start-up state: a blank 80 x 25
// screen with a normal cursor, video mode 3 on a colour card with mapping on, double frame
// characters, recoloured shadows, blanks trimmed and the mouse off in the line editor, the
// toolkit's own colour set and window options as the defaults for new windows, no
// keys waiting, the mouse forgotten (present when the installed console has one), the full
// heap budget with no failure planned, no drive mapped and no file open (C: current), no
// fault planned and no disk limit. The console stays the one installed; the heap keeps what
// is still held. Layers above keep their own records: they reset them themselves.
void ResetUiState();

// A test's one call for a fresh platform layer: installs a fresh headless console (with or
// without a mouse) and resets every record of the layer; returns the console for scripting.
HeadlessConsole& InstallHeadless(bool mouse = false);

// Puts `console` in use in a program that keeps its records: the key queue and the mouse
// forget the console before.
void SwitchConsole(std::unique_ptr<Console> console);

}  // namespace ui
