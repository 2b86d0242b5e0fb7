// The builder's own command menu: a bar with the pull-downs Global, Submenu, Item and File,
// built from the command table, every item carrying its command code as its key.
#pragma once

#include <cstdint>

#include "builder/shell/BuilderLook.h"
#include "menu/MenuModel.h"

namespace builder {

// Builds the command menu in the look's colours, with every help line on `helpRow`, and sets
// its effects: no explode, block shadow, 5 ms delay.
menu::MenuHandle BuildCommandMenu(const BuilderLook& look, std::uint8_t helpRow);

}  // namespace builder
