/*
 * Plays scripted input back in the order it was queued: the queue calls append to one deque, and
 * polling or waiting takes from its front. Time moves on in Pause alone.
 */
#include "ui/console/HeadlessConsole.h"

namespace ui {

void HeadlessConsole::QueueKey(KeyWord key) {
  InputEvent event;
  event.Key = key;
  events_.push_back(event);
}

void HeadlessConsole::QueueKeys(std::initializer_list<KeyWord> keys) {
  for (KeyWord key : keys) QueueKey(key);
}

void HeadlessConsole::QueueText(std::string_view cp437) {
  for (char ch : cp437) QueueKey(KeyForChar(static_cast<std::uint8_t>(ch)));
}

void HeadlessConsole::QueueMouse(int column, int row, std::uint8_t buttons) {
  InputEvent event;
  event.Type = InputEvent::Kind::Mouse;
  event.Column = column;
  event.Row = row;
  event.Buttons = buttons;
  events_.push_back(event);
}

void HeadlessConsole::QueueClick(int column, int row, std::uint8_t buttons) {
  QueueMouse(column, row, buttons);
  // Buttons 0 is the release: a click with ButtonLeft queues 1, then 0 at the same cell.
  QueueMouse(column, row, 0);
}

std::optional<InputEvent> HeadlessConsole::PollEvent() {
  if (events_.empty()) return std::nullopt;
  InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

InputEvent HeadlessConsole::WaitEvent() {
  // Counted before the throw, so a wait on an empty script still adds a present.
  ++presents_;
  if (events_.empty()) throw ScriptEnded();
  InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

void HeadlessConsole::Pause(unsigned ms) {
  ++presents_;
  pauses_.push_back(ms);
  clock_ += ms;
}

}  // namespace ui
