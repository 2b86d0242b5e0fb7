#include "menu/RunMenu.h"

#include "menu/KeyHelpColors.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace menu {
namespace {

// The key the readers give when the idle time has passed, bound to a choice code of its own
// so that the loop ends with it; no keyboard gives this scan code.
constexpr ui::KeyWord IdleKeyWord = ui::MakeKey(0xE8, 0);
constexpr std::uint8_t CommandIdle = CommandChoose + 1;

// The builder's pointer, so that the menu runs as it was designed.
void ShowPointer() {
  ui::SetStandardMouseTextCursor(ui::MonochromeScreen());
  ui::ConfineMouse(1, 1, ui::ScreenWidth(), ui::ScreenHeight());
  SetMenuMouse();
  ui::ShowMousePointer();
}

void ShowKeys(const Menu& menu, const RunSettings& settings) {
  const ui::ColorSet colors = menu.Root ? KeyHelpColors(menu.Root->Colors) : ui::DefaultColorSet();
  const std::span<const ui::KeyHelpLine> keys =
      settings.MenuKeys.empty() ? DefaultMenuKeyHelp() : settings.MenuKeys;
  ui::ShowKeyHelp(" Keys: the menu ", {keys, settings.ChoiceHelp}, &colors);
}

}  // namespace

MenuOutcome RunMenu(Menu& menu, const ChoiceHandler& onChoice, const RunSettings& settings) {
  ui::ClearScreen();
  ui::HideCursor();
  ui::SetColorMapping(false);
  if (ui::MouseInstalled()) ShowPointer();
  EndChoiceOnHelpKeys();
  if (settings.IdleSeconds != 0) {
    BindMenuKey(CommandIdle, 1, IdleKeyWord, 0);
    ui::SetIdleKey(settings.IdleSeconds * 1000u, IdleKeyWord);
  }
  MenuOutcome outcome;
  for (;;) {
    const ItemKey key = ChooseShowingKeyHelp(menu, [&] {
      const unsigned idle = ui::IdleKeysGiven();
      ShowKeys(menu, settings);
      // The idle time closed the window: the menu goes back to its top as well.
      if (ui::IdleKeysGiven() != idle) EraseMenuTree(menu, true);
    });
    if (MenuError() != ErrorNone) {
      outcome.OutOfMemory = true;
      break;
    }
    const std::uint8_t command = LastMenuCommand();
    if (command == CommandQuit && !settings.Kiosk) break;
    const AfterChoice after = command == CommandIdle   ? AfterChoice::Top
                              : command == CommandQuit ? AfterChoice::Menu
                                                       : onChoice(key);
    if (after == AfterChoice::End) {
      outcome.Chosen = true;
      outcome.Key = key;
      break;
    }
    // Every pull-down closed and the first item of each box current, as at the start.
    if (after == AfterChoice::Top) EraseMenuTree(menu, true);
  }
  ui::SetIdleKey(0, 0);
  if (ui::MouseInstalled()) ui::HideMousePointer();
  return outcome;
}

}  // namespace menu
