// A menu made from texts alone (--items): one box in the builder's default look, centred on
// the screen, with the texts as items keyed 1, 2, ... in order and pick characters as the
// builder gives them.
#pragma once

#include <string>
#include <vector>

#include "menu/MenuModel.h"

namespace runtime {

// The widest text a quick menu's box holds on the standard screen.
inline constexpr std::size_t MaxQuickText = 74;

// `texts` and `title` in UTF-8, each cut to MaxQuickText characters. None when the memory
// for it is not there.
menu::MenuHandle MakeQuickMenu(const std::vector<std::string>& texts, const std::string& title);

}  // namespace runtime
