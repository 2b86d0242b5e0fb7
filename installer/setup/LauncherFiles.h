// The launcher: GOMENU.BAT, the command the user types, hands over to OMENUBAT.BAT, which
// runs the runtime, runs the commands it leaves in omenudos.bat, and starts itself again
// until the runtime ends with 16 or more. Reset.Bat puts the install directory on the PATH.
// Every file is text for a real DOS command processor: CR LF after each line, no Ctrl-Z. Each
// replaces the file of its name whole or not at all, through a new file under the extension
// "$$$"; no backup is kept, since the installer writes the same text again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "installer/shell/InstallerEnd.h"
#include "ui/dos/DosError.h"

namespace installer {

// DOS reads no more than this of a line of a batch file.
inline constexpr std::size_t BatchLineLimit = 127;

// `name` in `dir`, with one backslash between them even when `dir` is a root ("c:\").
std::string InDirectory(std::string_view dir, std::string_view name);
// GOMENU.BAT's one line, the longest the launcher has: it names `dir` twice.
std::string GoMenuLine(std::string_view dir);

// Makes `dir` the current drive and directory and writes both batch files there, in the
// forms AdvancedDos chooses. A failure ends the run with an I/O error.
StepEnd WriteLauncherBatches(std::string_view dir);
// Writes Reset.Bat in the current directory: the whole PATH at start with `dir` added, or
// %PATH% in its place where that is not known or the line would pass DOS's 127 characters. A
// failure does not end the run: the caller says that the file is missing.
ui::DosError WriteResetBat(std::string_view dir);

}  // namespace installer
