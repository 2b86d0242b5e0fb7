// Move item, Order and Select char are cursor-key loops: the command menu leaves the screen,
// the current menu stays, and only the current submenu (or item) is redrawn after each step.
#include <algorithm>

#include "builder/items/ItemCommands.h"
#include "builder/items/ItemList.h"
#include "builder/items/ItemSteps.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MoveKeys.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/BoxLoop.h"
#include "menu/MenuDisplay.h"
#include "menu/SubmenuGeometry.h"
#include "ui/screen/Screen.h"

namespace builder {
namespace {

// Reads the next key with the mouse on the item's first cell.
MoveKey ReadKeyAtItem(const menu::Submenu& submenu, const menu::MenuItem& item, HelpPlace place) {
  // Worked out anew for each key, since the step before may have moved the item.
  menu::CellPosition cell = menu::ItemFirstCell(submenu, item);
  PutMouseOn(cell.Column, cell.Row);
  return ReadMoveKey(place);
}

}  // namespace

// Takes the step's part along the submenu's direction and gives 0 where the item may not go.
// Forward steps are tested by the extent the name would need at the new position, backward ones
// only by the lowest position, 1: at position 1 a step of -1 would give 0, so it is refused.
int ItemMoveStep(const menu::Submenu& submenu, const menu::MenuItem& item, Step step) {
  const int length = menu::NameLength(item);
  int d;
  if (menu::IsHorizontal(submenu)) {
    d = step.Dx;
    if (d > 0 &&
        menu::ItemExtent(submenu, item.Position + d, length).Right > menu::RightLimit(submenu)) {
      d = 0;
    }
  } else {
    d = step.Dy;
    if (d > 0 &&
        menu::ItemExtent(submenu, item.Position + d, length).Bottom > menu::BottomLimit(submenu)) {
      d = 0;
    }
  }
  return item.Position + d < 1 ? 0 : d;
}

int OrderStep(const menu::Submenu& submenu, Step step) {
  return menu::IsHorizontal(submenu) ? step.Dx : step.Dy;
}

// SwapItems exchanges the two positions, so each name is measured at the place of the other.
bool SwapStaysOnScreen(const menu::Submenu& submenu, const menu::MenuItem& a,
                       const menu::MenuItem& b) {
  // Down a box the two rows stay taken; along a bar a longer name may go further right.
  const int right = std::max(menu::ItemExtent(submenu, b.Position, menu::NameLength(a)).Right,
                             menu::ItemExtent(submenu, a.Position, menu::NameLength(b)).Right);
  return !menu::IsHorizontal(submenu) || right <= menu::RightLimit(submenu);
}

// The pick position runs from 0, the column before the name, to the name's length. With a name of
// 4 characters, +1 from 4 would give 5 and is refused.
int SelectPosStep(const menu::MenuItem& item, int dx) {
  int next = item.SelectPos + dx;
  return next < 0 || next > menu::NameLength(item) ? 0 : dx;
}

// Changes only where the item is drawn; its place in the list stays, which is OrderItem's work.
void MoveItem() {
  MarkChanged();
  menu::Submenu& submenu = *CurrentSubmenu();
  menu::MenuItem& item = *submenu.CurrentItem;
  std::uint16_t delay = BeginSubmenuLoop(submenu, MovePrompt);
  MoveKey key;
  do {
    key = ReadKeyAtItem(submenu, item, HelpPlace::MoveItem);
    int d = ItemMoveStep(submenu, item, KeyToStep(key.Scan));
    if (d != 0) {
      // Erased before the position and the layout change, while the submenu still matches what is
      // on the screen.
      menu::EraseSubmenu(submenu);
      item.Position = menu::ToByte(item.Position + d);
      menu::RelayoutSubmenu(submenu, false);
      menu::DrawSubmenu(submenu, nullptr);
    }
  } while (!IsLoopEndKey(key.Ch));
  EndSubmenuLoop(submenu, delay);
}

void OrderItem() {
  menu::Submenu& submenu = *CurrentSubmenu();
  // True for a single item and also for an empty list, where both are null; so CurrentItem is not
  // followed below without an item.
  if (submenu.FirstItem.get() == submenu.LastItem) return;
  MarkChanged();
  menu::MenuItem& item = *submenu.CurrentItem;
  std::uint16_t delay = BeginSubmenuLoop(submenu, MovePrompt);
  MoveKey key;
  do {
    key = ReadKeyAtItem(submenu, item, HelpPlace::Order);
    int d = OrderStep(submenu, KeyToStep(key.Scan));
    // The test against the last item must come before *item.Next is formed. The swap moves owning
    // handles and not the item itself, so the reference stays good for the next key.
    if (d > 0 && &item != submenu.LastItem && SwapStaysOnScreen(submenu, item, *item.Next)) {
      SwapItems(submenu, item, *item.Next);
    } else if (d < 0 && &item != submenu.FirstItem.get() &&
               SwapStaysOnScreen(submenu, *item.Prev, item)) {
      // The earlier neighbour goes first, as SwapItems needs its second item directly after its
      // first.
      SwapItems(submenu, *item.Prev, item);
    }
  } while (!IsLoopEndKey(key.Ch));
  EndSubmenuLoop(submenu, delay);
}

void ChangeSelectPos() {
  MarkChanged();
  ui::CursorState cursor = ui::GetCursor();
  BuilderState& state = Builder();
  state.CommandPath = menu::EraseMenuOntoStack(*state.CommandMenu);
  menu::Submenu& submenu = *CurrentSubmenu();
  menu::MenuItem& item = *submenu.CurrentItem;
  menu::DrawMenuItem(submenu, item, nullptr);
  // c0 is the column before the name's first character.
  menu::CellPosition first = menu::ItemFirstCell(submenu, item);
  // With the first cell at column 10 and an indent of 1, c0 is 10 and pick position 1 lies at
  // column 11.
  int c0 = first.Column - 1 + menu::NameIndent(submenu);
  int row = first.Row;
  // Drawn as not current, the item shows its pick character in the pick colour.
  submenu.CurrentItem = nullptr;
  menu::DrawMenuItem(submenu, item, nullptr);
  ShowPrompt(MovePrompt);
  ui::ShowCursor();
  MoveKey key;
  do {
    int column = c0 + item.SelectPos;
    // Position 0 of a name starting at column 1 gives column 0, off the screen; cursor and mouse
    // then stay where they were.
    if (column > 0) {
      ui::MoveCursor(column, row);
      PutMouseOn(column, row);
    }
    key = ReadMoveKey(HelpPlace::SelectChar);
    int d = SelectPosStep(item, KeyToStep(key.Scan).Dx);
    if (d != 0) {
      item.SelectPos = static_cast<std::uint8_t>(item.SelectPos + d);
      menu::DrawMenuItem(submenu, item, nullptr);
    }
  } while (!IsLoopEndKey(key.Ch));
  ui::SetCursor(cursor);
  // Put back before leaving, since the other item commands follow CurrentItem without a test.
  submenu.CurrentItem = &item;
  menu::DrawMenuItem(submenu, item, nullptr);
  ReleaseMouse();
  ClearPrompt();
  menu::DrawMenuFromStack(*state.CommandMenu, state.CommandPath);
}

}  // namespace builder
