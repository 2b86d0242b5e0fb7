// Starting the real terminal: one line at the top of a program's main puts the terminal
// console in place of the headless one,
//     ui::TerminalGuard terminal = ui::StartTerminal();
// and the guard's end gives the terminal back as it was found. A guard that is false means
// there is no terminal to use; StartTerminal has then said why on standard error, before the
// screen was touched. A program whose standard streams are a script's asks for the
// controlling terminal: when standard input or output is not a terminal, the screen and the
// keys go to /dev/tty, so that `choice=$(program)` and `program < list` work.
//
// To run a child program in the terminal, a TerminalLoan hands it over for the loan's life:
//     { ui::TerminalLoan loan(terminal); run the child (between GiveTo and TakeFromChild);
//       loan.WaitForKey("Press a key"); }
// and the next screen shown after it is sent whole.
#pragma once

#include <string_view>

namespace ui {
namespace terminal {
class TerminalConsole;
}

class TerminalGuard {
 public:
  TerminalGuard() = default;
  explicit TerminalGuard(terminal::TerminalConsole* console) : console_(console) {}
  TerminalGuard(TerminalGuard&& other) noexcept : console_(other.console_) {
    other.console_ = nullptr;
  }
  TerminalGuard& operator=(TerminalGuard&& other) noexcept;
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;
  ~TerminalGuard() { Release(); }

  explicit operator bool() const { return console_ != nullptr; }
  // Gives the terminal back now (a headless console takes its place).
  void Release();

 private:
  friend class TerminalLoan;
  terminal::TerminalConsole* console_ = nullptr;  // installed as the console; not owned
};

// The terminal lent to a child: the normal screen, the modes found at start (cooked, echo),
// the cursor shown and mouse reports off, with keys typed ahead left for the child. Its end
// takes the terminal back: the program's modes from their saved values, whatever the child
// left, and one full repaint at the next update. Does nothing on a guard without a terminal.
class TerminalLoan {
 public:
  explicit TerminalLoan(TerminalGuard& terminal);
  ~TerminalLoan();
  TerminalLoan(const TerminalLoan&) = delete;
  TerminalLoan& operator=(const TerminalLoan&) = delete;

  // Writes `prompt` (ASCII) where the child left the cursor and waits for one key, read in
  // the program's raw mode. Keys typed while the child ran that it did not read are dropped
  // first: the answer is a key pressed after the child's output was there to read. With
  // `idleMs`, no key for that long ends the wait too: false then.
  bool WaitForKey(std::string_view prompt, unsigned idleMs = 0);
  // True when a child can run as a job of its own: the terminal is the program's
  // controlling terminal and the program its foreground job.
  bool CanGiveJob() const;
  // Child `pid` has the terminal; with `ownGroup` (it leads a process group of its own) it
  // is made the terminal's foreground job, as a shell runs a job, and Ctrl-C, Ctrl-\ and
  // Ctrl-Z reach it alone. A signal that ends the program meanwhile is passed on to it (its
  // group) first, and the foreground taken back.
  void GiveTo(int pid, bool ownGroup);
  // The child has ended or stopped: the terminal's foreground is the program's again.
  void TakeFromChild();

 private:
  terminal::TerminalConsole* console_;
};

// Installs the terminal console and sets the video mode it found (3 colour, 7 monochrome,
// or the one ORLAN_VIDEO_MODE asks for). Should the terminal go away later (a hang-up, the
// end of its input), the program ends with `lostStatus` after giving it back. While what the
// screen shows does not fit the terminal, a notice stands in its place and keys are dropped;
// a program with nothing to lose gives `noticeEscStatus`, and Esc or Ctrl-C there end it with
// that status.
enum class TerminalStreams { Standard, Controlling };
TerminalGuard StartTerminal(TerminalStreams streams = TerminalStreams::Standard, int lostStatus = 1,
                            int noticeEscStatus = -1);

}  // namespace ui
