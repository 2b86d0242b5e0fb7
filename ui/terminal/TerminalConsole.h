// The console of a real terminal, through ncursesw: raw input decoded into PC key words and
// mouse events, the screen sent when the program waits, a steady clock, and the terminal's
// size watched (a notice while it is smaller than the screen). It gives the terminal back
// as it was found when it ends.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "ui/console/Console.h"
#include "ui/terminal/KeyDecoder.h"
#include "ui/terminal/TerminalRenderer.h"
#include "ui/terminal/TerminalSettings.h"

struct screen;

namespace ui::terminal {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal of standard input and output; null, with `error` saying why,
  // when there is none it can use.
  static std::unique_ptr<TerminalConsole> Open(std::string& error);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  std::optional<InputEvent> PollEvent() override;
  InputEvent WaitEvent() override;
  void Pause(unsigned ms) override;
  std::uint64_t NowMs() override;
  // A terminal has no tone generator, and its bell is no tone: a menu's clicks and the
  // explode noise would become a row of beeps. Tones stay silent.
  void Tone(unsigned) override {}
  void Silence() override {}
  bool MouseInstalled() override { return settings_.Mouse; }

  std::uint8_t VideoMode() const { return settings_.VideoMode; }

 private:
  enum class ReadResult { Bytes, Timeout, Interrupted };

  TerminalConsole() = default;
  bool Start(std::string& error);
  void Present();
  void ArmReset();
  void CatchUp();
  bool TooSmall() const;
  ReadResult ReadInput(int timeoutMs);
  std::optional<InputEvent> TakeDecoded(bool delayPassed);
  int EscDelayLeft() const;
  [[noreturn]] void EndOnLostTerminal();
  void GiveBack();

  screen* screen_ = nullptr;
  int inFd_ = 0;
  int outFd_ = 1;
  TerminalSettings settings_;
  KeyDecoder decoder_;
  std::unique_ptr<TerminalRenderer> renderer_;
  std::string resumeBytes_;  // what takes the terminal again after a stop
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastByte_ = start_;
  bool givenBack_ = false;
};

}  // namespace ui::terminal
