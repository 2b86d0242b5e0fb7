// Starting the real terminal: one line at the top of a program's main puts the terminal
// console in place of the headless one,
//     ui::TerminalGuard terminal = ui::StartTerminal();
// and the guard's end gives the terminal back as it was found. A guard that is false means
// there is no terminal to use; StartTerminal has then said why on standard error.
#pragma once

namespace ui {

class TerminalGuard {
 public:
  TerminalGuard() = default;
  explicit TerminalGuard(bool active) : active_(active) {}
  TerminalGuard(TerminalGuard&& other) noexcept : active_(other.active_) { other.active_ = false; }
  TerminalGuard& operator=(TerminalGuard&& other) noexcept;
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;
  ~TerminalGuard() { Release(); }

  explicit operator bool() const { return active_; }
  // Gives the terminal back now (a headless console takes its place).
  void Release();

 private:
  bool active_ = false;
};

// Installs the terminal console and sets the video mode it found (3 colour, 7 monochrome,
// or the one ORLAN_VIDEO_MODE asks for).
TerminalGuard StartTerminal();

}  // namespace ui
