// The key readers: keyboard keys, and keys together with mouse buttons, from the console's
// events. Keys that arrive while a program looks at the mouse are kept in order.
#pragma once

#include "ui/console/KeyWord.h"

namespace ui {

// Waits for a key; mouse events meanwhile only move the pointer (their buttons are dropped).
KeyWord ReadKey();
// True when a key is waiting, without reading it (and without waiting).
bool KeyWaiting();
// True when a key already taken in is waiting; takes in no further events, so that a caller
// can take them one at a time with WaitForInput.
bool KeyPending();
// Waits until a key is waiting and leaves it there, for the next reader to take.
void WaitUntilKeyWaiting();
// The same for a key or a button report, whichever comes first; both stay for their readers.
void WaitUntilKeyOrButtonWaiting();
// Waits for a key or, while mouse events are enabled, a button report (a Mouse* key word),
// whichever comes first. The pointer's cell at the report is MouseReportColumn/Row.
KeyWord ReadKeyOrButton();
// Waits until at least one more event has arrived and been taken in.
void WaitForInput();
// Drops every waiting key and button report (start-up, tests).
void FlushInput();

// While `ms` is not 0, a reader that has waited that long for input gives `key` as if it had
// been typed (a program's way back to a start after a time without a key). IdleKeysGiven
// counts those given, so that a caller can tell the idle key from the same key typed.
void SetIdleKey(unsigned ms, KeyWord key);
unsigned IdleMs();
KeyWord IdleKey();
unsigned IdleKeysGiven();

}  // namespace ui
