// Menu records built by hand, neither drawn nor made by the engine's construction, for tests
// of the rules that act on a record: a box by its corners, and items hung on a box in list
// order, owned by it as the engine's own are.
#pragma once

#include <string_view>
#include <utility>

#include "menu/MenuModel.h"
#include "menu/SubmenuGeometry.h"
#include "ui/memory/Heap.h"

namespace menutest {

// A vertical box at the corners, its window's copies set with them.
inline menu::Submenu BoxRecord(int left, int top, int right, int bottom, bool shadow = false) {
  menu::Submenu box;
  menu::SetSubmenuCorners(box, left, top, right, bottom);
  box.Window.Shadow = shadow;
  return box;
}

// A new item at the end of the submenu's list.
inline menu::MenuItem& AppendItem(menu::Submenu& submenu, std::string_view name = {},
                                  int position = 0) {
  ui::HeapPtr<menu::MenuItem> item = ui::HeapNew<menu::MenuItem>();
  item->Name.Assign(name);
  item->Position = static_cast<std::uint8_t>(position);
  menu::MenuItem* raw = item.get();
  raw->Prev = submenu.LastItem;
  if (submenu.LastItem == nullptr) {
    submenu.FirstItem = std::move(item);
  } else {
    submenu.LastItem->Next = std::move(item);
  }
  submenu.LastItem = raw;
  return *raw;
}

}  // namespace menutest
