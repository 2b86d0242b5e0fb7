// What a program leaves on the terminal when it ends. The console draws on the terminal's
// alternate screen, which disappears when the terminal is given back; a program whose last
// screen must stay (the builder leaves the designed menu behind, as on a PC) shows it again
// on the terminal's own screen after the guard is released.
#pragma once

namespace ui {

// Writes the text screen as it stands to the standard output (when it is a terminal), in
// the looks the console used, and leaves the terminal's cursor on the screen's cursor cell.
void ShowLastScreen();

}  // namespace ui
