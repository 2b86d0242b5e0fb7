// The product's three files copied from the start directory into the install directory by
// DOS COPY commands, their output shown in a window in the title box.
#pragma once

#include <string_view>

namespace installer {

// Runs "COPY OMENU.EXE D", "COPY ORLANBLD.EXE D" and "COPY MENU.CFG D" in the current
// directory, each whatever became of the one before; only the command processor's own
// messages tell of a copy that failed.
void CopyProductFiles(std::string_view dir);

}  // namespace installer
