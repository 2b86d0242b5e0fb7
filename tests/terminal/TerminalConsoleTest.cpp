// The terminal console on a pseudo-terminal, in a child process: what it sends when it is
// ended by a signal, stopped and continued, sent a burst of keys, how long it pauses, and the
// last screen shown after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "ui/console/Console.h"
#include "ui/console/Timing.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/LastScreen.h"
#include "ui/terminal/StartTerminal.h"

namespace {

// xterm-256color's strings for what the console turns on and must turn off again.
constexpr std::string_view MouseOff = "\x1b[?1006l\x1b[?1003l";
constexpr std::string_view CursorShown = "\x1b[?25h";
constexpr std::string_view CursorHidden = "\x1b[?25l";
constexpr std::string_view KeypadOff = "\x1b[?1l";
constexpr std::string_view KeypadOn = "\x1b[?1h\x1b=";
constexpr std::string_view AlternateOff = "\x1b[?1049l";

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag;
}

// A child running `body` on the slave side of a fresh 80 x 25 pseudo-terminal; the test
// reads what it sends on the master side and keeps a slave open to look at the modes.
// With `jobControl` the body runs in a foreground job under a session leader, as under a
// shell, so that a stop is not discarded: the pid is then the job's, and the test cannot
// wait for it.
class PtyChild {
 public:
  explicit PtyChild(const std::function<void()>& body, bool jobControl = false) {
    winsize size{25, 80, 0, 0};
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
    tcgetattr(slave, &modes_);
    int job[2];
    if (pipe(job) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(master);
      close(job[0]);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      for (int fd : {0, 1, 2}) dup2(slave, fd);
      if (slave > 2) close(slave);
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      if (jobControl) RunAsJob(job[1]);
      body();
      _exit(0);
    }
    close(job[1]);
    if (jobControl) {
      pid_t jobPid = -1;
      if (read(job[0], &jobPid, sizeof jobPid) == sizeof jobPid) {
        leader_ = pid_;
        pid_ = jobPid;
      }
    }
    close(job[0]);
    master_ = master;
    slave_ = slave;
  }
  ~PtyChild() {
    if (leader_ > 0) {
      kill(pid_, SIGKILL);
      kill(leader_, SIGKILL);
      waitpid(leader_, nullptr, 0);
    } else if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {master_, slave_}) {
      if (fd >= 0) close(fd);
    }
  }

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  // The state letter of the process (R, S, T for stopped...).
  char State() const {
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid_) + "/stat").c_str(), "r");
    if (stat == nullptr) return '?';
    char state = '?';
    if (std::fscanf(stat, "%*d %*s %c", &state) != 1) state = '?';
    std::fclose(stat);
    return state;
  }
  bool WaitForState(char wanted) const {
    for (int i = 0; i < 500; ++i) {
      if (State() == wanted) return true;
      usleep(10000);
    }
    return false;
  }
  pid_t Pid() const { return pid_; }
  const termios& ModesAtStart() const { return modes_; }
  termios ModesNow() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }

  // What arrives until nothing more has come for `quiet`.
  std::string ReadUntilQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(150)) {
    std::string bytes;
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0) return bytes;
      char buffer[4096];
      ssize_t length = read(master_, buffer, sizeof buffer);
      if (length <= 0) return bytes;
      bytes.append(buffer, static_cast<std::size_t>(length));
    }
  }
  // What arrives within `span`, for a child that may never be quiet.
  std::string ReadFor(std::chrono::milliseconds span) {
    std::string bytes;
    auto end = std::chrono::steady_clock::now() + span;
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd ready{master_, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        return bytes;
      }
      char buffer[4096];
      ssize_t length = read(master_, buffer, sizeof buffer);
      if (length <= 0) return bytes;
      bytes.append(buffer, static_cast<std::size_t>(length));
    }
  }
  // Reads until `text` has come (or five seconds have passed without it).
  bool ReadUntil(std::string_view text, std::string& bytes) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (bytes.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      bytes += ReadUntilQuiet(std::chrono::milliseconds(50));
    }
    return true;
  }
  // A new window size, as a terminal window resized by its user: the child is told by SIGWINCH.
  void Resize(int rows, int columns) const {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // The terminal's window closed: the child's reads end with an error from now on.
  void HangUp() {
    close(master_);
    master_ = -1;
  }
  void Send(std::string_view bytes) const {
    ssize_t written = write(master_, bytes.data(), bytes.size());
    EXPECT_EQ(written, static_cast<ssize_t>(bytes.size()));
  }
  // True once the child has ended, with its wait status; never waits.
  bool Ended(int& status) {
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    ended_ = true;
    return true;
  }
  // The child's wait status once it has ended.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    return status;
  }

 private:
  // In the session leader: the body goes on in a child made the foreground job, whose pid
  // goes to the test; the leader stays until the job ends.
  static void RunAsJob(int report) {
    int go[2];
    if (pipe(go) != 0) _exit(4);
    pid_t job = fork();
    if (job == 0) {
      close(go[1]);
      char byte = 0;
      if (read(go[0], &byte, 1) != 1) _exit(4);
      close(go[0]);
      close(report);
      return;
    }
    setpgid(job, job);
    tcsetpgrp(0, job);
    ssize_t sent = write(report, &job, sizeof job);
    (void)sent;
    sent = write(go[1], "!", 1);
    for (;;) {
      int status = 0;
      if (waitpid(job, &status, 0) == job) _exit(0);
    }
  }

  pid_t leader_ = -1;
  pid_t pid_ = -1;
  int master_ = -1;
  int slave_ = -1;
  termios modes_{};
  bool ended_ = false;
};

// A screen with the cursor hidden, and events taken until the end.
void ShowAndWait() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(3);
  ui::ClearScreen(0x17);
  ui::WriteAt("READY", 1, 1, 0x1F);
  ui::HideCursor();
  for (;;) ui::TheConsole().WaitEvent();
}

// Past the first screen: the mouse modes are on and the screen has gone out.
std::string StartUp(PtyChild& child) {
  std::string bytes;
  EXPECT_TRUE(child.ReadUntil("READY", bytes)) << bytes;
  bytes += child.ReadUntilQuiet();
  return bytes;
}

std::string SignalName(int signal) {
  const char* name = sigabbrev_np(signal);
  return name != nullptr ? name : "RT" + std::to_string(signal - SIGRTMIN);
}

TEST(TerminalConsole, EveryEndingSignalGivesTheTerminalBackAndStillEnds) {
  std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP,  SIGABRT,
                              SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2,  SIGPIPE,
                              SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ,  SIGVTALRM,
                              SIGPROF, SIGIO,   SIGPWR,    SIGSYS,  SIGRTMIN, SIGRTMAX};
  for (int signal : signals) {
    SCOPED_TRACE(SignalName(signal));
    PtyChild child(ShowAndWait);
    ASSERT_TRUE(child.Started());
    std::string start = StartUp(child);
    ASSERT_NE(start.find("\x1b[?1003h"), std::string::npos);
    EXPECT_FALSE(SameModes(child.ModesNow(), child.ModesAtStart()));
    ASSERT_EQ(kill(child.Pid(), signal), 0);
    int status = child.Wait();
    std::string end = child.ReadUntilQuiet();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    for (std::string_view reset : {MouseOff, CursorShown, KeypadOff, AlternateOff}) {
      EXPECT_NE(end.find(reset), std::string::npos) << testing::PrintToString(std::string(reset));
    }
    EXPECT_TRUE(SameModes(child.ModesNow(), child.ModesAtStart()));
  }
}

// An ending signal gives the terminal back as a normal end does: with an alternate screen,
// the cursor on the bottom row (of the terminal's size at the time) before leaving it; a
// terminal without one (vt100) would keep what the program drew, with the shell's prompt
// over it, and is cleared. The description's delays (vt100's "$<5>") are no text to show.
TEST(TerminalConsole, AnEndingSignalLeavesTheBottomRowOrAClearedScreen) {
  struct Case {
    const char* term;
    int rows;
    const char* end;
  } cases[] = {{"xterm-256color", 25, "\x1b[25;1H\x1b[?1049l"},
               {"xterm-256color", 30, "\x1b[30;1H\x1b[?1049l"},
               {"vt100", 25, "\x1b[H\x1b[J"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + std::to_string(c.rows));
    PtyChild child([&c] {
      setenv("TERM", c.term, 1);
      ShowAndWait();
    });
    ASSERT_TRUE(child.Started());
    StartUp(child);
    if (c.rows != 25) {
      child.Resize(c.rows, 80);
      std::string repainted;
      ASSERT_TRUE(child.ReadUntil("READY", repainted)) << repainted;
      child.ReadUntilQuiet();
    }
    ASSERT_EQ(kill(child.Pid(), SIGTERM), 0);
    child.Wait();
    std::string end = child.ReadUntilQuiet();
    EXPECT_NE(end.find(c.end), std::string::npos) << testing::PrintToString(end);
    EXPECT_EQ(end.find("$<"), std::string::npos) << testing::PrintToString(end);
  }
}

// A terminal that cannot place its cursor cannot keep the screen: each change would land
// wherever the last one ended. The program says so and ends instead of drawing garbage.
TEST(TerminalConsole, ATerminalThatCannotMoveItsCursorIsRefused) {
  PtyChild child([] {
    setenv("TERM", "dumb", 1);
    ShowAndWait();
  });
  ASSERT_TRUE(child.Started());
  std::string said;
  int status = 0;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!child.Ended(status)) {
    ASSERT_LT(std::chrono::steady_clock::now(), end) << "still running: " << said;
    said += child.ReadUntilQuiet(std::chrono::milliseconds(20));
  }
  said += child.ReadUntilQuiet();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_NE(said.find("cannot move the cursor"), std::string::npos) << testing::PrintToString(said);
  EXPECT_EQ(said.find("READY"), std::string::npos);
  EXPECT_TRUE(SameModes(child.ModesNow(), child.ModesAtStart()));
}

// The last screen shown again after the terminal is given back, with a mark in the last two
// cells of its bottom row.
void ShowLastScreenWithMarks() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(3);
  ui::ClearScreen(0x07);
  ui::WriteAt("YZ", ui::ScreenHeight(), ui::ScreenWidth() - 1, 0x07);
  terminal.Release();
  ui::ShowLastScreen();
  _exit(0);
}

// On a terminal that wraps at once at the last column, writing the bottom-right cell would
// scroll the last screen up by a row: that cell is left blank there, as the console does.
TEST(TerminalConsole, TheLastScreenNeverScrollsTheTerminal) {
  for (const char* type : {"ansi", "xterm-256color"}) {
    SCOPED_TRACE(type);
    PtyChild child([type] {
      setenv("TERM", type, 1);
      ShowLastScreenWithMarks();
    });
    ASSERT_TRUE(child.Started());
    int status = child.Wait();
    std::string bytes = child.ReadUntilQuiet();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string last = bytes.substr(bytes.rfind("\x1b[H\x1b[2J"));
    EXPECT_NE(last.find('Y'), std::string::npos) << testing::PrintToString(last);
    EXPECT_EQ(last.find('Z') != std::string::npos, std::string_view(type) != "ansi")
        << testing::PrintToString(last);
  }
}

TEST(TerminalConsole, AContinueAfterAStopTakesTheTerminalAndHidesTheCursorAgain) {
  PtyChild child(ShowAndWait, true);
  ASSERT_TRUE(child.Started());
  StartUp(child);
  ASSERT_EQ(kill(child.Pid(), SIGTSTP), 0);
  ASSERT_TRUE(child.WaitForState('T'));
  std::string stopped = child.ReadUntilQuiet();
  EXPECT_NE(stopped.find(CursorShown), std::string::npos);
  EXPECT_NE(stopped.find(AlternateOff), std::string::npos);
  EXPECT_TRUE(SameModes(child.ModesNow(), child.ModesAtStart()));

  ASSERT_EQ(kill(child.Pid(), SIGCONT), 0);
  std::string resumed;
  ASSERT_TRUE(child.ReadUntil("READY", resumed)) << resumed;
  resumed += child.ReadUntilQuiet();
  EXPECT_NE(resumed.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(resumed.find("\x1b[?1003h"), std::string::npos);
  const std::size_t hidden = resumed.rfind(CursorHidden);
  ASSERT_NE(hidden, std::string::npos) << testing::PrintToString(resumed);
  const std::size_t shown = resumed.rfind(CursorShown);
  EXPECT_TRUE(shown == std::string::npos || shown < hidden);
  EXPECT_FALSE(SameModes(child.ModesNow(), child.ModesAtStart()));
}

// Full screens, each in other colours, shown one after another without end.
void RepaintWithoutEnd() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(3);
  for (std::uint8_t attr = 0;; ++attr) {
    ui::ClearScreen(attr);
    ui::WriteAt("READY", 1, 1, static_cast<std::uint8_t>(attr ^ 0x0F));
    ui::Pause(0);
  }
}

// A stop that comes while an update is going out (here while it waits for the terminal to take
// it) waits for the update's end: the rest of it never lands on the shell's screen once the
// program runs again, before the alternate screen is taken back.
TEST(TerminalConsole, AStopDuringAnUpdateLeavesNothingForTheShellsScreen) {
  PtyChild child(RepaintWithoutEnd, true);
  ASSERT_TRUE(child.Started());
  std::string start = child.ReadFor(std::chrono::milliseconds(300));
  ASSERT_NE(start.find("READY"), std::string::npos);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    // Not read for a while, the terminal fills and the update waits to be taken.
    usleep(50000);
    ASSERT_EQ(kill(child.Pid(), SIGTSTP), 0);
    std::string stopped;
    for (int i = 0; i < 1000 && child.State() != 'T'; ++i) {
      stopped += child.ReadFor(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(child.State(), 'T');
    stopped += child.ReadUntilQuiet();
    ASSERT_NE(stopped.rfind(AlternateOff), std::string::npos);
    ASSERT_EQ(kill(child.Pid(), SIGCONT), 0);
    std::string resumed = child.ReadFor(std::chrono::milliseconds(100));
    const std::size_t alternate = resumed.find("\x1b[?1049h");
    ASSERT_NE(alternate, std::string::npos);
    // Curses turns the keypad mode on as it takes its modes again: no output to a screen.
    std::string before = resumed.substr(0, alternate);
    for (std::size_t at; (at = before.find(KeypadOn)) != std::string::npos;) {
      before.erase(at, KeypadOn.size());
    }
    EXPECT_EQ(before, "");
  }
}

// Each key typed is added to a name on the screen, with the count of keys beside it.
void EchoKeys() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(3);
  ui::ClearScreen(0x17);
  ui::WriteAt("READY", 1, 1, 0x1F);
  std::string name;
  for (;;) {
    ui::KeyWord key = ui::ReadKey();
    name += static_cast<char>(key & 0xFF);
    ui::WriteAt(name, 5, 10, 0x1E);
    ui::WriteAt(std::to_string(name.size()), 7, 10, 0x70);
    ui::MoveCursor(10 + static_cast<int>(name.size()), 5);
  }
}

TEST(TerminalConsole, KeysThatComeTogetherCostOneUpdate) {
  PtyChild child(EchoKeys);
  ASSERT_TRUE(child.Started());
  StartUp(child);
  child.Send("a");
  const std::size_t one = child.ReadUntilQuiet().size();
  child.Send("bcdefgh");
  const std::string burst = child.ReadUntilQuiet();
  EXPECT_NE(burst.find("bcdefgh"), std::string::npos) << testing::PrintToString(burst);
  // One update more for seven keys: only the six further characters add to its bytes.
  EXPECT_LE(burst.size(), one + 6 + 2) << testing::PrintToString(burst) << " against " << one;
}

// The child's exit status is the milliseconds ten pauses of 10 ms took.
void TimeTenPauses() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(255);
  ui::Pause(1);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) ui::Pause(10);
  auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count();
  terminal.Release();
  _exit(static_cast<int>(std::min<long long>(took / 1000, 250)));
}

TEST(TerminalConsole, PausesOnTheRealClockAreNeverShort) {
  PtyChild child(TimeTenPauses);
  ASSERT_TRUE(child.Started());
  std::string bytes;
  int status = 0;
  // The output is drained while the child runs, so that it never waits to write.
  for (;;) {
    bytes += child.ReadUntilQuiet(std::chrono::milliseconds(20));
    if (child.Ended(status)) break;
  }
  ASSERT_TRUE(WIFEXITED(status));
  // Only the lower bound is a property of the code: a loaded machine may add any amount,
  // and the terminal benchmark measures the excess closely.
  EXPECT_GE(WEXITSTATUS(status), 100);
}

// A child's turn: the terminal lent, a line read in the shell's modes, the pause, the screen
// again.
void LendForALine() {
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) _exit(3);
  ui::ClearScreen(0x17);
  ui::WriteAt("READY", 1, 1, 0x1F);
  ui::HideCursor();
  ui::Pause(0);
  {
    ui::TerminalLoan loan(terminal);
    std::fputs("LENT\n", stdout);
    std::fflush(stdout);
    char line[64] = {};
    if (std::fgets(line, sizeof line, stdin) == nullptr) _exit(4);
    // What a careless child leaves: a scroll region and insert mode.
    std::printf("GOT %s\x1b[5;10r\x1b[4h", line);
    std::fflush(stdout);
    loan.WaitForKey("PROMPT");
  }
  for (;;) ui::TheConsole().WaitEvent();
}

TEST(TerminalConsole, ALoanGivesTheShellsTerminalAndTakingItBackRepaintsOnce) {
  PtyChild child(LendForALine);
  ASSERT_TRUE(child.Started());
  std::string bytes = StartUp(child);
  ASSERT_TRUE(child.ReadUntil("LENT", bytes)) << testing::PrintToString(bytes);
  const std::string lent = bytes.substr(bytes.find("READY"));
  for (std::string_view undone : {MouseOff, CursorShown, AlternateOff}) {
    EXPECT_NE(lent.find(undone), std::string::npos) << testing::PrintToString(undone);
  }
  EXPECT_TRUE(SameModes(child.ModesNow(), child.ModesAtStart()));

  // A line in cooked mode, and keys typed after it that the child never reads.
  child.Send("hello\nqq");
  std::string prompt;
  ASSERT_TRUE(child.ReadUntil("PROMPT", prompt)) << testing::PrintToString(prompt);
  EXPECT_NE(prompt.find("GOT hello"), std::string::npos);
  EXPECT_FALSE(SameModes(child.ModesNow(), child.ModesAtStart())) << "the key is read raw";
  EXPECT_EQ(child.ReadUntilQuiet(std::chrono::milliseconds(300)), "")
      << "the keys typed ahead do not answer the pause";

  child.Send("k");
  std::string back;
  ASSERT_TRUE(child.ReadUntil("READY", back)) << testing::PrintToString(back);
  back += child.ReadUntilQuiet();
  EXPECT_NE(back.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(back.find("\x1b[?1003h"), std::string::npos);
  EXPECT_EQ(back.find("READY"), back.rfind("READY")) << "one full repaint";
  EXPECT_LT(back.find("\x1b[1;25r"), back.find("READY")) << "the whole screen scrolls again";
  EXPECT_LT(back.find("\x1b[4l"), back.find("READY")) << "insert mode off";
  EXPECT_FALSE(SameModes(child.ModesNow(), child.ModesAtStart()));
  // The menu's keys are its own again.
  child.Send("x");
  EXPECT_EQ(child.ReadUntilQuiet(), "");
}

// With standard output a file, the screen goes to the controlling terminal and the file
// stays empty.
TEST(TerminalConsole, AFileAsStandardOutputLeavesTheScreenToTheControllingTerminal) {
  char path[] = "/tmp/orlan-stdout-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  PtyChild child([file] {
    dup2(file, 1);
    ui::TerminalGuard terminal = ui::StartTerminal(ui::TerminalStreams::Controlling);
    if (!terminal) _exit(3);
    ui::WriteAt("READY", 1, 1, 0x1F);
    for (;;) ui::TheConsole().WaitEvent();
  });
  ASSERT_TRUE(child.Started());
  StartUp(child);
  struct stat status {};
  EXPECT_EQ(fstat(file, &status), 0);
  EXPECT_EQ(status.st_size, 0);
  close(file);
  unlink(path);
}

// Standard input a file, as in `program < list`: refused before a byte reaches the terminal,
// unless the controlling terminal was asked for, which then gives the keys.
TEST(TerminalConsole, AStandardInputThatIsNoTerminal) {
  const auto body = [](ui::TerminalStreams streams) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    ui::TerminalGuard terminal = ui::StartTerminal(streams);
    if (!terminal) _exit(3);
    ui::WriteAt("READY", 1, 1, 0x1F);
    const ui::KeyWord key = ui::ReadKey();
    ui::WriteAt("GOT " + std::string(1, static_cast<char>(key & 0xFF)), 1, 2, 0x1F);
    for (;;) ui::TheConsole().WaitEvent();
  };
  {
    PtyChild child([&] { body(ui::TerminalStreams::Standard); });
    ASSERT_TRUE(child.Started());
    const int status = child.Wait();
    const std::string bytes = child.ReadUntilQuiet();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    EXPECT_NE(bytes.find(": the standard input is not a terminal\r\n"), std::string::npos)
        << testing::PrintToString(bytes);
    EXPECT_EQ(bytes.find('\x1b'), std::string::npos) << testing::PrintToString(bytes);
    EXPECT_TRUE(SameModes(child.ModesNow(), child.ModesAtStart()));
  }
  PtyChild child([&] { body(ui::TerminalStreams::Controlling); });
  ASSERT_TRUE(child.Started());
  StartUp(child);
  child.Send("k");
  std::string bytes;
  EXPECT_TRUE(child.ReadUntil("GOT k", bytes)) << testing::PrintToString(bytes);
}

// A terminal that goes away while in use (its window closed, the hang-up ignored as under
// nohup) ends the program with the status its caller asked for, a failure it documents.
TEST(TerminalConsole, ALostTerminalEndsWithTheStatusAskedFor) {
  PtyChild child([] {
    signal(SIGHUP, SIG_IGN);
    ui::TerminalGuard terminal = ui::StartTerminal(ui::TerminalStreams::Standard, 17);
    if (!terminal) _exit(3);
    ui::WriteAt("READY", 1, 1, 0x1F);
    for (;;) ui::TheConsole().WaitEvent();
  });
  ASSERT_TRUE(child.Started());
  StartUp(child);
  child.HangUp();
  const int status = child.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 17) << status;
}

}  // namespace
