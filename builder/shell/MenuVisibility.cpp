// The paths hold the erased submenus root first, so that the same ones open again with the
// innermost one active.
#include "builder/shell/MenuVisibility.h"

#include "builder/shell/BuilderState.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"

namespace builder {

void HideMenus() {
  BuilderState& state = Builder();
  state.CommandPath = menu::EraseMenuOntoStack(*state.CommandMenu);
  if (!state.CurrentMenu) {
    state.CurrentPath.Clear();
    return;
  }
  // Read before the next line zeroes it; with no current submenu SavedDelay keeps its earlier
  // value.
  if (menu::Submenu* submenu = CurrentSubmenu()) state.SavedDelay = submenu->Window.Delay;
  menu::SetExplodeDelay(*state.CurrentMenu, 0);
  state.CurrentPath = menu::EraseMenuOntoStack(*state.CurrentMenu);
}

void ShowMenus() {
  BuilderState& state = Builder();
  // HideMenus leaves the path empty when there is no current menu, so this test also keeps a null
  // CurrentMenu from being dereferenced. Code that disposes the menu between the two calls must
  // empty the path with DiscardCurrentPath.
  if (!state.CurrentPath.Empty()) {
    menu::DrawMenuFromStack(*state.CurrentMenu, state.CurrentPath);
    menu::SetExplodeDelay(*state.CurrentMenu, state.SavedDelay);
  }
  menu::DrawMenuFromStack(*state.CommandMenu, state.CommandPath);
}

void DiscardCurrentPath() {
  Builder().CurrentPath.Clear();
}

void SetRootPath() {
  BuilderState& state = Builder();
  state.CurrentPath.Clear();
  // With no menu or no root the path stays empty, and ShowMenus then draws the command menu alone.
  if (!state.CurrentMenu || !state.CurrentMenu->Root) return;
  state.CurrentPath.First = ui::HeapNew<menu::SubmenuNode>();
  if (!state.CurrentPath.First) {
    menu::SetMenuError(menu::ErrorMemory);
    return;
  }
  state.CurrentPath.First->Entry = state.CurrentMenu->Root.get();
}

}  // namespace builder
