// The Global pull-down's Redraw, Info and Keys.
#pragma once

namespace builder {

void RedrawScreen();     // Redraw: both menus drawn again on a cleared screen
void ShowMemoryInfo();   // Info: the free heap in bytes
void RenumberAllKeys();  // Keys: every item of the current menu numbered from 1, depth first

}  // namespace builder
