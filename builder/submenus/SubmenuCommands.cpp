// Add, Title and Kill, and the table from the Submenu pull-down's codes to its commands.
#include "builder/submenus/SubmenuCommands.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/Guards.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/BoxSettings.h"
#include "builder/submenus/ChildSubmenu.h"

namespace builder {

void RunSubmenuCommand(std::uint8_t code) {
  if (code >= 40 && code <= 47) return ChangeSubmenuColor(code - 40);
  if (code >= 49 && code <= 55) return ChangeSubmenuFrameStyle(code - 48);
  switch (code) {
    case 35:
      return AddSubmenuToItem();
    case 36:
      return DragSubmenu();
    case 37:
      return MoveSubmenu();
    case 56:
      return ChangeSubmenuHelpRow();
    case 58:
      return SetSubmenuOrientation(menu::Orientation::Horizontal);
    case 59:
      return SetSubmenuOrientation(menu::Orientation::Vertical);
    case 60:
      return ToggleSubmenuExplode();
    case 61:
      return ToggleSubmenuShadow();
    case 62:
      return EditSubmenuTitle();
    case 63:
      return ResizeSubmenu();
    case 64:
      return KillChildSubmenus();
    default:
      return;
  }
}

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
  if (!RequireSubmenu()) return;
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
  if (!RequireSubmenu() || !RequireItem()) return;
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
