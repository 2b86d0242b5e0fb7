// The product's three files copied from the start directory into the install directory by
// DOS COPY commands, their output shown in a window in the title box.
#pragma once

#include <optional>
#include <string_view>

namespace installer {

// Runs "COPY OMENU.EXE D", "COPY ORLANBLD.EXE D" and "COPY MENU.CFG D" in the current
// directory, each whatever became of the one before; the command processor's own messages
// tell of a copy that failed. Gives the first of the three that the install directory does
// not then hold byte for byte as the current directory does, or nothing when all are there.
std::optional<std::string_view> CopyProductFiles(std::string_view dir);

}  // namespace installer
