// The builder owns two menus for the whole run: its command menu, which the main loop asks
// for a choice each turn, and the current menu, the one being designed.
#include "builder/app/RunBuilder.h"

#include "builder/app/CommandLabelHook.h"
#include "builder/app/CommandMenu.h"
#include "builder/app/Dispatch.h"
#include "builder/app/LoopKeys.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandCode.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/PromptRow.h"
#include "builder/submenus/FreshMenu.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/LineEditor.h"

namespace builder {
namespace {

// The both-buttons click ends a choice (Choose uses it to end browsing).
constexpr std::uint8_t ChooseCommand = menu::CommandChoose;

void UnbindShortcutKeys() {
  for (char letter : {'E', 'W', 'S', 'D'}) {
    menu::BindMenuKey(menu::CommandNone, 1, ui::CtrlKey(letter), 0);
  }
  menu::BindMenuKey(menu::CommandNone, 2, ui::CtrlKey('Q'), ui::CtrlKey('R'));
  menu::BindMenuKey(menu::CommandNone, 2, ui::CtrlKey('Q'), ui::CtrlKey('C'));
}

void SetUpMouseMasks(bool monochrome) {
  BuilderState& state = Builder();
  ui::SetStandardMouseTextCursor(monochrome);
  state.MouseScreenMask = ui::MouseScreenMask();
  state.MouseCursorMask = ui::MouseCursorMask();
  menu::BindMenuKey(ChooseCommand, 1, ui::MouseLeftRight, 0);
}

// Memory ran out in the engine: say so once and go on with a cleared error code.
void ReportEngineFailure() {
  if (menu::MenuError() != menu::ErrorNone) ShowMessage("Not enough memory.");
}

}  // namespace

bool StartBuilder() {
  // The screen buffer of a DOS multitasker does not exist here: the text screen is
  // already the program's own, so there is nothing to look for.
  BuilderState& state = Builder();
  state = BuilderState{};
  ui::ClearScreen();
  state.SavedCursor = ui::GetCursor();
  ui::HideCursor();
  ui::SetTrimBlanksOnExit(false);
  state.PromptRow = static_cast<std::uint8_t>(ui::ScreenHeight());
  state.Defaults = InitialDefaults;
  ui::SetColorMapping(false);
  bool monochrome = WantsMonochromeLook(ui::VideoMode(), ui::InColorCard());
  state.Look = ChooseLook(ui::VideoMode(), ui::InColorCard());
  bool mouse = ui::MouseInstalled();
  if (mouse) SetUpMouseMasks(monochrome);
  state.PromptSave.Allocate(2 * static_cast<std::size_t>(ui::ScreenWidth()));
  UnbindShortcutKeys();
  state.CommandMenu = BuildCommandMenu(state.Look, state.PromptRow);
  if (menu::MenuError() != menu::ErrorNone) {
    state.CommandMenu.reset();
    return false;
  }
  MarkEmpty();
  MarkWritten();
  bool created = CreateFreshMenu();
  if (!created) MarkMenuMissing();
  menu::MakeItemCurrent(*state.CommandMenu, ItemKeyOf(CommandCode::AddItem));
  if (mouse) {
    ui::SetMouseTextCursor(state.MouseScreenMask, state.MouseCursorMask);
    ui::ConfineMouse(1, 1, ui::ScreenWidth(), ui::ScreenHeight());
    menu::SetMenuMouse();
    ui::SetLineEditorMouse(true);
    ui::ShowMousePointer();
  }
  state.Quit = false;
  if (!created) ShowMessage("Unable to create new menu.");
  return true;
}

bool RunCommandTurn() {
  BuilderState& state = Builder();
  menu::Menu& commands = *state.CommandMenu;
  MenuKeyCode lastKey = 0;
  menu::ItemKey chosen = menu::ChooseFromMenu(commands, lastKey);
  if (menu::MenuErrorPending()) {
    ReportEngineFailure();
    return false;
  }
  if (commands.Active != nullptr && commands.Active->CurrentItem != nullptr) {
    menu::DrawMenuItem(*commands.Active, *commands.Active->CurrentItem, CommandLabelHook);
  }
  if (const LoopKey* key = FindLoopKey(lastKey)) {
    key->Run();
    ReportEngineFailure();
    return false;
  }
  CommandCode code = CommandForKey(lastKey, chosen);
  if (code == CommandCode::None) return false;
  bool quit = DispatchCommand(code);
  ReportEngineFailure();
  return quit;
}

void LeaveBuilder() {
  BuilderState& state = Builder();
  if (ui::MouseInstalled()) ui::HideMousePointer();
  menu::EraseMenuTree(*state.CommandMenu, false);
  ui::CursorState cursor = state.SavedCursor;
  cursor.Column = 1;
  cursor.Row = state.PromptRow;
  ui::SetCursor(cursor);
}

bool RunBuilder() {
  if (!StartBuilder()) return false;
  while (!Builder().Quit) Builder().Quit = RunCommandTurn();
  LeaveBuilder();
  return true;
}

}  // namespace builder
