/*
 * Sorts console events into a key queue and the mouse state, from which the readers serve,
 * blocking only when they hold nothing to return. Keys and button reports wait in separate queues,
 * so their order relative to each other is not kept.
 */
#include "ui/input/Keyboard.h"

#include <deque>

#include "ui/console/Console.h"
#include "ui/input/Mouse.h"

namespace ui {
namespace {

std::deque<KeyWord>& PendingKeys() {
  static std::deque<KeyWord> keys;
  return keys;
}

void Take(const InputEvent& event) {
  if (event.Type == InputEvent::Kind::Key) {
    PendingKeys().push_back(event.Key);
  } else {
    TakeMouseEvent(event.Column, event.Row, event.Buttons);
  }
}

void TakeWaitingEvents() {
  while (auto event = TheConsole().PollEvent()) Take(*event);
}

}  // namespace

void WaitForInput() {
  Take(TheConsole().WaitEvent());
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
    // Reached only after a wait: with a key already pending, queued reports stay for a later
    // ReadKeyOrButton.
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
  // Events still at the console must come in first, or they would turn up after the flush.
  TakeWaitingEvents();
  PendingKeys().clear();
  while (PollButtonReport()) {
  }
}

}  // namespace ui
