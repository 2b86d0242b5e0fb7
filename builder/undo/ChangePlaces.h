// Where the builder stands in the current menu, as numbers beside its record (which holds
// none of it): the item current in every submenu, and the open path, each submenu on it after
// the root named by the place of the item that opens it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "menu/LibraryRecords.h"
#include "menu/MenuModel.h"

namespace builder {

// The places of a menu on the screen (its open stack is the path); none without a menu.
void WriteMenuPlaces(const menu::Menu* menu, menu::MenuRecordBuffer& into);
// Makes the items current again and builds `path`, root first, for a menu read back from the
// same record; a place the menu does not have is left as the reader made it.
void PutMenuPlaces(menu::Menu& menu, std::span<const std::uint8_t> places, menu::Path& path);

}  // namespace builder
