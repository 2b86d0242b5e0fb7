// A console without a terminal, for tests: scripted keys and mouse events, a virtual clock
// that pauses advance (nothing sleeps), and a record of tones, pauses and presents.
// Waiting past the last scripted event throws ScriptEnded, so a test fails at once.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "ui/console/Console.h"

namespace ui {

class ScriptEnded : public std::runtime_error {
 public:
  ScriptEnded() : std::runtime_error("the test read past its last scripted key") {}
};

class HeadlessConsole : public Console {
 public:
  struct ToneEvent {
    std::uint64_t AtMs;
    unsigned Hz;  // 0 = silence
  };

  explicit HeadlessConsole(bool mouse = false) : mouse_(mouse) {}

  void QueueKey(KeyWord key);
  void QueueKeys(std::initializer_list<KeyWord> keys);
  // Each character as the key word a PC keyboard gives for it.
  void QueueText(std::string_view cp437);
  void QueueMouse(int column, int row, std::uint8_t buttons);
  // A press and release of `buttons` at a cell.
  void QueueClick(int column, int row, std::uint8_t buttons);
  std::size_t EventsLeft() const { return events_.size(); }

  const std::vector<ToneEvent>& Tones() const { return tones_; }
  const std::vector<unsigned>& Pauses() const { return pauses_; }
  int Presents() const { return presents_; }

  std::optional<InputEvent> PollEvent() override;
  InputEvent WaitEvent() override;
  void Pause(unsigned ms) override;
  std::uint64_t NowMs() override { return clock_; }
  void Tone(unsigned hz) override { tones_.push_back({clock_, hz}); }
  void Silence() override { tones_.push_back({clock_, 0}); }
  bool MouseInstalled() override { return mouse_; }

 private:
  bool mouse_;
  std::deque<InputEvent> events_;
  std::uint64_t clock_ = 0;
  std::vector<ToneEvent> tones_;
  std::vector<unsigned> pauses_;
  int presents_ = 0;
};

}  // namespace ui
