// Undo and redo of the changes to the current menu. The dispatcher brackets every command
// with BeginChange and EndChange, and the command table's row says what the command may
// change; a command that marked the menu changed, or left its record, its empty state or its
// DOS command file otherwise than it found them, is kept as one change.
#pragma once

#include <cstddef>

#include "builder/shell/ChangeHistory.h"
#include "builder/shell/CommandTable.h"

namespace builder {

// Before the command of `row` runs (after its guard), and after it.
void BeginChange(const CommandRow& row);
void EndChange(const CommandRow& row);

// Takes the newest change back, or makes the change undone last again: the current menu, the
// places in it, the written and empty states, the defaults the change set and the DOS command
// file it wrote come back as they were on that side, both menus hidden and shown around it.
// The text says what was done, or why nothing was.
ChangeName UndoChange();
ChangeName RedoChange();
// The same, the text on the prompt row until the next key.
void UndoAndSay();
void RedoAndSay();

// Drops every change and gives back all the memory the history holds.
void ForgetChanges();

std::size_t ChangesToUndo();
std::size_t ChangesToRedo();

}  // namespace builder
