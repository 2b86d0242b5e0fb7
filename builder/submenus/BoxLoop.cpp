// The loop borrows the command menu's place on the screen through the command path; the end
// gives everything back in reverse order.
#include "builder/submenus/BoxLoop.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/MoveKeys.h"
#include "builder/shell/PromptRow.h"
#include "menu/MenuDisplay.h"

namespace builder {

std::uint16_t BeginSubmenuLoop(menu::Submenu& submenu, std::string_view prompt) {
  Builder().CommandPath = menu::EraseMenuOntoStack(*Builder().CommandMenu);
  ShowPrompt(prompt);
  std::uint16_t delay = submenu.Window.Delay;
  submenu.Window.Delay = 0;
  return delay;
}

void EndSubmenuLoop(menu::Submenu& submenu, std::uint16_t delay) {
  ReleaseMouse();
  submenu.Window.Delay = delay;
  ClearPrompt();
  menu::DrawMenuFromStack(*Builder().CommandMenu, Builder().CommandPath);
}

}  // namespace builder
