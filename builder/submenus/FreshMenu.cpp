// A fresh menu is the builder's own menu kind: the edit return keys, no item text hook.
#include "builder/submenus/FreshMenu.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/KeySets.h"
#include "builder/submenus/ChildSubmenu.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"

namespace builder {

bool CreateFreshMenu() {
  BuilderState& state = Builder();
  state.CurrentMenu = menu::CreateMenu(EditReturnKeys, nullptr);
  AddChildSubmenu();
  menu::Menu* current = state.CurrentMenu.get();
  if (current != nullptr && current->Root) {
    menu::DrawSubmenu(*current->Root, nullptr);
    // The root is on the open stack and on the screen: the menu is shown.
    current->Visible = true;
  }
  if (menu::MenuError() == menu::ErrorNone) return true;
  // FreeMenu erases what was drawn of the root before it disposes of the menu.
  menu::FreeMenu(state.CurrentMenu);
  state.CurrentMenu.reset();
  return false;
}

}  // namespace builder
