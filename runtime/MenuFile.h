// The menu file named on the command line, read and built into a menu before anything
// touches the terminal, with the folder it lies in (where commands run and omenudos.bat goes).
#pragma once

#include <string>
#include <string_view>

#include "menu/source/MenuSourceReader.h"

namespace runtime {

struct MenuFile {
  menu::MenuSource Source;
  std::string Folder;  // absolute, links resolved; the current one for a pipe or device
};

// False with `error` ("MENU.CFG: No such file or directory", "MENU.CFG:12: ...") when the
// file cannot be read or taken; nothing is built then. A name not found as given is taken in
// any case, as DOS takes it; messages name the file found.
bool LoadMenuFile(std::string_view path, MenuFile& file, std::string& error);

// The item's command lines; none for a key the file has no !DOS block for.
menu::CommandLines CommandsOf(const MenuFile& file, menu::ItemKey key);

// The first question line of the file's items that cannot be used, for --check: "MENU.CFG:
// item 3 (Connect): question line: the name of #ask is ..."; empty when there is none. The
// readers take such a line (it is a comment to them); the item only says why when chosen.
std::string FirstFaultyQuestion(const MenuFile& file, std::string_view path);

}  // namespace runtime
