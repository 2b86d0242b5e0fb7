// The console of a real terminal, described by terminfo: raw input decoded into PC key words and
// mouse events, the screen sent when the program waits, a steady clock, and the terminal's
// size watched (a notice while something shown lies beyond it). It gives the terminal back
// as it was found when it ends, and lends it to a child program in between.
#pragma once

#include <termios.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "ui/console/Console.h"
#include "ui/terminal/KeyDecoder.h"
#include "ui/terminal/TerminalRenderer.h"
#include "ui/terminal/TerminalSettings.h"

namespace ui::terminal {

class TerminalConsole : public Console {
 public:
  // Takes over the terminal of standard input and output, or with `controlling` the
  // controlling terminal when either is not one; null, with `error` saying why, when there
  // is none it can use. A terminal lost later ends the program with `lostStatus`; Esc or
  // Ctrl-C at the size notice with `noticeEscStatus` (-1: they are dropped there too).
  static std::unique_ptr<TerminalConsole> Open(bool controlling, int lostStatus,
                                               int noticeEscStatus, std::string& error);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  std::optional<InputEvent> PollEvent() override;
  InputEvent WaitEvent() override;
  std::optional<InputEvent> WaitEventFor(unsigned ms) override;
  void Pause(unsigned ms) override;
  std::uint64_t NowMs() override;
  // A terminal has no tone generator, and its bell is no tone: a menu's clicks and the
  // explode noise would become a row of beeps. Tones stay silent.
  void Tone(unsigned) override {}
  void Silence() override {}
  bool MouseInstalled() override { return settings_.Mouse; }
  // The renderer forgets what the terminal shows; the next wait repaints it in full.
  bool RepaintsOnCtrlL() override { return true; }

  std::uint8_t VideoMode() const { return settings_.VideoMode; }

  // Hands the terminal to a child as a shell would have it: the normal screen, mouse
  // reports off, the cursor shown, the modes found at start. Keys typed ahead stay for the
  // child.
  void Lend();
  // While lent: `prompt` where the child left the cursor, then one key in our raw mode.
  // What was typed while the child ran and it did not read is dropped first, so the key is
  // one pressed after its output was there. False when `idleMs` (not 0) passed without one.
  bool WaitForKeyWhileLent(std::string_view prompt, unsigned idleMs);
  // Our modes again from the saved values (not from what the child left), the size read
  // again, and the renderer's copy unknown: the next update repaints everything once.
  void TakeBack();

 private:
  enum class ReadResult { Bytes, Timeout, Interrupted };

  TerminalConsole() = default;
  bool Start(bool controlling, std::string& error);
  void Present();
  bool OpenControllingTerminal(std::string_view notTerminal, std::string& error);
  void ArmReset();
  void Retake();
  void CatchUp();
  bool TooSmall() const;
  ReadResult ReadInput(int timeoutMs);
  std::optional<InputEvent> TakeDecoded(bool delayPassed);
  int EscDelayLeft() const;
  std::optional<InputEvent> WaitEventUntil(
      std::optional<std::chrono::steady_clock::time_point> deadline);
  [[noreturn]] void EndOnLostTerminal();
  [[noreturn]] void EndAtNotice();
  void GiveBack();
  void UseProgramModes();
  void ReadSize();

  bool described_ = false;  // the terminal's description is read (setupterm)
  termios programModes_{};
  int columns_ = 80, rows_ = 25;
  int inFd_ = 0;
  int outFd_ = 1;
  int lostStatus_ = 1;
  int noticeEscStatus_ = -1;
  TerminalSettings settings_;
  KeyDecoder decoder_;
  std::unique_ptr<TerminalRenderer> renderer_;
  std::FILE* ttyIn_ = nullptr;  // the controlling terminal, when a standard stream is not one
  std::FILE* ttyOut_ = nullptr;
  std::string resetBytes_;   // what gives the terminal back before a stop or a child
  std::string resumeBytes_;  // what takes the terminal again after a stop
  bool lent_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastByte_ = start_;
  bool givenBack_ = false;
};

}  // namespace ui::terminal
