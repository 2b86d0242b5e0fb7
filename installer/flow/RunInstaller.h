// The installer's flow: one pass from the welcome box to the last question. The screen
// and the state are the installer's own while it runs; the caller gives the terminal back
// and ends the program with the exit code (20 asks whatever started it to run the builder).
#pragma once

#include "installer/shell/InstallerEnd.h"

namespace installer {

InstallerEnd RunInstaller();

}  // namespace installer
