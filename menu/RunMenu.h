// A menu run as its users see it, by omenu in a terminal and by OMENU.EXE on DOS: the menu
// on the screen and the selection loop over it, until the user leaves at the top or a choice
// ends it. What a choice does is the caller's.
#pragma once

#include <functional>

#include "menu/MenuModel.h"
#include "ui/widgets/KeyHelp.h"

namespace menu {

struct MenuOutcome {
  bool Chosen = false;  // false: the user left at the top
  ItemKey Key = 0;
  bool OutOfMemory = false;
};

// Called with the key of each item chosen; true ends the loop with that choice, false goes
// on with the menu as it stands (the item current).
using ChoiceHandler = std::function<bool(ItemKey key)>;

// The line F1 shows for a run whose choice leaves the item's commands for the DOS launcher.
inline constexpr ui::KeyHelpLine LauncherChoiceLine = {
    "", "choosing an item leaves its commands for the launcher"};

// Clears the screen, sets up the mouse as the builder does, and runs the loop. F1 and both
// mouse buttons show the menu's keys, then `choiceHelp`, in the colours of its top box.

MenuOutcome RunMenu(Menu& menu, const ChoiceHandler& onChoice,
                    std::span<const ui::KeyHelpLine> choiceHelp = {});

}  // namespace menu
