// The written and empty states: which commands of the command menu are enabled and which
// shortcuts are among its return keys.
#pragma once

namespace builder {

// Nothing unwritten: Write lib and ^W are out of reach.
void MarkWritten();
// The current menu holds a change: Write lib and ^W come back.
void MarkChanged();
// A fresh menu without items: the commands that need items, and their shortcuts, are off.
void MarkEmpty();
void MarkNotEmpty();
// After a fresh menu could not be made (empty state, no current menu): New and ^N stay in
// reach, so that the user can try again.
void MarkMenuMissing();
// True when written, or when the user agrees to abandon the changes.
bool ConfirmAbandon();

}  // namespace builder
