// The walk over a submenu tree that every whole-tree operation shares: the submenu first, then
// for each item in list order its child tree, finished before the next item.
#pragma once

#include "menu/MenuModel.h"

namespace menu {

// Over a tree or a const one (`Tree` is Submenu or const Submenu).
template <typename Tree, typename Visit>
void ForEachSubmenu(Tree* submenu, const Visit& visit) {
  if (submenu == nullptr) return;
  visit(*submenu);
  for (auto* item = submenu->FirstItem.get(); item != nullptr; item = item->Next.get()) {
    ForEachSubmenu(item->Child.get(), visit);
  }
}

// True when the test holds for a submenu of the tree; the walk stops at the first.
template <typename Test>
bool AnySubmenu(const Submenu* submenu, const Test& test) {
  if (submenu == nullptr) return false;
  if (test(*submenu)) return true;
  for (const MenuItem* item = submenu->FirstItem.get(); item != nullptr; item = item->Next.get()) {
    if (AnySubmenu(item->Child.get(), test)) return true;
  }
  return false;
}

}  // namespace menu
