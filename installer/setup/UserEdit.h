// User Edit: C:\AUTOEXEC.BAT in the toolkit's memo editor between the title box and the
// last rows, with the installer's keys for saving and leaving, its prompt line on row 3 and
// the editor's status line on row 4. Each save keeps the file before it as C:\AUTOEXEC.BAK.
#pragma once

#include <span>

#include "ui/input/CommandReader.h"
#include "ui/widgets/KeyHelp.h"

namespace installer {

// Saving and leaving: F2 or ^K^S saves and goes on, Ctrl-F2 or ^K^X saves and leaves,
// Alt-F2, ^K^Q or Esc leave (asking first when the text was changed). Without memory for
// the editor the installation goes on unedited; a file that could not be read is never
// saved over.
// F1 shows these keys before the memo editor's.
void UserEditAutoexec();

// The installer's keys in the editor and the lines of F1's window for them.
std::span<const ui::KeyBinding> UserEditKeys();
std::span<const ui::KeyHelpLine> UserEditKeyHelp();

}  // namespace installer
