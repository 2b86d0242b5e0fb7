// The seam between the programs and the machine: input events, time, sound and the moment
// the screen is shown. The terminal backend and the headless test console implement it;
// nothing above ui/ sees which one runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/console/KeyWord.h"

namespace ui {

inline constexpr std::uint8_t ButtonLeft = 1;
inline constexpr std::uint8_t ButtonRight = 2;
inline constexpr std::uint8_t ButtonCentre = 4;

struct InputEvent {
  enum class Kind { Key, Mouse };
  Kind Type = Kind::Key;
  KeyWord Key = 0;
  // Mouse: the pointer's cell on the terminal (1-based) and the buttons now held.
  int Column = 0;
  int Row = 0;
  std::uint8_t Buttons = 0;
};

class Console {
 public:
  virtual ~Console() = default;

  // The next event if one is already there; never waits.
  virtual std::optional<InputEvent> PollEvent() = 0;
  // Shows the screen, then waits for the next event.
  virtual InputEvent WaitEvent() = 0;
  // Shows the screen, then waits at most `ms` milliseconds for the next event; none when
  // the time passed first. This one looks once and lets the whole time pass, which is what a
  // virtual clock wants; a console that can wait for input and time at once does both.
  virtual std::optional<InputEvent> WaitEventFor(unsigned ms);
  // Shows the screen, then lets `ms` milliseconds pass.
  virtual void Pause(unsigned ms) = 0;
  virtual std::uint64_t NowMs() = 0;
  virtual void Tone(unsigned hz) = 0;
  virtual void Silence() = 0;
  virtual bool MouseInstalled() = 0;
  // True when Ctrl-L repaints the whole screen: a terminal's, which output from elsewhere can
  // spoil. The key is then the console's, never the program's.
  virtual bool RepaintsOnCtrlL() { return false; }
};

// The console in use. Starts as the program's start console, so that library code never runs
// without one.
Console& TheConsole();
// The start console: a headless one on the host (StartConsole.cpp); the machine itself in the
// DOS runtime, which links its own in place of that file.
std::unique_ptr<Console> MakeStartConsole();
// Only the console changes: the rooms above forget the old one through SwitchConsole or
// ResetUiState (ui/UiState.h).
void InstallConsole(std::unique_ptr<Console> console);

}  // namespace ui
