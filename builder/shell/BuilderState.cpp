// The record lives for the whole run and is never torn down, so nothing of it runs after
// the engine's own module state is gone; start-up fills it.
#include "builder/shell/BuilderState.h"

#include <new>

namespace builder {

BuilderState& Builder() {
  alignas(BuilderState) static unsigned char storage[sizeof(BuilderState)];
  static BuilderState* state = new (storage) BuilderState;
  return *state;
}

menu::Submenu* CurrentSubmenu() {
  menu::Menu* current = Builder().CurrentMenu.get();
  return current != nullptr ? current->Active : nullptr;
}

menu::MenuItem* CurrentItem() {
  menu::Submenu* submenu = CurrentSubmenu();
  return submenu != nullptr ? submenu->CurrentItem : nullptr;
}

}  // namespace builder
