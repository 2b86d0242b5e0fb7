// Whether the programs of a pane have taken the input sent to them, from what the kernel tells
// of them (bytes read, run state, the terminal's unread input). The screen alone cannot tell a
// slow program that has not read its keys yet from one that read them and changed nothing.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct ProcessReads {
  int Pid = 0;
  long long Bytes = 0;  // read by the process so far, from any file
  char State = '?';     // as /proc shows it: R running, S sleeping, ...
};

// The process `pid` and all its descendants.
std::vector<ProcessReads> ReadsBelow(int pid);

// True when a process of `before` has read more since, or has ended.
bool ReadSince(const std::vector<ProcessReads>& before, const std::vector<ProcessReads>& now);

// True when none of the processes is running, runnable or in an uninterruptible wait.
bool AllWaiting(const std::vector<ProcessReads>& processes);

// True when the terminal at `ttyPath` holds no input its program has not read yet (a terminal
// that is gone holds none).
bool NoUnreadInput(const std::string& ttyPath);

}  // namespace e2e
