#include "menu/RunMenu.h"

#include "menu/KeyHelpColors.h"
#include "menu/MenuLoop.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace menu {
namespace {

// The builder's pointer, so that the menu runs as it was designed: a bright white diamond on
// a monochrome screen, the cell's character in bright white on red in colour.
void ShowPointer() {
  const bool monochrome = ui::MonochromeScreen();
  ui::SetMouseTextCursor(monochrome ? 0x0000 : 0x00FF, monochrome ? 0x0F04 : 0x4F00);
  ui::ConfineMouse(1, 1, ui::ScreenWidth(), ui::ScreenHeight());
  SetMenuMouse();
  ui::ShowMousePointer();
}

void ShowKeys(const Menu& menu, std::span<const ui::KeyHelpLine> choiceHelp) {
  const ui::ColorSet colors = menu.Root ? KeyHelpColors(menu.Root->Colors) : ui::DefaultColorSet();
  ui::ShowKeyHelp(" Keys: the menu ", {DefaultMenuKeyHelp(), choiceHelp}, &colors);
}

}  // namespace

MenuOutcome RunMenu(Menu& menu, const ChoiceHandler& onChoice,
                    std::span<const ui::KeyHelpLine> choiceHelp) {
  ui::ClearScreen();
  ui::HideCursor();
  ui::SetColorMapping(false);
  if (ui::MouseInstalled()) ShowPointer();
  EndChoiceOnHelpKeys();
  MenuOutcome outcome;
  for (;;) {
    const ItemKey key = ChooseShowingKeyHelp(menu, [&] { ShowKeys(menu, choiceHelp); });
    if (MenuError() != ErrorNone) {
      outcome.OutOfMemory = true;
      break;
    }
    if (LastMenuCommand() == CommandQuit) break;
    if (onChoice(key)) {
      outcome.Chosen = true;
      outcome.Key = key;
      break;
    }
  }
  if (ui::MouseInstalled()) ui::HideMousePointer();
  return outcome;
}

}  // namespace menu
