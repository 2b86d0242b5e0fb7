/*
 * Turns console events into keys and button reports for the readers. Waiting and polling pass each
 * event through Take, which queues keys and hands mouse events to the mouse state; the readers
 * then serve themselves from those queues. A reader that finds nothing waits for more input and
 * looks again.
 */
#include "ui/input/Keyboard.h"

#include "ui/console/Console.h"
#include "ui/input/InputRecords.h"
#include "ui/input/Mouse.h"

namespace ui {
namespace {

FifoQueue<KeyWord>& PendingKeys() {
  return TheInputRecords().Keys;
}

void Take(const InputEvent& event) {
  if (event.Type == InputEvent::Kind::Key) {
    PendingKeys().Push(event.Key);
  } else {
    TakeMouseEvent(event.Column, event.Row, event.Buttons);
  }
}

IdleSetting& Idle() {
  return TheInputRecords().Idle;
}

void TakeWaitingEvents() {
  while (auto event = TheConsole().PollEvent()) Take(*event);
}

}  // namespace

void WaitForInput() {
  IdleSetting& idle = Idle();
  // The full time is passed on every call, so an event, even a mouse movement, starts the idle
  // wait afresh.
  if (idle.Ms == 0) {
    Take(TheConsole().WaitEvent());
  } else if (auto event = TheConsole().WaitEventFor(idle.Ms)) {
    Take(*event);
  } else {
    PendingKeys().Push(idle.Key);
    ++idle.Given;
  }
}

void SetIdleKey(unsigned ms, KeyWord key) {
  Idle().Ms = ms;
  Idle().Key = key;
}

unsigned IdleMs() {
  return Idle().Ms;
}

KeyWord IdleKey() {
  return Idle().Key;
}

unsigned IdleKeysGiven() {
  return Idle().Given;
}

bool KeyWaiting() {
  TakeWaitingEvents();
  return !PendingKeys().Empty();
}

bool KeyPending() {
  return !PendingKeys().Empty();
}

KeyWord ReadKey() {
  while (PendingKeys().Empty()) {
    WaitForInput();
    while (PollButtonReport()) {
    }
  }
  KeyWord key = PendingKeys().Front();
  PendingKeys().Pop();
  return key;
}

void WaitUntilKeyWaiting() {
  while (!KeyWaiting()) WaitForInput();
}

void WaitUntilKeyOrButtonWaiting() {
  while (!KeyWaiting() && !ButtonReportWaiting()) WaitForInput();
}

KeyWord ReadKeyOrButton() {
  for (;;) {
    // Keys go first, even when a button report was queued earlier.
    if (!PendingKeys().Empty()) {
      KeyWord key = PendingKeys().Front();
      PendingKeys().Pop();
      return key;
    }
    if (auto button = PollButtonReport()) return *button;
    WaitForInput();
  }
}

void FlushInput() {
  // The console's waiting events are taken in first, or they would turn up after the clearing.
  TakeWaitingEvents();
  PendingKeys().Clear();
  while (PollButtonReport()) {
  }
}

}  // namespace ui
