// The search by key is depth first, the one every key lookup shares.
#include "menu/MenuTree.h"

#include "menu/SubmenuWalk.h"
#include "ui/screen/BoxWindow.h"

namespace menu {
namespace {

// An item is tested before its child's tree, and that tree before the next item, so of two items
// with the same key the first in this order is found. A null submenu, such as a missing child,
// ends the descent.
MenuItem* FindInSubmenu(Submenu* submenu, ItemKey key) {
  if (submenu == nullptr) return nullptr;
  for (MenuItem* item = submenu->FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (item->Key == key) return item;
    if (MenuItem* found = FindInSubmenu(item->Child.get(), key)) return found;
  }
  return nullptr;
}

}  // namespace

void SetMenuEffects(Menu& menu, bool explode, bool shadow, bool noise) {
  if (MenuErrorPending()) return;
  // Read once, so every box of the tree gets the same style.
  const std::uint8_t style = ui::NewWindowShadowStyle();
  ForEachSubmenu(menu.Root.get(), [&](Submenu& submenu) {
    submenu.Window.Explode = explode;
    submenu.Window.Shadow = shadow;
    submenu.Window.Noise = noise;
    submenu.Window.ShadowStyle = style;
  });
}

void SetExplodeDelay(Menu& menu, std::uint16_t delay) {
  if (MenuErrorPending()) return;
  ForEachSubmenu(menu.Root.get(), [&](Submenu& submenu) { submenu.Window.Delay = delay; });
}

void ResetCurrentItems(Menu& menu) {
  if (MenuErrorPending()) return;
  // A submenu without items gets a null current item.
  ForEachSubmenu(menu.Root.get(),
                 [](Submenu& submenu) { submenu.CurrentItem = submenu.FirstItem.get(); });
}

MenuItem* FindItemByKey(Menu& menu, ItemKey key) {
  return FindInSubmenu(menu.Root.get(), key);
}

const MenuItem* FindItemOpening(const Submenu& parent, const Submenu* child) {
  for (const MenuItem* x = parent.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    if (x->Child.get() == child) return x;
  }
  return nullptr;
}

void EnableItemByKey(Menu& menu, ItemKey key) {
  if (MenuItem* item = FindItemByKey(menu, key)) item->Enabled = true;
}

// CurrentItem stays where it is and may now point at a disabled item; PathEnd steps off such an
// item through EnabledItemAfter. An unknown key changes nothing.
void DisableItemByKey(Menu& menu, ItemKey key) {
  if (MenuItem* item = FindItemByKey(menu, key)) item->Enabled = false;
}

// `from` must be an item of this submenu, as the walk ends only on an enabled item or on coming
// back to it. With A, B disabled and C, going forward from A gives C, and from C wraps to A.
MenuItem* EnabledItemAfter(Submenu& submenu, MenuItem* from, bool forward) {
  MenuItem* item = from;
  do {
    if (forward) {
      item = item->Next ? item->Next.get() : submenu.FirstItem.get();
    } else {
      item = item->Prev != nullptr ? item->Prev : submenu.LastItem;
    }
    if (item->Enabled) return item;
  } while (item != from);
  return nullptr;
}

void FreeSubmenu(ui::HeapPtr<Submenu>& submenu) {
  // Takes the items and their child trees along. Stack and Path nodes only refer to submenus, so
  // none may be followed to this one afterwards.
  submenu.reset();
}

}  // namespace menu
