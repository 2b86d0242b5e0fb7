// Browsing runs the engine's selection loop on the current menu itself, so the user moves
// through it exactly as its users will.
#include "builder/items/BrowseCommands.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/FreshMenu.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "menu/MenuTree.h"

namespace builder {
namespace {

bool EndsBrowsing(std::uint8_t lastKey) {
  return EditReturnKeys.Has(lastKey) || menu::LastMenuCommand() == menu::CommandChoose;
}

}  // namespace

void ChooseCurrentItem() {
  BuilderState& state = Builder();
  menu::Menu& current = *state.CurrentMenu;
  state.CommandPath = menu::EraseMenuOntoStack(*state.CommandMenu);
  current.Visible = true;
  state.SavedDelay = CurrentSubmenu()->Window.Delay;
  ShowPrompt("Use cursors, <Enter>, <Esc> to browse. Press <Space> to select item to edit");
  for (;;) {
    std::uint8_t lastKey = 0;
    menu::ChooseFromMenu(current, lastKey);
    // Out of memory while opening a submenu: the loop would end at once every time.
    if (menu::MenuErrorPending()) {
      menu::MenuError();
      ShowMessage("Not enough memory.");
      break;
    }
    if (lastKey == F1Code) {
      ShowKeyHelp(HelpPlace::Browse);
      continue;
    }
    if (EndsBrowsing(lastKey)) break;
  }
  ClearPrompt();
  menu::SetExplodeDelay(current, 0);
  state.CurrentPath = menu::EraseMenuOntoStack(current);
  ShowMenus();
}

void NewMenu() {
  if (!ConfirmAbandon()) return;
  BuilderState& state = Builder();
  HideMenus();
  menu::FreeMenu(state.CurrentMenu);
  state.CurrentMenu.reset();
  DiscardCurrentPath();
  bool created = CreateFreshMenu();
  MarkEmpty();
  MarkWritten();
  if (!created) MarkMenuMissing();
  ShowMenus();
  if (!created) ShowMessage("Unable to create new menu.");
}

}  // namespace builder
