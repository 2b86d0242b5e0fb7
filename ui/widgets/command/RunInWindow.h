// Running a command with its screen output kept in a window of the text screen. The command
// line goes to the command processor named by COMSPEC in the programs' DOS environment, as
// "/C " and the line (the blank-separated words its arguments), when that names a program
// this machine can run; otherwise the built-in processor (BuiltinProcessor.h) runs it.
// Everything the command writes is drawn in the window by the rules of CommandWindow.h; none
// of it reaches the real terminal, and the command reads no keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen/BoxWindow.h"

namespace ui {

inline constexpr int RunBadWindow = 99;

// With `secondProcessor` clear, the line's first word names the program itself (a DOS path)
// and the other words are its arguments. Gives 0 when the command ran (whatever it did),
// RunBadWindow for a window that CommandWindow refuses (nothing is run), or the DOS error
// number of a program that could not be started (nothing is shown; InvalidFunction for a
// line longer than 255 characters).
int RunInWindow(std::string_view commandLine, bool secondProcessor, const BoxRect& window,
                std::uint8_t attr);

}  // namespace ui
