// Trying the current menu: the command menu goes and the current menu runs as its users will
// see it, until a choice or Esc at the root; the builder then comes back as it was.
#pragma once

#include <string>

#include "menu/MenuModel.h"

namespace builder {

// F9 in the command menu, after the guard of a current submenu. Changes nothing.
void TryCurrentMenu();
// What the prompt row says of a chosen key: "Key 4: CD \DOCS; WP" with as many lines of the
// key's command file as fit in `width`, or that the key has no commands.
std::string ChoiceText(menu::ItemKey key, int width);

}  // namespace builder
