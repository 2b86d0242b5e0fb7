// A menu run as its users see it, by omenu in a terminal and by OMENU.EXE on DOS: the menu
// on the screen and the selection loop over it, until the user leaves at the top or a choice
// ends it. What a choice does is the caller's.
#pragma once

#include <functional>
#include <span>

#include "menu/MenuModel.h"
#include "ui/widgets/KeyHelp.h"

namespace menu {

struct MenuOutcome {
  bool Chosen = false;  // false: the user left at the top
  ItemKey Key = 0;
  bool OutOfMemory = false;
};

// What the loop does after a choice.
enum class AfterChoice {
  Menu,  // goes on with the menu as it stands, the item current
  End,   // ends with that choice
  Top,   // goes on from the top, every pull-down closed
};

using ChoiceHandler = std::function<AfterChoice(ItemKey key)>;

// The line F1 shows for a run whose choice leaves the item's commands for the DOS launcher.
inline constexpr ui::KeyHelpLine LauncherChoiceLine = {
    "", "choosing an item leaves its commands for the launcher"};

struct RunSettings {
  // F1's lines after the menu's keys: what a choice does in the run.
  std::span<const ui::KeyHelpLine> ChoiceHelp;
  // F1's menu keys in the place of the engine's (DefaultMenuKeyHelp) when not empty.
  std::span<const ui::KeyHelpLine> MenuKeys{};
  // Esc at the top does not leave: only a choice that ends the loop does (MenuKeys say so).
  bool Kiosk = false;
  // After this long without a key the menu goes back to its top, every pull-down closed;
  // 0: never.
  unsigned IdleSeconds = 0;
};

// Clears the screen, sets up the mouse as the builder does, and runs the loop. F1 and both
// mouse buttons show the menu's keys, then the choice lines, in the colours of its top box.
MenuOutcome RunMenu(Menu& menu, const ChoiceHandler& onChoice, const RunSettings& settings = {});

}  // namespace menu
