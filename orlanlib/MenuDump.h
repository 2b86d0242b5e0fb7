// A menu tree as readable text: every field a library stores, submenu by submenu and item by
// item in the order the records stand, children indented under the item that opens them.
#pragma once

#include <cstdio>
#include <string_view>

#include "menu/MenuModel.h"

namespace orlanlib {

// `version` 1 shows the six colours such a library stores, 2 all eight.
void DumpMenu(std::FILE* out, const menu::Menu& menu, std::string_view name, int version);

}  // namespace orlanlib
