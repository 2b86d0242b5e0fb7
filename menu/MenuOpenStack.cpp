// The open stack on screen: opening a child, erasing the whole open path or handing it back
// as a Path to be drawn again, and opening the path to a given item. Stack and Path nodes are
// moved from one list to the other, so taking a menu off the screen and back needs no memory.
#include <utility>

#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"

namespace menu {
namespace {

// Gives every submenu between Root and `target` the item that leads to it as current.
bool LeadTo(Submenu* submenu, const MenuItem* target) {
  if (submenu == nullptr) return false;
  for (MenuItem* item = submenu->FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item == target || LeadTo(item->Child.get(), target)) {
      submenu->CurrentItem = item;
      return true;
    }
  }
  return false;
}

// Moves the first node of `path` onto the open stack.
void MoveNodeToStack(Menu& menu, Path& path) {
  ui::HeapPtr<SubmenuNode> node = std::move(path.First);
  path.First = std::move(node->Next);
  menu.Active = node->Entry;
  node->Next = std::move(menu.OpenStack);
  menu.OpenStack = std::move(node);
}

// Makes the enabled item of `key` current where it stands in the active submenu, the menu
// staying open as it is; false when it stands elsewhere.
bool SelectInActive(Menu& menu, ItemKey key) {
  Submenu* active = menu.Active;
  if (active == nullptr) return false;
  for (MenuItem* item = active->FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item->Key == key && item->Enabled) {
      SetCurrentItem(*active, active->CurrentItem, item, menu.ItemTextHook);
      return true;
    }
  }
  return false;
}

// The last submenu to open on the path from Root along the current items to `target`. A
// disabled item on the way cuts the path there and gives way to an enabled neighbour; a cut
// in Root opens nothing (null): the next selection loop draws the menu afresh.
Submenu* PathEnd(Menu& menu, const MenuItem* target) {
  Submenu* last = menu.Root.get();
  Submenu* beforeLast = nullptr;
  for (;;) {
    MenuItem* lead = last->CurrentItem;
    if (!lead->Enabled) {
      MenuItem* enabled = EnabledItemAfter(*last, lead, false);
      if (enabled != nullptr) last->CurrentItem = enabled;
      if (last == menu.Root.get()) return nullptr;
      return enabled != nullptr ? last : beforeLast;
    }
    if (lead == target) return last;
    beforeLast = last;
    last = lead->Child.get();
  }
}

// Pushes and draws every submenu from Root along the current items down to `last`.
void OpenPathTo(Menu& menu, Submenu& last) {
  for (Submenu* submenu = menu.Root.get();; submenu = submenu->CurrentItem->Child.get()) {
    if (!PushOpenSubmenu(menu, *submenu)) return;
    menu.Visible = true;
    DrawSubmenu(*submenu, menu.ItemTextHook);
    if (MenuErrorPending() || submenu == &last) return;
  }
}

}  // namespace

bool OpenChild(Menu& menu) {
  if (MenuErrorPending() || menu.Active == nullptr) return false;
  MenuItem* current = menu.Active->CurrentItem;
  if (current == nullptr || !current->Child) return false;
  Submenu& child = *current->Child;
  if (!PushOpenSubmenu(menu, child)) return false;
  DrawSubmenu(child, menu.ItemTextHook);
  return true;
}

void EraseMenuTree(Menu& menu, bool resetCurrent) {
  while (menu.OpenStack) {
    EraseSubmenu(*menu.OpenStack->Entry);
    PopOpenSubmenu(menu);
  }
  menu.Visible = false;
  if (resetCurrent) ResetCurrentItems(menu);
}

Path EraseMenuOntoStack(Menu& menu) {
  Path path;
  // A menu that is not on screen has nothing to give back: its stack is a construction path.
  if (!menu.Visible) {
    EraseMenuTree(menu, false);
    return path;
  }
  while (menu.OpenStack) {
    EraseSubmenu(*menu.OpenStack->Entry);
    ui::HeapPtr<SubmenuNode> node = std::move(menu.OpenStack);
    menu.OpenStack = std::move(node->Next);
    node->Next = std::move(path.First);
    path.First = std::move(node);
  }
  menu.Active = nullptr;
  menu.Visible = false;
  return path;
}

void DrawMenuFromStack(Menu& menu, Path& path) {
  while (!path.Empty() && !MenuErrorPending()) {
    MoveNodeToStack(menu, path);
    menu.Visible = true;
    DrawSubmenu(*menu.Active, menu.ItemTextHook);
  }
}

void MakeItemCurrent(Menu& menu, ItemKey key) {
  if (MenuErrorPending()) return;
  MenuItem* target = FindItemByKey(menu, key);
  if (target == nullptr || !target->Enabled) return;

  if (menu.Visible) {
    if (SelectInActive(menu, key)) return;
    EraseMenuTree(menu, false);
  } else {
    // Off the screen the stack may still hold a construction path; the path opens afresh.
    DropOpenStack(menu);
  }
  LeadTo(menu.Root.get(), target);
  if (Submenu* last = PathEnd(menu, target)) OpenPathTo(menu, *last);
}

void FreeMenu(MenuHandle& menu) {
  if (!menu) return;
  if (menu->Visible) EraseMenuTree(*menu, false);
  FreeSubmenu(menu->Root);
  menu.reset();
}

}  // namespace menu
