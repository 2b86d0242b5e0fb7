#include "RunMenu.h"

#include "menu/KeyHelpColors.h"
#include "menu/MenuLoop.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace runtime {
namespace {

// The builder's pointer, so that the menu runs as it was designed: a bright white diamond on
// a monochrome screen, the cell's character in bright white on red in colour.
void ShowPointer() {
  const bool monochrome = ui::MonochromeScreen();
  ui::SetMouseTextCursor(monochrome ? 0x0000 : 0x00FF, monochrome ? 0x0F04 : 0x4F00);
  ui::ConfineMouse(1, 1, ui::ScreenWidth(), ui::ScreenHeight());
  menu::SetMenuMouse();
  ui::ShowMousePointer();
}

void ShowKeys(const menu::Menu& menu, std::span<const ui::KeyHelpLine> choiceHelp) {
  const ui::ColorSet colors =
      menu.Root ? menu::KeyHelpColors(menu.Root->Colors) : ui::DefaultColorSet();
  ui::ShowKeyHelp(" Keys: the menu ", {menu::DefaultMenuKeyHelp(), choiceHelp}, &colors);
}

}  // namespace

MenuOutcome RunMenu(menu::Menu& menu, const ChoiceHandler& onChoice,
                    std::span<const ui::KeyHelpLine> choiceHelp) {
  ui::ClearScreen();
  ui::HideCursor();
  ui::SetColorMapping(false);
  if (ui::MouseInstalled()) ShowPointer();
  menu::EndChoiceOnHelpKeys();
  MenuOutcome outcome;
  for (;;) {
    const menu::ItemKey key = menu::ChooseShowingKeyHelp(menu, [&] { ShowKeys(menu, choiceHelp); });
    if (menu::MenuError() != menu::ErrorNone) {
      outcome.OutOfMemory = true;
      break;
    }
    if (menu::LastMenuCommand() == menu::CommandQuit) break;
    if (onChoice(key)) {
      outcome.Chosen = true;
      outcome.Key = key;
      break;
    }
  }
  if (ui::MouseInstalled()) ui::HideMousePointer();
  return outcome;
}

}  // namespace runtime
