// The selection loop: reads menu commands over the menu command keys and moves through the
// open path of a drawn menu until an item is chosen or the user leaves at the root. The open
// stack stays equal to what is on screen at every turn.
#include "menu/MenuLoop.h"

#include "menu/ItemLayout.h"
#include "menu/MenuCommandKeys.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "ui/input/CommandReader.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"

namespace menu {
namespace {

// Reported as the last key when an item is picked by its letter or the mouse, as if Enter had been
// pressed on it.
constexpr std::uint8_t EnterCode = 13;

// The first enabled item of `submenu` whose layout covers the cell.
MenuItem* ItemAt(Submenu& submenu, int column, int row) {
  for (MenuItem* item = submenu.FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item->Enabled && LayOutItem(submenu, *item).Hits(column, row)) return item;
  }
  return nullptr;
}

// One run of the loop over a menu. Once Show succeeds the open stack holds at least the root,
// which Active() and Parent() rely on.
class Selection {
 public:
  Selection(Menu& menu, std::uint8_t& lastKey) : menu_(menu), lastKey_(lastKey) {}

  // Each turn reads one command, records it with its key for the caller, and acts on it, until
  // End() sets the result.
  ItemKey Run() {
    if (!Show()) {
      lastKey_ = 0;
      return 0;
    }
    // Picked once, so switching the mouse on during the run has no effect before the next one.
    const ui::KeyReader reader = MenuMouse() ? ui::ReadKeyOrButton : ui::ReadKey;
    while (!ended_) {
      // Drawing or opening a submenu in the turn before may have failed, so the sticky error is
      // looked at before the next read.
      if (MenuErrorPending()) {
        lastKey_ = 0;
        return 0;
      }
      const ui::CommandRead read = ui::ReadCommand(MenuCommandKeys(), reader);
      SetLastMenuCommand(read.Command);
      lastKey_ = ui::KeyCode(read.LastKey);
      // Return keys come before the bindings: one of them ends the choice with the current item
      // even if it is bound to a movement.
      if (menu_.ReturnKeys.Has(lastKey_)) {
        SetLastMenuCommand(CommandChar);
        ChooseCurrent();
      } else if (read.Command == CommandChar) {
        // The character is passed by value before the last key becomes Enter. When no item
        // matches, the loop simply reads on.
        ChooseBySelectChar(lastKey_);
        lastKey_ = EnterCode;
        SetLastMenuCommand(CommandSelect);
      } else {
        Carry(read.Command);
      }
    }
    return result_;
  }

 private:
  Submenu& Active() { return *menu_.Active; }
  Submenu* Parent() { return menu_.OpenStack->Next ? menu_.OpenStack->Next->Entry : nullptr; }
  ItemTextHook Hook() const { return menu_.ItemTextHook; }

  void End(ItemKey key) {
    ended_ = true;
    result_ = key;
  }

  // Puts the menu on screen, or refreshes the current item of a menu already there.
  bool Show() {
    // A menu left on screen by an earlier choice keeps its open path, so the user goes on where
    // they were. Otherwise the path starts again at the root.
    if (menu_.Visible && menu_.Active != nullptr) {
      if (MenuItem* current = Active().CurrentItem) DrawMenuItem(Active(), *current, Hook());
      return true;
    }
    DropOpenStack(menu_);
    menu_.Visible = false;
    if (!menu_.Root || !PushOpenSubmenu(menu_, *menu_.Root)) return false;
    // Set before drawing, so the menu counts as on screen even if DrawSubmenu fails halfway; Run
    // then sees the error on its first turn.
    menu_.Visible = true;
    DrawSubmenu(*menu_.Root, Hook());
    return true;
  }

  void Carry(std::uint8_t command) {
    // The orientations and the child are looked up before a branch closes the active submenu.
    const bool vertical = Active().Orientation == Orientation::Vertical;
    const Submenu* parent = Parent();
    const bool parentVertical = parent != nullptr && parent->Orientation == Orientation::Vertical;
    const bool parentHorizontal =
        parent != nullptr && parent->Orientation == Orientation::Horizontal;
    MenuItem* current = Active().CurrentItem;
    const bool hasChild = current != nullptr && current->Child;
    switch (command) {
      case CommandNone:
      case CommandChar:
      case CommandHelp:
        break;
      case CommandUp:
      case CommandDown: {
        const bool forward = command == CommandDown;
        if (vertical) {
          Step(forward);
        } else if (hasChild) {
          Select();
        } else if (parentVertical) {
          CloseAndMove(forward);
        }
        break;
      }
      case CommandLeft:
      case CommandRight: {
        const bool forward = command == CommandRight;
        if (!vertical) {
          Step(forward);
        } else if (parentHorizontal) {
          CloseAndMove(forward);
        } else if (hasChild) {
          Select();
        }
        break;
      }
      case CommandHome:
        StepToEnd(true);
        break;
      case CommandEnd:
        StepToEnd(false);
        break;
      case CommandSelect:
        Select();
        break;
      case CommandQuit:
        Close();
        break;
      case CommandMouseSelect:
        MouseSelect();
        break;
      default:
        // A code without a case here ends the choice, and the program tells it by
        // LastMenuCommand().
        ChooseCurrent();
        break;
    }
  }

  void Step(bool forward) {
    Submenu& active = Active();
    MenuItem* start = active.CurrentItem;
    if (start == nullptr) return;
    MenuItem* item = EnabledItemAfter(active, start, forward);
    // With no other enabled item the start is kept and drawn again.
    SetCurrentItem(active, start, item != nullptr ? item : start, Hook());
  }

  void StepToEnd(bool first) {
    Submenu& active = Active();
    MenuItem* current = active.CurrentItem;
    if (current == nullptr) return;
    // The search runs from the end towards the current item and stops there at the latest, so it
    // cannot leave the list. If the first item is disabled and the second enabled, Home lands on
    // the second.
    MenuItem* item = first ? active.FirstItem.get() : active.LastItem;
    while (item != current && !item->Enabled) item = first ? item->Next.get() : item->Prev;
    SetCurrentItem(active, current, item, Hook());
  }

  // An item with a child opens it and the loop goes on; one without ends the choice with its key.
  void Select() {
    MenuItem* current = Active().CurrentItem;
    if (current == nullptr) return;
    if (current->Child) {
      OpenChild(menu_);
    } else {
      End(current->Key);
    }
  }

  void ChooseCurrent() {
    MenuItem* current = Active().CurrentItem;
    // A submenu without items gives 0.
    End(current != nullptr ? current->Key : 0);
  }

  void CloseActive() {
    // Erased first, because popping makes the parent Active.
    EraseSubmenu(Active());
    PopOpenSubmenu(menu_);
  }

  void Close() {
    // Leaving at the root still returns the current item's key; the caller knows it by the last
    // command, CommandQuit.
    if (Parent() == nullptr) {
      ChooseCurrent();
      return;
    }
    CloseActive();
    // Drawing the parent's item again brings the cursor and the help text back to it.
    if (MenuItem* current = Active().CurrentItem) DrawMenuItem(Active(), *current, Hook());
  }

  // Needs a parent, which Carry has checked. After the close the step moves in the parent, and
  // then the child of the item reached is opened, as from one pull-down of a bar to the next.
  void CloseAndMove(bool forward) {
    CloseActive();
    Step(forward);
    OpenChild(menu_);
  }

  void ChooseBySelectChar(std::uint8_t code) {
    // Codes outside 0x20 to 0x7F pick nothing.
    if (code < 0x20 || code > 0x7F) return;
    const std::uint8_t wanted = ui::UpperCp437(code);
    Submenu& active = Active();
    for (MenuItem* item = active.FirstItem.get(); item != nullptr; item = item->Next.get()) {
      const std::string_view name = item->Name.View();
      // Positions count from 1, so 0 or one past the name's end must be skipped before the name is
      // indexed. In "Save As" position 6 is the "A".
      if (!item->Enabled || item->SelectPos == 0 || item->SelectPos > name.size()) continue;
      if (ui::UpperCp437(static_cast<std::uint8_t>(name[item->SelectPos - 1])) != wanted) continue;
      // The first enabled match wins; a later item with the same pick character cannot be reached
      // this way.
      SetCurrentItem(active, active.CurrentItem, item, Hook());
      Select();
      return;
    }
  }

  void MouseSelect() {
    const int column = ui::MouseReportColumn();
    const int row = ui::MouseReportRow();
    Submenu& active = Active();
    // The active submenu is tried first, as it may lie over its parent.
    if (MenuItem* hit = ItemAt(active, column, row)) {
      if (hit != active.CurrentItem) SetCurrentItem(active, active.CurrentItem, hit, Hook());
      lastKey_ = EnterCode;
      SetLastMenuCommand(CommandSelect);
      Select();
      return;
    }
    Submenu* parent = Parent();
    if (parent == nullptr) return;
    MenuItem* hit = ItemAt(*parent, column, row);
    // A click on the item whose submenu is already open changes nothing.
    if (hit == nullptr || hit->Child.get() == &active) return;
    // The parent stays valid, since popping frees the stack node and not the submenu. It must be
    // Active before Select below, which works on the active submenu.
    CloseActive();
    SetCurrentItem(*parent, parent->CurrentItem, hit, Hook());
    // An item without a child just becomes current here; a second click finds it in the active
    // submenu and chooses it.
    if (hit->Child) Select();
  }

  Menu& menu_;
  std::uint8_t& lastKey_;
  bool ended_ = false;
  ItemKey result_ = 0;
};

}  // namespace

ItemKey ChooseFromMenu(Menu& menu, std::uint8_t& lastKey) {
  // With an error pending, lastKey and the last command are left as they were.
  if (MenuErrorPending()) return 0;
  const ui::CursorState cursor = ui::GetCursor();
  ui::HideCursor();
  // Read once, so that the pointer and the release option are put back exactly when they were
  // changed here.
  const bool mouse = MenuMouse();
  const bool pointerShown = ui::MousePointerShown();
  const bool releaseOption = ui::MouseReleaseOption();
  if (mouse) {
    ui::SetMouseReleaseOption(true);
    ui::ShowMousePointer();
  }
  const ItemKey result = Selection(menu, lastKey).Run();
  if (mouse) {
    if (!pointerShown) ui::HideMousePointer();
    ui::SetMouseReleaseOption(releaseOption);
  }
  ui::SetCursor(cursor);
  return result;
}

// Works once the help keys are bound to Choose, as EndChoiceOnHelpKeys does. The menu is not
// erased between turns, so after the help the choice goes on in the same open submenu.
ItemKey ChooseShowingKeyHelp(Menu& menu, const std::function<void()>& showKeyHelp) {
  for (;;) {
    std::uint8_t lastKey = 0;
    const ItemKey key = ChooseFromMenu(menu, lastKey);
    if (MenuErrorPending() || LastMenuCommand() != CommandChoose) return key;
    showKeyHelp();
  }
}

}  // namespace menu
