/*
 * Builds a menu tree from a sequence of calls that work at one place in the construction menu: its
 * Active submenu takes the next item, and that submenu's current item takes the next child
 * submenu. CreateMenu comes first, then AddSubmenu opens a level, items follow, and EndSubmenu
 * goes back to the level above. The tree owns the submenus, while the open stack just points at
 * them. A failure sets the sticky menu error, and while that is pending the calls that create
 * menus, add to them or end a level do nothing.
 */
#include "menu/MenuConstruction.h"

#include <algorithm>
#include <new>
#include <utility>

#include "menu/SubmenuGeometry.h"
#include "ui/screen/VideoMode.h"

namespace menu {
namespace {

// The submenu new items go to, or none when the construction menu has no open level.
Submenu* ConstructionLevel() {
  Menu* building = ConstructionMenu();
  return building == nullptr ? nullptr : building->Active;
}

}  // namespace

// The returned handle owns the menu; the construction menu is a mere pointer to it, so the handle
// must outlive the building.
MenuHandle CreateMenu(const KeySet& returnKeys, ItemTextHook hook) {
  if (MenuErrorPending()) return MenuHandle();
  MenuHandle menu = ui::HeapNew<Menu>();
  if (!menu) {
    SetMenuError(ErrorMemory);
    return menu;
  }
  menu->ReturnKeys = returnKeys;
  menu->ItemTextHook = hook;
  SetConstructionMenu(*menu);
  return menu;
}

void SetMenuReturnKeys(Menu& menu, const KeySet& returnKeys) {
  menu.ReturnKeys = returnKeys;
}

// The node is allocated before anything changes, so a failure leaves the stack and Active as they
// were.
bool PushOpenSubmenu(Menu& menu, Submenu& submenu) {
  ui::HeapPtr<SubmenuNode> node = ui::HeapNew<SubmenuNode>();
  if (!node) {
    SetMenuError(ErrorMemory);
    return false;
  }
  node->Entry = &submenu;
  node->Next = std::move(menu.OpenStack);
  menu.OpenStack = std::move(node);
  menu.Active = &submenu;
  return true;
}

void PopOpenSubmenu(Menu& menu) {
  if (!menu.OpenStack) return;
  // The top node is held here while its Next is moved into the menu, and is freed on return. The
  // submenu it pointed at stays in the tree.
  ui::HeapPtr<SubmenuNode> top = std::move(menu.OpenStack);
  menu.OpenStack = std::move(top->Next);
  menu.Active = menu.OpenStack ? menu.OpenStack->Entry : nullptr;
}

void DropOpenStack(Menu& menu) {
  menu.OpenStack.reset();
  menu.Active = nullptr;
}

void AddSubmenu(std::uint8_t left, std::uint8_t top, std::uint8_t helpRow, Orientation orientation,
                const FrameChars& frame, const MenuColors& colors, std::string_view header) {
  Menu* building = ConstructionMenu();
  if (MenuErrorPending() || building == nullptr) return;
  Menu& menu = *building;
  // Read before PushOpenSubmenu, which makes the new submenu the Active one.
  Submenu* parent = menu.Active;
  // A child hangs from the parent's current item, a top level becomes the root: a submenu
  // that would have no owner in the tree is not made.
  if (parent != nullptr ? parent->CurrentItem == nullptr : static_cast<bool>(menu.Root)) return;

  // Owned locally until it is attached, so an early return frees it.
  ui::HeapPtr<Submenu> submenu = ui::HeapNew<Submenu>();
  if (!submenu || !submenu->Header.Assign(header)) {
    SetMenuError(ErrorMemory);
    return;
  }
  Submenu& s = *submenu;
  s.HelpRow = helpRow;
  s.Orientation = orientation;
  s.Frame = frame;
  s.Colors = colors;
  s.NoFrame = ui::IsNoFrame(frame);
  s.Window.Framed = !s.NoFrame;
  MapWindowAttributes(s);
  // The box starts as a single cell at its upper left corner, takes the extent of a submenu
  // without items, and then grows with each item added.
  SetSubmenuCorners(s, left, top, left, top);
  const Extent empty = EmptyExtent(s);
  SetLowerRight(s, empty.Right, empty.Bottom);
  ClampSubmenu(s);

  // The stack node is the last thing that can fail, so a failure attaches nothing.
  if (!PushOpenSubmenu(menu, s)) return;
  if (parent != nullptr) {
    // The stack node already holds the submenu's address; moving the handle passes on ownership
    // and leaves the object where it is.
    parent->CurrentItem->Child = std::move(submenu);
  } else {
    menu.Root = std::move(submenu);
  }
}

// Inserts after the current item and makes the new one current, so calls in a row keep their
// order. The caller clamps the box afterwards.
MenuItem* AddMenuItemUnclamped(std::string_view name, std::uint8_t position, std::uint8_t selectPos,
                               ItemKey key, std::string_view help) {
  if (MenuErrorPending()) return nullptr;
  Submenu* level = ConstructionLevel();
  if (level == nullptr) return nullptr;

  // The record and its texts in one block.
  name = name.substr(0, ui::MaxStringLength);
  help = help.substr(0, ui::MaxStringLength);
  // The record comes first, then the name, then the help: a name of 4 and a help of 11 characters
  // add 15 bytes, and the help starts 4 bytes after the record's end.
  void* block = ui::HeapAllocate(sizeof(MenuItem) + name.size() + help.size());
  if (block == nullptr) {
    SetMenuError(ErrorMemory);
    return nullptr;
  }
  ui::HeapPtr<MenuItem> item(new (block) MenuItem);
  char* texts = reinterpret_cast<char*>(item.get() + 1);
  std::copy(name.begin(), name.end(), texts);
  std::copy(help.begin(), help.end(), texts + name.size());
  item->TextRoom = static_cast<std::uint16_t>(name.size() + help.size());
  // The texts are views into the item's own block, so they last as long as the item does.
  item->Name.Borrow({texts, name.size()});
  item->Help.Borrow({texts + name.size(), help.size()});
  item->Position = position;
  item->SelectPos = selectPos;
  item->Key = key;
  MenuItem* added = item.get();

  Submenu& s = *level;
  if (s.CurrentItem == nullptr) {
    s.FirstItem = std::move(item);
    s.LastItem = added;
  } else {
    MenuItem& after = *s.CurrentItem;
    added->Prev = &after;
    // Next owns the rest of the list, so it is taken over before after.Next is overwritten; the
    // other order would free the items behind. Prev is a plain pointer back.
    added->Next = std::move(after.Next);
    if (added->Next) {
      added->Next->Prev = added;
    } else {
      s.LastItem = added;
    }
    after.Next = std::move(item);
  }
  s.CurrentItem = added;
  GrowForItem(s, *added);
  return added;
}

void AddMenuItem(std::string_view name, std::uint8_t position, std::uint8_t selectPos, ItemKey key,
                 std::string_view help) {
  if (AddMenuItemUnclamped(name, position, selectPos, key, help) != nullptr) {
    // A successful add means that a level is open, so the pointer is not null here.
    ClampSubmenu(*ConstructionLevel());
  }
}

void EndSubmenu() {
  Menu* building = ConstructionMenu();
  if (MenuErrorPending() || building == nullptr) return;
  // The parent becomes Active with its current item unchanged, so its next item follows the one
  // that owns the closed submenu.
  PopOpenSubmenu(*building);
}

// These are copies and go stale when Colors change, unlike the select, highlight and help colours,
// which are mapped at drawing.
void MapWindowAttributes(Submenu& submenu) {
  submenu.Window.FrameAttr = ui::MapAttribute(submenu.Colors.FrameColor);
  submenu.Window.BodyAttr = ui::MapAttribute(submenu.Colors.BodyColor);
  submenu.Window.HeaderAttr = ui::MapAttribute(submenu.Colors.HeaderColor);
  submenu.Window.ShadowAttr = ui::MapAttribute(submenu.Colors.ShadowColor);
}

}  // namespace menu
