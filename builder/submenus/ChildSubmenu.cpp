// The engine builds into its construction menu; the current menu is made that menu first,
// since reading or packing a library may have created others since.
#include "builder/submenus/ChildSubmenu.h"

#include <algorithm>

#include "builder/shell/BuilderState.h"
#include "menu/MenuConstruction.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace builder {
namespace {

// The effects the engine leaves at its own values, and a box at least one cell large.
void SetUpFromDefaults(menu::Submenu& submenu, const MenuDefaults& defaults) {
  menu::SetLowerRight(submenu, std::max(submenu.Right, submenu.Left),
                      std::max(submenu.Bottom, submenu.Top));
  submenu.Window.Explode = defaults.Explode;
  submenu.Window.Shadow = defaults.Shadow;
  submenu.Window.ShadowStyle = defaults.ShadowStyle;
  submenu.Window.Delay = defaults.Delay;
  submenu.Window.Noise = false;
}

}  // namespace

menu::CellPosition NewSubmenuCorner(const menu::Submenu* parent, const MenuDefaults& defaults) {
  menu::CellPosition corner{1, defaults.FirstTopRow};
  if (parent != nullptr && parent->CurrentItem != nullptr) {
    corner = menu::ChildCorner(*parent, *parent->CurrentItem, !ui::IsNoFrame(defaults.Frame));
  }
  corner.Column = std::min(corner.Column, ui::ScreenWidth() - 5);
  corner.Row = std::min(corner.Row, ui::ScreenHeight() - 6);
  return corner;
}

AddChildResult AddChildSubmenu() {
  BuilderState& state = Builder();
  if (!state.CurrentMenu) return AddChildResult::Failed;
  menu::Menu& current = *state.CurrentMenu;
  menu::Submenu* parent = current.Active;
  if (parent != nullptr) {
    if (parent->CurrentItem == nullptr) return AddChildResult::NoItem;
    if (parent->CurrentItem->Child) return AddChildResult::AlreadyAttached;
  }
  const MenuDefaults& defaults = state.Defaults;
  menu::CellPosition corner = NewSubmenuCorner(parent, defaults);
  menu::SetConstructionMenu(current);
  menu::AddSubmenu(menu::ToByte(corner.Column), menu::ToByte(corner.Row), defaults.HelpRow,
                   defaults.Orientation, defaults.Frame, defaults.Colors, "");
  // The engine makes nothing, without an error, for a root that exists already.
  if (menu::MenuErrorPending() || current.Active == parent || current.Active == nullptr) {
    return AddChildResult::Failed;
  }
  SetUpFromDefaults(*current.Active, defaults);
  return AddChildResult::Added;
}

}  // namespace builder
