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
    PendingKeys().push_back(event.Key);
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
  if (idle.Ms == 0) {
    Take(TheConsole().WaitEvent());
  } else if (auto event = TheConsole().WaitEventFor(idle.Ms)) {
    Take(*event);
  } else {
    PendingKeys().push_back(idle.Key);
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
  return !PendingKeys().empty();
}

bool KeyPending() {
  return !PendingKeys().empty();
}

KeyWord ReadKey() {
  while (PendingKeys().empty()) {
    WaitForInput();
    while (PollButtonReport()) {
    }
  }
  KeyWord key = PendingKeys().front();
  PendingKeys().pop_front();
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
    if (!PendingKeys().empty()) {
      KeyWord key = PendingKeys().front();
      PendingKeys().pop_front();
      return key;
    }
    if (auto button = PollButtonReport()) return *button;
    WaitForInput();
  }
}

void FlushInput() {
  TakeWaitingEvents();
  PendingKeys().clear();
  while (PollButtonReport()) {
  }
}

}  // namespace ui
