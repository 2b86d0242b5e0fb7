// Browsing runs the engine's selection loop on the current menu itself, so the user moves
// through it exactly as its users will.
#include "builder/items/BrowseCommands.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/Guards.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/FreshMenu.h"
#include "builder/undo/UndoHistory.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "menu/MenuTree.h"

namespace builder {
namespace {

bool EndsBrowsing(std::uint8_t lastKey) {
  return EditReturnKeys.Has(lastKey) || menu::LastMenuCommand() == menu::CommandChoose;
}

// The command menu leaves the screen, and the current menu's choice goes on from the submenus
// open and the items current; Alt-U and Alt-E end it too.
void StartBrowsing() {
  BuilderState& state = Builder();
  menu::Menu& current = *state.CurrentMenu;
  state.CommandPath = menu::EraseMenuOntoStack(*state.CommandMenu);
  current.Visible = true;
  state.SavedDelay = CurrentSubmenu()->Window.Delay;
  menu::KeySet keys = current.ReturnKeys;
  keys.Add(UndoCode);
  keys.Add(RedoCode);
  menu::SetMenuReturnKeys(current, keys);
  ShowPrompt("Use cursors, <Enter>, <Esc> to browse. Press <Space> to select item to edit");
}

// Both menus as after any command, the submenu active when browsing ended now the current one.
void EndBrowsing() {
  BuilderState& state = Builder();
  menu::Menu& current = *state.CurrentMenu;
  menu::KeySet keys = current.ReturnKeys;
  keys.Remove(UndoCode);
  keys.Remove(RedoCode);
  menu::SetMenuReturnKeys(current, keys);
  ClearPrompt();
  menu::SetExplodeDelay(current, 0);
  state.CurrentPath = menu::EraseMenuOntoStack(current);
  ShowMenus();
}

// An undo or redo while browsing works on the menu as after any command, and browsing goes on
// in the menu it leaves; false when that has no submenu to browse.
bool StepWhileBrowsing(bool undo) {
  EndBrowsing();
  const ChangeName text = undo ? UndoChange() : RedoChange();
  const bool goOn = HasCurrentSubmenu();
  if (goOn) StartBrowsing();
  ShowNote(text.View());
  return goOn;
}

}  // namespace

void ChooseCurrentItem() {
  StartBrowsing();
  for (;;) {
    std::uint8_t lastKey = 0;
    menu::ChooseFromMenu(*Builder().CurrentMenu, lastKey);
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
    if (lastKey == UndoCode || lastKey == RedoCode) {
      if (!StepWhileBrowsing(lastKey == UndoCode)) return;
      continue;
    }
    if (EndsBrowsing(lastKey)) break;
  }
  EndBrowsing();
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
