// Add, Edit, Key, Help and Remove: each asks on the prompt row first, then takes both menus
// off the screen, changes the records and puts the menus back.
#include "builder/items/ItemCommands.h"

#include "builder/items/ItemList.h"
#include "builder/items/ItemPlacement.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/shell/ScreenFit.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"

namespace builder {
namespace {

constexpr std::string_view ItemNamePrompt = "Item name: ";
constexpr std::string_view HelpPrompt = "Help string: ";
constexpr std::string_view TooWide = "Name too long: the submenu would run off the screen.";
constexpr std::string_view TooLow = "Too many items: the submenu would run off the screen.";

// Replaces an owned text; when the copy cannot be had the text is left empty.
void ReplaceText(ui::HeapString& text, std::string_view value) {
  text.Clear();
  text.Assign(value);
}

}  // namespace

void AddItem() {
  menu::Submenu& submenu = *CurrentSubmenu();
  ui::LineEditResult name = PromptText(ItemNamePrompt, "");
  if (name.Escaped || name.Text.Empty()) return;
  const BoxReach reach = ReachAfterAdding(submenu, submenu.CurrentItem, name.Text.Size());
  if (!RefuseUnless(ReachesOnScreen(submenu, reach.Right, submenu.Bottom), TooWide) ||
      !RefuseUnless(ReachesOnScreen(submenu, reach.Right, reach.Bottom), TooLow)) {
    return;
  }
  ui::LineEditResult help;
  if (submenu.HelpRow != 0) {
    help = PromptText(HelpPrompt, "");
    if (help.Escaped) return;
  }
  MarkNotEmpty();
  std::uint8_t position = MakeRoomAfter(submenu, submenu.CurrentItem, name.Text.Size());
  HideMenus();
  menu::Menu& current = *Builder().CurrentMenu;
  // The engine adds to its construction menu's active submenu; a library read or pack may
  // have made another menu the construction menu, and the erase above leaves Active undefined.
  menu::SetConstructionMenu(current);
  current.Active = &submenu;
  menu::AddMenuItem(name.Text.View(), position, FirstPickPosition(name.Text.View()),
                    LowestFreeKey(current), help.Text.View());
  if (menu::MenuError() != menu::ErrorNone) {
    ShowMessage("Unable to add new item.");
  } else {
    menu::RelayoutSubmenu(submenu, false);
    MarkChanged();
  }
  ShowMenus();
}

void EditItemName() {
  menu::Submenu& submenu = *CurrentSubmenu();
  menu::MenuItem& item = *submenu.CurrentItem;
  ui::LineEditResult name = PromptText(ItemNamePrompt, item.Name.View());
  if (name.Escaped || name.Text.View() == item.Name.View()) return;
  // Edit widens the box for the new name alone (the neighbours stay), and gives an unframed
  // bar two columns more than the name needs.
  int length = static_cast<int>(name.Text.Size());
  int needed = menu::ItemExtent(submenu, item.Position, length).Right;
  if (menu::IsHorizontal(submenu) && submenu.NoFrame) needed += 2;
  if (!RefuseUnless(ReachesOnScreen(submenu, needed, submenu.Bottom), TooWide)) return;
  HideMenus();
  ReplaceText(item.Name, name.Text.View());
  if (submenu.Right < needed) menu::SetLowerRight(submenu, needed, submenu.Bottom);
  item.SelectPos = FirstPickPosition(name.Text.View());
  MarkChanged();
  ShowMenus();
}

void SetItemKey() {
  menu::MenuItem& item = *CurrentItem();
  item.Key = PromptNumber("Key number to return: ", 0, 0, item.Key);
  HideMenus();
  MarkChanged();
  ShowMenus();
}

void EditItemHelp() {
  menu::MenuItem& item = *CurrentItem();
  ui::LineEditResult help = PromptText(HelpPrompt, item.Help.View());
  if (help.Escaped || help.Text.View() == item.Help.View()) return;
  HideMenus();
  ReplaceText(item.Help, help.Text.View());
  MarkChanged();
  ShowMenus();
}

void RemoveItem() {
  menu::Submenu& submenu = *CurrentSubmenu();
  menu::MenuItem& item = *submenu.CurrentItem;
  if (item.Child) {
    ShowMessage("Cannot remove an item with submenus still attached.");
    return;
  }
  if (!AskYesNo("Are you sure you want to remove item?")) return;
  MarkChanged();
  HideMenus();
  submenu.CurrentItem = item.Next ? item.Next.get() : item.Prev;
  UnlinkItem(submenu, item);  // the handle it gives back frees the item
  // Packed again, a bar's items that Move or Order brought close would spread past the edge:
  // they then keep their places.
  auto pack = [](menu::Submenu& s) { menu::RelayoutSubmenu(s, true); };
  menu::RelayoutSubmenu(submenu, StaysOnScreen(submenu, false, pack));
  ShowMenus();
}

}  // namespace builder
