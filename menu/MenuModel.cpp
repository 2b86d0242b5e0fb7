// The records' own operations (releasing lists without deep recursion, the colour slots) and
// the engine's module-wide records.
#include "menu/MenuModel.h"

#include <utility>

#include "menu/MenuEngineRecords.h"

void ui::HeapDeleter<menu::MenuItem>::operator()(menu::MenuItem* item) const {
  // The size is worked out first because TextRoom can't be read once the destructor has run.
  const std::size_t size = sizeof(menu::MenuItem) + item->TextRoom;
  item->~MenuItem();
  HeapRelease(item, size);
}

namespace menu {

MenuItem::~MenuItem() {
  // Each step takes Next out before the node goes, so a node's own destructor finds an empty list:
  // 200 items nest one call deep, not 200. Only child submenus still nest, by the depth of the
  // tree.
  ui::HeapPtr<MenuItem> rest = std::move(Next);
  while (rest) rest = std::move(rest->Next);
}

SubmenuNode::~SubmenuNode() {
  ui::HeapPtr<SubmenuNode> rest = std::move(Next);
  while (rest) rest = std::move(rest->Next);
}

Menu::~Menu() {
  // Compared by address, so destroying some other menu leaves the construction menu set.
  if (EngineRecords().ConstructionMenu == this) EngineRecords().ConstructionMenu = nullptr;
}

std::uint8_t MenuError() {
  // A second call gives ErrorNone; code that must leave the error standing asks MenuErrorPending.
  return std::exchange(EngineRecords().ErrorCode, ErrorNone);
}

void SetMenuError(std::uint8_t code) {
  EngineRecords().ErrorCode = code;
}

bool MenuErrorPending() {
  return EngineRecords().ErrorCode != ErrorNone;
}

Menu* ConstructionMenu() {
  return EngineRecords().ConstructionMenu;
}

void SetConstructionMenu(Menu& menu) {
  EngineRecords().ConstructionMenu = &menu;
}

void ResetMenuEngine() {
  EngineRecords() = MenuEngineRecords{};
}

std::uint8_t& ColorSlot(MenuColors& colors, int index) {
  switch (index) {
    case 0:
      return colors.FrameColor;
    case 1:
      return colors.HeaderColor;
    case 2:
      return colors.BodyColor;
    case 3:
      return colors.SelectColor;
    case 4:
      return colors.HiliteColor;
    case 5:
      return colors.HelpColor;
    case 6:
      return colors.DisabledColor;
    // Takes 7 and every index outside 0 to 6, so a bad index reaches the shadow colour.
    default:
      return colors.ShadowColor;
  }
}

}  // namespace menu
