// The command processor built into the command runner, for a machine whose COMSPEC names no
// program it can run. It parses the command line itself (nothing reaches a host shell) and
// knows one command, COPY source [target], over the DOS layer: the target may be a
// directory (the copy keeps the source's name) or a file, and is the current directory when
// left out. The switches /A, /B, /V and /Y are taken and change nothing. It answers as DOS
// does, in lines ending in CR LF: "        1 file(s) copied", or a message such as "File not
// found - OMENU.EXE" and "        0 file(s) copied". The copy is written under a temporary
// name beside the target and takes the target's name only when complete, so a copy that
// fails (a full disk, a read error) leaves the old target, or none, and no part of a file.
// Any other command gets "Bad command or file name"; an empty line does nothing.
#pragma once

#include <string_view>

#include "ui/dos/DosExec.h"

namespace ui {

void RunBuiltinCommand(std::string_view commandLine, DosExecOutput output, void* context);

}  // namespace ui
