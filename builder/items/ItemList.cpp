// Items are owned forward (the first by the submenu, each next by its previous one), so a
// relink moves the owning handles and then mends the back links and the last item.
#include "builder/items/ItemList.h"

#include <utility>

#include "menu/MenuDisplay.h"
#include "menu/SubmenuGeometry.h"

namespace builder {
namespace {

ui::HeapPtr<menu::MenuItem>& OwnerOf(menu::Submenu& submenu, menu::MenuItem& item) {
  return item.Prev != nullptr ? item.Prev->Next : submenu.FirstItem;
}

}  // namespace

void SwapItems(menu::Submenu& submenu, menu::MenuItem& a, menu::MenuItem& b) {
  menu::EraseSubmenu(submenu);
  ui::HeapPtr<menu::MenuItem>& slot = OwnerOf(submenu, a);
  ui::HeapPtr<menu::MenuItem> ownA = std::move(slot);
  ui::HeapPtr<menu::MenuItem> ownB = std::move(a.Next);
  a.Next = std::move(b.Next);
  if (a.Next) {
    a.Next->Prev = &a;
  } else {
    submenu.LastItem = &a;
  }
  b.Prev = a.Prev;
  a.Prev = &b;
  b.Next = std::move(ownA);
  slot = std::move(ownB);
  std::swap(a.Position, b.Position);
  menu::RelayoutSubmenu(submenu, false);
  menu::DrawSubmenu(submenu, nullptr);
}

ui::HeapPtr<menu::MenuItem> UnlinkItem(menu::Submenu& submenu, menu::MenuItem& item) {
  ui::HeapPtr<menu::MenuItem>& slot = OwnerOf(submenu, item);
  ui::HeapPtr<menu::MenuItem> taken = std::move(slot);
  slot = std::move(item.Next);
  if (slot) {
    slot->Prev = item.Prev;
  } else {
    submenu.LastItem = item.Prev;
  }
  item.Prev = nullptr;
  return taken;
}

}  // namespace builder
