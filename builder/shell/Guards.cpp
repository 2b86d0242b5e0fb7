// A guard that fails shows its message and changes nothing.
#include "builder/shell/Guards.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/PromptRow.h"

namespace builder {

bool RequireSubmenu() {
  if (!Builder().CurrentMenu) {
    ShowMessage("Create new menu first.");
    return false;
  }
  if (CurrentSubmenu() == nullptr) {
    ShowMessage("Create a submenu first.");
    return false;
  }
  return true;
}

bool RequireItem() {
  if (CurrentItem() == nullptr) {
    ShowMessage("No items on current submenu.");
    return false;
  }
  return true;
}

bool HasCurrentSubmenu() {
  return CurrentSubmenu() != nullptr;
}

}  // namespace builder
