// A fresh menu is the builder's own menu kind: the edit return keys, no item text hook.
#include "builder/FreshMenu.h"

#include <algorithm>

#include "builder/BuilderState.h"
#include "builder/KeySets.h"
#include "menu/MenuDisplay.h"

namespace builder {

void AddDefaultSubmenu(std::uint8_t left, std::uint8_t top) {
  const MenuDefaults& defaults = Builder().Defaults;
  menu::AddSubmenu(left, top, defaults.HelpRow, defaults.Orientation, defaults.Frame,
                   defaults.Colors, "");
  menu::Menu* menu = menu::ConstructionMenu();
  if (menu::MenuErrorPending() || menu == nullptr || menu->Active == nullptr) return;
  menu::Submenu& submenu = *menu->Active;
  submenu.Right = std::max(submenu.Right, submenu.Left);
  submenu.Bottom = std::max(submenu.Bottom, submenu.Top);
  submenu.Window.Right = submenu.Right;
  submenu.Window.Bottom = submenu.Bottom;
  submenu.Window.Explode = defaults.Explode;
  submenu.Window.Shadow = defaults.Shadow;
  submenu.Window.ShadowStyle = defaults.ShadowStyle;
  submenu.Window.Delay = defaults.Delay;
}

bool CreateFreshMenu() {
  BuilderState& state = Builder();
  state.CurrentMenu = menu::CreateMenu(EditReturnKeys, nullptr);
  AddDefaultSubmenu(1, state.Defaults.FirstTopRow);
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
