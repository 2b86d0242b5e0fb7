// The launcher's side of the DOS protocol: the chosen item's command lines left as
// omenudos.bat in the menu file's folder, for OMENUBAT.BAT to run after the menu has ended.
#pragma once

#include <string>
#include <vector>

#include "menu/source/SourceCommands.h"

namespace runtime {

// Writes the lines (code page 437) with CR LF through the file replacement: the new file
// is complete on the disk before it takes the name, and an old omenudos.bat goes without a
// backup (OMENUDOS.BAK is the command file editor's). The item's answers come first, as the
// `setLines`; its question lines stay out (DOS would take them for commands). False with
// `error` when it fails; an old file then stands as it was.
bool WriteDosBatch(const std::string& folder, const menu::CommandLines& lines, std::string& error,
                   const std::vector<std::string>& setLines = {});

}  // namespace runtime
