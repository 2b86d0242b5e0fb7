// Menu libraries: up to ten menus in one file, each under a name of at most 12 characters
// (see LibraryFormat.h for the bytes). Each operation opens and closes the file itself and
// reports through the engine's sticky error code, doing nothing while one is pending.
//
// A failed write leaves the library exactly as it was; a damaged library gives error 5 or 8
// and is never changed.
#pragma once

#include <cstdint>
#include <string_view>

#include "menu/LibraryFormat.h"
#include "menu/MenuModel.h"

namespace menu {

// Stores the whole menu under `menuName`, creating the library when the file does not exist.
// A menu of that name already there is marked deleted and the new copy appended.
void WriteMenu(Menu& menu, std::string_view libraryFile, std::string_view menuName);

// Builds the menu stored under `menuName` with the construction operations, so it is the
// construction menu afterwards. On failure it returns what was built (or none) and the
// caller disposes of it.
MenuHandle ReadMenu(std::string_view libraryFile, std::string_view menuName, ItemTextHook hook);

// Writes into `packedFile` a copy of the library holding only the menus in use. Error 4 when
// no menu has been replaced (nothing to pack). The library is never changed; a packed copy
// that could not be finished is removed again.
void PackLibrary(std::string_view libraryFile, std::string_view packedFile);

// The directory of a library as it stands, for tools that list it.
struct LibraryDirectory {
  LibraryHeader Header;
  LibraryLayout Layout;
  std::uint32_t FileSize = 0;
};

// Errors 2, 3 and 5 as for reading a menu, 8 for a directory that breaks the layout rules.
void ReadLibraryDirectory(std::string_view libraryFile, LibraryDirectory& directory);

}  // namespace menu
