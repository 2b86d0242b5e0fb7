// Giving the terminal back when the program is ended by a signal, crashes or is stopped, and
// noticing resizes. The handlers use only what was prepared at start (the terminal modes as
// found and the bytes that undo the program's own modes) and async-signal-safe calls; a
// resize or a continue after a stop only sets a flag for the program to act on, and wakes
// its wait for input.
#pragma once

#include <csignal>
#include <string_view>

namespace ui::terminal {

// While one lives, a stop (SIGTSTP) waits: an update cut off by one would have its rest
// written over the shell's screen once the program runs again.
class StopHold {
 public:
  StopHold();
  ~StopHold();
  StopHold(const StopHold&) = delete;
  StopHold& operator=(const StopHold&) = delete;

 private:
  sigset_t previous_{};
};

// Remembers the modes of the terminal at `modesFd` as found and installs the handlers;
// `outputFd` is where the reset bytes go. Call before anything changes the terminal.
// Signals ignored at start (nohup) stay ignored.
void ArmSignals(int modesFd, int outputFd);
// The bytes that turn off what the program turned on: mouse modes (in reverse order),
// attributes, the hidden cursor, the keypad mode and the alternate screen. May be called
// again while armed (a resize moves the bottom row): a signal meanwhile sends the old bytes.
void SetResetBytes(std::string_view bytes);
// Puts back the terminal modes found at start (while armed); input not read yet is dropped
// unless `dropInput` is false (typeahead for a child).
void RestoreSavedModes(bool dropInput = true);
// True when the terminal is the program's controlling terminal and the program its
// foreground job, so that a child can be made a job of its own.
bool HoldsForeground();
// Child `pid` has the terminal; with `ownGroup` it leads a process group of its own, which
// becomes the terminal's foreground job. An ending signal meanwhile is sent on to it (its
// group), then SIGKILL once a second has passed with it still there, and the foreground taken
// back before the program ends, so that the child does not go on writing over the shell's
// screen.
void GiveToChild(int pid, bool ownGroup);
// The child has ended or stopped: the foreground is the program's again, nothing sent on.
void TakeFromChild();
// The handlers found at start again (normal end).
void DisarmSignals();

// Readable once a resize or a continue has come, so that a wait for input that polls it
// cannot sleep through one that came just before the wait began; -1 when there is none.
int SignalWakeFd();
// Empties it; call before the flags below are taken.
void ClearSignalWake();

// True once after each SIGWINCH.
bool TakeResize();
// True once after the program was continued after a stop.
bool TakeResume();

}  // namespace ui::terminal
