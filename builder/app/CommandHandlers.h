// What each command code runs and what its label shows: the handlers of the command rooms
// below, mapped by code. The codes, labels, shortcuts and nesting are the command table's
// (shell/CommandTable.h); a command is added by a row there and its handler here.
#pragma once

#include "builder/app/LabelValues.h"
#include "builder/shell/CommandCode.h"

namespace builder {

struct CommandHandler {
  CommandCode Code = CommandCode::None;
  // What the command runs (neither: it does nothing, as a row that opens a pull-down);
  // RunWith gets Arg, and so does Value.
  void (*Run)() = nullptr;
  void (*RunWith)(int arg) = nullptr;
  int Arg = 0;
  // The value the label hook writes into the label; an empty value leaves the label.
  LabelValue (*Value)(int arg) = nullptr;

  constexpr bool Runs() const { return Run != nullptr || RunWith != nullptr; }
  // Adds the label's value; it gets the handler's one argument.
  constexpr CommandHandler Shows(LabelValue (*value)(int)) const {
    CommandHandler handler = *this;
    handler.Value = value;
    return handler;
  }
};

// The handler of a code; null for a code that runs and shows nothing.
const CommandHandler* FindHandler(CommandCode code);

}  // namespace builder
