#include "ui/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "ui/terminal/WriteAll.h"

namespace ui::terminal {
namespace {

// Every signal whose default action ends the process (and that can be caught), the
// real-time ones included: each gives the terminal back first.
constexpr int FixedEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                                      SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                                      SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                                      SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
constexpr std::size_t MaxEndingSignals = std::size(FixedEndingSignals) + 64;

struct EndingSignalList {
  std::array<int, MaxEndingSignals> Numbers{};
  std::size_t Count = 0;
};

EndingSignalList ListEndingSignals() {
  EndingSignalList list;
  for (int signal : FixedEndingSignals) list.Numbers[list.Count++] = signal;
  // SIGRTMIN and SIGRTMAX are not compile-time constants in the C library, so the list is built at
  // run time and bounded by the array's size.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX && list.Count < MaxEndingSignals; ++signal) {
    list.Numbers[list.Count++] = signal;
  }
  return list;
}

struct SavedState {
  bool armed = false;
  bool haveModes = false;
  int modesFd = -1;
  int outputFd = -1;
  termios modes{};
  // Two, so that new bytes are prepared in the one the handlers do not read.
  char reset[2][512]{};
  std::size_t resetLength[2]{};
  volatile std::sig_atomic_t resetInUse = -1;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t resumed = 0;
  volatile std::sig_atomic_t passTo = 0;  // kill()'s target: a negative number is a group
  volatile std::sig_atomic_t child = 0;   // the process passed to, to reap it
  volatile std::sig_atomic_t foregroundGiven = 0;
  // A byte goes in whenever a flag is set, so that a wait for input wakes for it.
  int wakeRead = -1;
  int wakeWrite = -1;
  EndingSignalList ending;
  struct sigaction previousEnding[MaxEndingSignals] {};
  struct sigaction previousStop {
  }, previousContinue{}, previousResize{};
};

SavedState saved;

// Only async-signal-safe calls from here on: the handlers use it.
void GiveBackForSignal() {
  // Read once, so that the bytes and their length come from the same buffer.
  const int inUse = saved.resetInUse;
  if (inUse >= 0) WriteAll(saved.outputFd, {saved.reset[inUse], saved.resetLength[inUse]});
  if (saved.haveModes) tcsetattr(saved.modesFd, TCSAFLUSH, &saved.modes);
}

// SIGTTOU held: taking the foreground back is asked from the background.
bool SetForeground(pid_t group) {
  sigset_t hold, previous;
  sigemptyset(&hold);
  sigaddset(&hold, SIGTTOU);
  sigprocmask(SIG_BLOCK, &hold, &previous);
  const bool set = tcsetpgrp(saved.modesFd, group) == 0;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return set;
}

// Acts only if GiveToChild really moved the foreground, so OnEnding can call it whether or not a
// child is running.
void TakeForeground() {
  if (saved.foregroundGiven == 0) return;
  saved.foregroundGiven = 0;
  SetForeground(getpgrp());
}

void Wake() {
  if (saved.wakeWrite < 0) return;
  // A full pipe already wakes the reader; the byte is not needed then.
  ssize_t ignored = write(saved.wakeWrite, "!", 1);
  (void)ignored;
}

// No flags are set, SA_RESTART included: a blocking call cut short by one of these handlers may
// fail with EINTR, which WriteAll answers by trying again.
void SetHandler(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, previous);
}

// A job that ignores the signal passed on (or takes too long over it) would outlive the
// program and write over the shell's screen: after a grace time it is killed. The child is
// reaped as it ends, so that a group left empty is seen as gone.
constexpr int GraceMs = 1000;
constexpr int GraceStepMs = 10;

void EndPassedTo(int signal) {
  const pid_t target = saved.passTo;
  if (target == 0) return;
  kill(target, signal);
  for (int waited = 0; waited < GraceMs; waited += GraceStepMs) {
    int status = 0;
    waitpid(saved.child, &status, WNOHANG);
    if (kill(target, 0) != 0 && errno == ESRCH) return;
    poll(nullptr, 0, GraceStepMs);
  }
  kill(target, SIGKILL);
}

void OnEnding(int signal) {
  int error = errno;
  EndPassedTo(signal);
  TakeForeground();
  GiveBackForSignal();
  // Blocked while this handler runs, the signal raised again ends the program on return.
  SetHandler(signal, SIG_DFL, nullptr);
  raise(signal);
  errno = error;
}

// SIGTSTP is blocked while its own handler runs, so it must have its default action back and be
// unblocked before raise can stop the program here. The stop happens inside raise, and the lines
// after it run only once the program is continued.
void OnStop(int) {
  int error = errno;
  GiveBackForSignal();
  SetHandler(SIGTSTP, SIG_DFL, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Here the program runs again.
  SetHandler(SIGTSTP, OnStop, nullptr);
  saved.resumed = 1;
  Wake();
  errno = error;
}

// Covers a continue after SIGSTOP too, which cannot be caught and so never passes through OnStop.
// After a SIGTSTP both handlers set the same flag.
void OnContinue(int) {
  int error = errno;
  saved.resumed = 1;
  Wake();
  errno = error;
}
void OnResize(int) {
  int error = errno;
  saved.resized = 1;
  Wake();
  errno = error;
}

void CloseWakePipe() {
  for (int* fd : {&saved.wakeRead, &saved.wakeWrite}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

bool WasIgnored(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

}  // namespace

// The whole earlier mask is saved, so holds can be nested: the inner destructor puts back a mask
// in which SIGTSTP is still blocked, and a waiting stop arrives only when the outer one ends.
StopHold::StopHold() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, &previous_);
}

StopHold::~StopHold() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

// The modes, descriptors, flags and pipe are set before the first handler is installed, since a
// signal may arrive right after that.
void ArmSignals(int modesFd, int outputFd) {
  saved.modesFd = modesFd;
  saved.outputFd = outputFd;
  saved.haveModes = tcgetattr(modesFd, &saved.modes) == 0;
  saved.resetInUse = -1;
  saved.resized = 0;
  saved.resumed = 0;
  CloseWakePipe();
  int wake[2];
  // Non-blocking, so that a handler never hangs on a full pipe and ClearSignalWake stops at an
  // empty one; close-on-exec, so that a child program does not inherit it. If the pipe cannot be
  // made, the flags still work but wake nobody.
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
    saved.wakeRead = wake[0];
    saved.wakeWrite = wake[1];
  }
  saved.ending = ListEndingSignals();
  for (std::size_t i = 0; i < saved.ending.Count; ++i) {
    const int signal = saved.ending.Numbers[i];
    // The earlier action is kept even for an ignored signal, because DisarmSignals puts all of
    // them back by index.
    sigaction(signal, nullptr, &saved.previousEnding[i]);
    if (saved.previousEnding[i].sa_handler != SIG_IGN) SetHandler(signal, OnEnding, nullptr);
  }
  sigaction(SIGTSTP, nullptr, &saved.previousStop);
  if (!WasIgnored(SIGTSTP)) SetHandler(SIGTSTP, OnStop, nullptr);
  SetHandler(SIGCONT, OnContinue, &saved.previousContinue);
  SetHandler(SIGWINCH, OnResize, &saved.previousResize);
  saved.armed = true;
}

void SetResetBytes(std::string_view bytes) {
  // From -1 the first call fills buffer 0, the next 1, then 0 again. The fence keeps the compiler
  // from moving the copy past the switch of index, so a handler sees either the old bytes or the
  // complete new ones. At most 512 bytes are kept.
  const int next = saved.resetInUse == 0 ? 1 : 0;
  std::size_t length = std::min(bytes.size(), sizeof saved.reset[next]);
  if (length > 0) std::memcpy(saved.reset[next], bytes.data(), length);
  saved.resetLength[next] = length;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  saved.resetInUse = next;
}

void RestoreSavedModes(bool dropInput) {
  if (saved.armed && saved.haveModes) {
    tcsetattr(saved.modesFd, dropInput ? TCSAFLUSH : TCSADRAIN, &saved.modes);
  }
}

// The handlers go before the pipe is closed, so that none of them writes to a closed descriptor. A
// second call does nothing.
void DisarmSignals() {
  if (!saved.armed) return;
  for (std::size_t i = 0; i < saved.ending.Count; ++i) {
    sigaction(saved.ending.Numbers[i], &saved.previousEnding[i], nullptr);
  }
  sigaction(SIGTSTP, &saved.previousStop, nullptr);
  sigaction(SIGCONT, &saved.previousContinue, nullptr);
  sigaction(SIGWINCH, &saved.previousResize, nullptr);
  CloseWakePipe();
  saved.passTo = 0;
  saved.armed = false;
}

bool HoldsForeground() {
  return saved.armed && saved.haveModes && tcgetpgrp(saved.modesFd) == getpgrp();
}

void GiveToChild(int pid, bool ownGroup) {
  saved.child = pid;
  saved.passTo = ownGroup ? -pid : pid;
  if (ownGroup && SetForeground(pid)) saved.foregroundGiven = 1;
}

void TakeFromChild() {
  saved.passTo = 0;
  TakeForeground();
}

int SignalWakeFd() {
  return saved.wakeRead;
}

// Reads until the pipe is empty. A signal that comes after this leaves a new byte, so the next
// wait still wakes even if its flag has already been taken.
void ClearSignalWake() {
  char bytes[64];
  while (saved.wakeRead >= 0 && read(saved.wakeRead, bytes, sizeof bytes) > 0) {
  }
}

// Several resizes before a call count as one. The flag is cleared before the caller acts, so a
// resize during that work is reported next time.
bool TakeResize() {
  if (saved.resized == 0) return false;
  saved.resized = 0;
  return true;
}

bool TakeResume() {
  if (saved.resumed == 0) return false;
  saved.resumed = 0;
  return true;
}

}  // namespace ui::terminal
