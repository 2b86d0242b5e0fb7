// The builder program from start to end: start-up, the main loop over the command menu, and
// the way out.
#pragma once

namespace builder {

// Start-up: screen, state, look, mouse, the command menu and a first empty current menu,
// with the command menu open on Item > Add. False when there is not even the memory for the
// command menu. It is the builder's one reset too: BuilderState starts afresh (the menus it
// held are freed), so a test calls it after ui::InstallHeadless and menu::ResetMenuEngine.
bool StartBuilder();
// One turn of the main loop: a choice in the command menu and its command. True when the
// user quits.
bool RunCommandTurn();
// Takes the command menu off the screen and gives the cursor back at column 1 of the last
// row; the designed menu stays on the screen.
void LeaveBuilder();

// All three; the program then ends with exit code 0. False when the builder could not start.
bool RunBuilder();

}  // namespace builder
