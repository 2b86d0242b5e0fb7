// The command menu's item text hook: current settings shown inside the labels.
#pragma once

#include "menu/MenuModel.h"

namespace builder {

// Writes the value of the setting behind `code` over the end of `text`, its last character
// one column before the text's last; other codes, and settings without a value, leave the
// text as it is.
void CommandLabelHook(menu::ItemText& text, menu::ItemKey code);

}  // namespace builder
