// The Global pull-down's Redraw, Info and Keys.
#pragma once

namespace builder {

void RedrawScreen();     // 31: both menus drawn again on a cleared screen
void ShowMemoryInfo();   // 32: the free heap in bytes
void RenumberAllKeys();  // 33: every item of the current menu numbered from 1, depth first

}  // namespace builder
