// Auto Edit: C:\AUTOEXEC.BAT copied line by line to C:\NEWAUTO.BAT, every line whose first
// four characters are PATH (in any case) extended by ";" and the install directory, then
// put in place with the old file kept as C:\AUTOEXEC.BAK. At every moment a complete
// AUTOEXEC.BAT, old or new, stands under its name: the new file is on the disk before it
// takes the name, and the old one gets its backup name as a second name first.
#pragma once

#include <string_view>

#include "installer/shell/InstallerEnd.h"

namespace installer {

// Messages are plain lines at the cursor. A file that cannot be opened or created stops the
// edit with nothing changed; a read or write failure in the copy ends the run.
StepEnd AutoEditPath(std::string_view dir);

}  // namespace installer
