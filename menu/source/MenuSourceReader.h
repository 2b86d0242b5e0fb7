// Reading a menu source file (MENU.CFG) back into a menu: the language the generator writes
// (its colour and frame tables, submenu sections, items with their command lines, the quoting
// of apostrophes and the wrapping of long statements), and what a hand edit of it brings: LF
// line ends, trailing blanks after keywords and numbers, keywords in any case, a missing last
// line end, a Ctrl-Z ending the text, UTF-8 (SourceEncoding.h). A text (title, name, help line)
// runs to the end of its line, blanks included. The menu is built through the engine's operations,
// so its rules hold for a file read as for a menu built by hand. What no builder writes and no
// screen shows is refused: a box or item past the edges of the builder's 80 x 25 screen (its shadow
// included), an item at place 0, a pick character past its name, a number with leading zeros or
// blanks, a command line longer than the builder's command editor keeps.
#pragma once

#include <string>
#include <string_view>

#include "menu/MenuModel.h"
#include "menu/source/SourceCommands.h"

namespace menu {

struct MenuSource {
  MenuHandle Menu;
  // Each item's command lines as the file holds them (without the indent), by key; empty for
  // an item whose !DOS block holds no line.
  SourceCommands Commands;
};

// Reads `text`, the contents of the file `fileName`. False when the text cannot be taken:
// `error` is then "FILE:LINE: message" for the first fault, and nothing is built (`source`
// is left empty). The menu is made with no return keys and no item text hook.
bool ReadMenuSource(std::string_view text, std::string_view fileName, MenuSource& source,
                    std::string& error);

// False for the lines the generator writes for an item without a command file ("ECHO OFF"
// and "CLS" alone) and for no lines at all: such an item runs nothing and needs no file.
bool HasOwnCommands(const CommandLines& lines);

}  // namespace menu
