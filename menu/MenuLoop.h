// The selection loop over a drawn menu; it reads the keys through the menu command keys.
#pragma once

#include <cstdint>
#include <functional>

#include "menu/MenuCommandKeys.h"
#include "menu/MenuModel.h"

namespace menu {

// Runs the loop; gives the chosen item's key and the 8-bit code of the key that ended it.
ItemKey ChooseFromMenu(Menu& menu, std::uint8_t& lastKey);
// Runs the loop again after each help key that ends it (see EndChoiceOnHelpKeys), with
// `showKeyHelp` in between; gives the key of the first other end, or of an error.
ItemKey ChooseShowingKeyHelp(Menu& menu, const std::function<void()>& showKeyHelp);

}  // namespace menu
