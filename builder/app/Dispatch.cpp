/*
 * Turns the key that ended a menu choice into a command code, then runs that code's handler
 * between BeginChange and EndChange if the guard of its table row passes.
 */
#include "builder/app/Dispatch.h"

#include "builder/app/CommandHandlers.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandTable.h"
#include "builder/shell/Guards.h"
#include "builder/undo/UndoHistory.h"

namespace builder {
namespace {

bool PassesGuard(Guard guard) {
  switch (guard) {
    case Guard::None:
      return true;
    case Guard::Submenu:
      return RequireSubmenu();
    case Guard::Item:
      // The submenu is required first; when that fails, RequireItem is not called.
      return RequireSubmenu() && RequireItem();
  }
  return false;
}

}  // namespace

CommandCode CommandForKey(MenuKeyCode lastKey, menu::ItemKey chosen) {
  if (lastKey == EnterCode) return CommandOfItem(chosen);
  for (const CommandRow& row : CommandTable()) {
    // A shortcut of 0 means the row has none; without the first test a lastKey of 0 would match
    // it.
    if (row.Shortcut != 0 && row.Shortcut == lastKey) return row.Code;
  }
  return CommandCode::None;
}

bool DispatchCommand(CommandCode code) {
  const CommandRow* row = FindCommand(code);
  const CommandHandler* handler = FindHandler(code);
  if (row != nullptr && handler != nullptr && handler->Runs() && PassesGuard(row->Needs)) {
    BeginChange(*row);
    if (handler->Run != nullptr) {
      handler->Run();
    } else {
      handler->RunWith(handler->Arg);
    }
    EndChange(*row);
  }
  return Builder().Quit;
}

}  // namespace builder
