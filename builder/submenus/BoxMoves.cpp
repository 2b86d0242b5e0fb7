// Drag, Move and Resize are cursor-key loops over the current submenu: the command menu is
// off the screen and only the current submenu is redrawn after each step.
#include <algorithm>

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MoveKeys.h"
#include "builder/submenus/BoxLoop.h"
#include "builder/submenus/BoxSteps.h"
#include "builder/submenus/SubmenuCommands.h"
#include "menu/MenuDisplay.h"
#include "menu/SubmenuGeometry.h"

namespace builder {
namespace {

constexpr std::string_view ResizePrompt =
    "Use cursor keys to resize. Press <Enter> or <Space> to accept";

// The current item is shown as current while the box moves or grows.
void ShowCurrentItem(menu::Submenu& submenu) {
  if (submenu.CurrentItem != nullptr) menu::DrawMenuItem(submenu, *submenu.CurrentItem, nullptr);
}

// Reads the next key with the mouse on a corner of the box, so that one cell of movement is
// one step.
Step ReadBoxStep(int column, int row, HelpPlace place, MoveKey& key) {
  PutMouseOn(column, row);
  key = ReadMoveKey(place);
  return KeyToStep(key.Scan);
}

void DragBox(bool withDescendants) {
  MarkChanged();
  menu::Submenu& submenu = *CurrentSubmenu();
  std::uint16_t delay = BeginSubmenuLoop(submenu, MovePrompt);
  ShowCurrentItem(submenu);
  MoveKey key;
  do {
    Step step = DragStep(submenu, ReadBoxStep(submenu.Left, submenu.Top, HelpPlace::MoveBox, key));
    if (step.Dx != 0 || step.Dy != 0) {
      menu::EraseSubmenu(submenu);
      ShiftSubmenu(submenu, step.Dx, step.Dy, withDescendants);
      menu::DrawSubmenu(submenu, nullptr);
    }
  } while (!IsLoopEndKey(key.Ch));
  EndSubmenuLoop(submenu, delay);
}

}  // namespace

void DragSubmenu() {
  DragBox(true);
}

void MoveSubmenu() {
  DragBox(false);
}

void ResizeSubmenu() {
  MarkChanged();
  menu::Submenu& submenu = *CurrentSubmenu();
  std::uint16_t delay = BeginSubmenuLoop(submenu, ResizePrompt);
  // An empty box without frame needs less than one cell; its lower-right corner stays on or
  // after the upper-left one, or a move could take its corner off the screen.
  const menu::Extent needed = menu::NeededExtent(submenu);
  const menu::Extent least = {std::max(needed.Right, submenu.Left),
                              std::max(needed.Bottom, submenu.Top)};
  ShowCurrentItem(submenu);
  MoveKey key;
  do {
    Step step = ResizeStep(
        submenu, ReadBoxStep(submenu.Right, submenu.Bottom, HelpPlace::Resize, key), least);
    if (step.Dx != 0 || step.Dy != 0) {
      menu::EraseSubmenu(submenu);
      menu::SetLowerRight(submenu, submenu.Right + step.Dx, submenu.Bottom + step.Dy);
      menu::DrawSubmenu(submenu, nullptr);
    }
  } while (!IsLoopEndKey(key.Ch));
  EndSubmenuLoop(submenu, delay);
}

}  // namespace builder
