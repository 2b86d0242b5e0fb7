// Add, Title and Kill.
#include "builder/submenus/SubmenuCommands.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/Guards.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/BoxSettings.h"
#include "builder/submenus/ChildSubmenu.h"
#include "menu/MenuTree.h"

namespace builder {

void AddSubmenuToItem() {
  if (!Builder().CurrentMenu) {
    ShowMessage("Create new menu first.");
    return;
  }
  // A child hangs from an item: an emptied submenu has none to give it.
  if (HasCurrentSubmenu() && !RequireItem()) return;
  switch (AddChildSubmenu()) {
    case AddChildResult::AlreadyAttached:
      ShowMessage("Submenu already attached.");
      break;
    case AddChildResult::Failed:
      menu::MenuError();
      ShowMessage("Unable to add submenu.");
      break;
    case AddChildResult::Added:
    case AddChildResult::NoItem:
      break;
  }
  HideMenus();
  MarkChanged();
  ShowMenus();
}

void EditSubmenuTitle() {
  menu::Submenu& submenu = *CurrentSubmenu();
  ui::LineEditResult title = PromptText("Title: ", submenu.Header.View());
  HideMenus();
  // Esc keeps the title as it was, and so does the same text: it is not stored again.
  if (!title.Escaped && title.Text.View() != submenu.Header.View()) {
    submenu.Header.Clear();
    if (!submenu.Header.Assign(title.Text.View())) ShowMessage("Unable to store header string.");
  }
  MarkChanged();
  ShowMenus();
}

void KillChildSubmenus() {
  menu::MenuItem& item = *CurrentItem();
  if (!item.Child) {
    ShowMessage("No submenu attached to current item.");
    return;
  }
  if (!AskYesNo("Are you sure you want to remove submenu?")) return;
  MarkChanged();
  // The child is not open while its parent is the current submenu: nothing to erase.
  menu::FreeSubmenu(item.Child);
  ShowMessage("Child submenu(s) removed.");
}

}  // namespace builder
