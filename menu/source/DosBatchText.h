// The text of omenudos.bat, which a runtime leaves for the DOS launcher when an item is
// chosen: the item's command lines as the menu source file holds them, each ended by CR LF.
// omenu --dos and OMENU.EXE both write it from here.
#pragma once

#include <string>

#include "menu/source/SourceCommands.h"

namespace menu {

std::string DosBatchText(const CommandLines& lines);

}  // namespace menu
