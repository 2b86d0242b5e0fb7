// Trying the current menu: the command menu goes and the current menu runs as its users will
// see it, until a choice or Esc at the root; the builder then comes back as it was.
#pragma once

#include <string>
#include <string_view>

#include "menu/MenuModel.h"

namespace builder {

// F9 in the command menu, after the guard of a current submenu. Changes nothing.
void TryCurrentMenu();
// What the prompt row says of a chosen key: "Key 4: CD \DOCS; WP" with as many lines of the
// key's command file as fit in `width` (its question lines left out), or that the key has no
// commands; the answers, when there are any, beside the key: "Key 4 (HOST=web1): ssh".
std::string ChoiceText(menu::ItemKey key, int width, std::string_view answers = {});
// The questions that begin the key's command file asked on the prompt row, as the runtime
// asks them; `answers` "NAME=answer, ..." of those answered. False when one was cancelled
// (Esc, or No at a confirmation) or cannot be read (said with its reason).
bool AskTryQuestions(menu::ItemKey key, std::string& answers);

}  // namespace builder
