// The File commands that move the current menu between memory and a menu library: Read lib
// (ReadLib, ^R), Write lib (WriteLib, ^W) and Pack lib (PackLib, ^P).
#pragma once

namespace builder {

// Asks to abandon unwritten changes, then for the library and the menu's ID; replaces the
// current menu with the one read, or, when it cannot be read, with a fresh empty one.
void ReadLib();
// Writes the current menu into a library under an ID; the menu enters the written state.
// Runs behind the command table's guard: there is a current submenu.
void WriteLib();
// Packs a library into a copy holding only the menus in use, which then takes its place
// (the old library kept as the backup).
void PackLib();

}  // namespace builder
