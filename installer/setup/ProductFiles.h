// The product's three files copied from the start directory into the install directory by
// DOS COPY commands, their output shown in a window in the title box.
#pragma once

#include <optional>
#include <string_view>

namespace installer {

struct ProductCopy {
  // The first product file the install directory does not hold byte for byte as the
  // current directory does; nothing when all are there.
  std::optional<std::string_view> Missing;
  // The current directory holds no ORLANBLD.EXE: the builder has no DOS form, menus are
  // designed on the host, and the install is whole without it.
  bool BuilderOnHost = false;
};

// Runs "COPY OMENU.EXE D", "COPY ORLANBLD.EXE D" and "COPY MENU.CFG D" in the current
// directory, each whatever became of the one before; the command processor's own messages
// tell of a copy that failed.
ProductCopy CopyProductFiles(std::string_view dir);

}  // namespace installer
