// The text of omenudos.bat, which a runtime leaves for the DOS launcher when an item is
// chosen: the SET lines of the item's answers, then its command lines as the menu source file
// holds them less its question lines (DOS would take them for commands), each ended by CR LF.
// omenu --dos and OMENU.EXE both write it from here.
#pragma once

#include <span>
#include <string>

#include "menu/source/SourceCommands.h"

namespace menu {

std::string DosBatchText(const CommandLines& lines, std::span<const std::string> setLines = {});

}  // namespace menu
