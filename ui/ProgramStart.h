// The start every program on the DOS drives makes, before it takes the terminal.
#pragma once

#include <optional>

#include "ui/program/CommandLine.h"

namespace ui {

// Reads the command line (ReadCommandLine), keeps a file-size limit from ending writes, and
// maps the drives from the environment, saying "name: why" on standard error when it cannot.
// Set: the program ends here with it, `unmapped` when the drives could not be mapped.
std::optional<int> StartOnDosDrives(int argc, const char* const* argv,
                                    const ProgramDescription& program, int unmapped);

}  // namespace ui
