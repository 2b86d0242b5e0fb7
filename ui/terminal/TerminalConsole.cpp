#include "ui/terminal/TerminalConsole.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "ui/program/CommandLine.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/KeyTables.h"
#include "ui/terminal/TerminalSignals.h"
#include "ui/terminal/WriteAll.h"

namespace ui::terminal {
namespace {

// Any-motion tracking, so that the soft pointer follows the mouse as a PC's does, with SGR
// reports; turned off in the reverse order.
constexpr std::string_view MouseOn = "\x1b[?1003h\x1b[?1006h";
constexpr std::string_view MouseOff = "\x1b[?1006l\x1b[?1003l";

std::string_view Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// For bytes written without tputs: a delay such as vt100's "$<2>" is for tputs to act on, and
// would otherwise show as text. A terminal reached through a pseudo-terminal needs none.
std::string WithoutDelays(std::string_view string) {
  std::string bytes;
  for (std::size_t at = 0; at < string.size();) {
    std::size_t end = string.compare(at, 2, "$<") == 0 ? string.find('>', at) : string.npos;
    if (end != string.npos) {
      at = end + 1;
    } else {
      bytes += string[at++];
    }
  }
  return bytes;
}

// raw() leaves a few input translations on; bytes must reach the decoder as typed.
void MakeInputExact(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSADRAIN, &modes);
  def_prog_mode();
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(std::string& error) {
  std::unique_ptr<TerminalConsole> console(new (std::nothrow) TerminalConsole());
  try {
    if (console != nullptr && console->Start(error)) return console;
  } catch (const std::bad_alloc&) {
    console.reset();
  }
  if (error.empty()) error = "not enough memory for the terminal";
  // What was taken of the terminal is given back as the console goes.
  return nullptr;
}

bool TerminalConsole::Start(std::string& error) {
  std::setlocale(LC_CTYPE, "");
  bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  inFd_ = STDIN_FILENO;
  outFd_ = STDOUT_FILENO;
  if (!isatty(outFd_)) {
    error = "the standard output is not a terminal";
    return false;
  }
  ArmSignals(isatty(inFd_) ? inFd_ : outFd_, outFd_);
  // The window's own size wins over LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    error = std::string("cannot use the terminal type \"") + (term != nullptr ? term : "") + "\"";
    return false;
  }
  set_term(screen_);
  // Without cursor addressing every change would land where the last one ended.
  if (Capability("cup").empty()) {
    const char* term = std::getenv("TERM");
    error = std::string("the terminal type \"") + (term != nullptr ? term : "") +
            "\" cannot move the cursor";
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  MakeInputExact(inFd_);

  TerminalFacts facts;
  ReadEnvironment(facts);
  facts.HasColours = has_colors() && tigetnum("colors") >= 8 && tigetnum("pairs") >= 64;
  facts.HasMouseKey = !Capability("kmous").empty();
  settings_ = ChooseSettings(facts);

  decoder_ = KeyDecoder(unicode);
  for (const CapabilityKey& key : CapabilityKeys()) {
    decoder_.AddSequence(Capability(key.Name), key.Key);
  }
  renderer_ = std::make_unique<TerminalRenderer>(settings_.Style, unicode, stdout);

  ArmReset();
  resumeBytes_ = WithoutDelays(std::string(Capability("smcup")) + std::string(Capability("smkx")));
  if (settings_.Mouse) resumeBytes_ += MouseOn;

  renderer_->Invalidate();
  wnoutrefresh(stdscr);
  doupdate();
  if (settings_.Mouse) WriteAll(outFd_, MouseOn);
  return true;
}

TerminalConsole::~TerminalConsole() {
  GiveBack();
}

void TerminalConsole::GiveBack() {
  if (givenBack_) return;
  givenBack_ = true;
  if (settings_.Mouse) WriteAll(outFd_, MouseOff);
  if (renderer_ != nullptr) renderer_->Leave();
  if (screen_ != nullptr) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
  }
  RestoreSavedModes();
  DisarmSignals();
}

void TerminalConsole::EndOnLostTerminal() {
  GiveBack();
  std::fprintf(stderr, "%.*s: the terminal has gone; ending.\n",
               static_cast<int>(ProgramName().size()), ProgramName().data());
  std::exit(EXIT_FAILURE);
}

bool TerminalConsole::TooSmall() const {
  return COLS < ScreenWidth() || LINES < ScreenHeight();
}

// What a signal that ends or stops the program sends. The cursor goes to the bottom row, as
// endwin leaves it: a terminal without an alternate screen keeps the menu, and the shell's
// prompt would land in the middle of it.
void TerminalConsole::ArmReset() {
  std::string reset(settings_.Mouse ? MouseOff : "");
  for (const char* name : {"sgr0", "cnorm", "rmkx"}) reset += Capability(name);
  reset += tiparm(std::string(Capability("cup")).c_str(), LINES - 1, 0);
  reset += Capability("rmcup");
  SetResetBytes(WithoutDelays(reset));
}

void TerminalConsole::CatchUp() {
  bool resumed = TakeResume();
  if (resumed) {
    // The stop handler gave the terminal back behind curses' back; take it again the same way.
    reset_prog_mode();
    WriteAll(outFd_, resumeBytes_);
  }
  if (TakeResize() || resumed) {
    winsize size{};
    if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
      ArmReset();
    }
    renderer_->Invalidate();
  }
}

void TerminalConsole::Present() {
  StopHold hold;
  CatchUp();
  if (TooSmall()) {
    renderer_->ShowSizeNotice(COLS, LINES);
  } else {
    renderer_->Present();
  }
}

TerminalConsole::ReadResult TerminalConsole::ReadInput(int timeoutMs) {
  // Bytes the decoder has no room for stay with the terminal until it has.
  if (decoder_.Room() == 0) return ReadResult::Interrupted;
  pollfd ready[2] = {{inFd_, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  int count = poll(ready, ready[1].fd >= 0 ? 2 : 1, timeoutMs);
  if (count < 0) {
    if (errno == EINTR || errno == EAGAIN) return ReadResult::Interrupted;
    EndOnLostTerminal();
  }
  if (count == 0) return ReadResult::Timeout;
  if (ready[1].revents != 0) ClearSignalWake();
  if (ready[0].revents == 0) return ReadResult::Interrupted;
  char bytes[4096];
  ssize_t length = read(inFd_, bytes, std::min(sizeof bytes, decoder_.Room()));
  if (length > 0) {
    decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(length)));
    lastByte_ = std::chrono::steady_clock::now();
    return ReadResult::Bytes;
  }
  if (length < 0 && (errno == EINTR || errno == EAGAIN)) return ReadResult::Interrupted;
  // End of file or an error such as EIO: the terminal has gone.
  EndOnLostTerminal();
}

std::optional<InputEvent> TerminalConsole::TakeDecoded(bool delayPassed) {
  while (auto event = decoder_.Next(delayPassed)) {
    // What is typed while the notice hides the screen was typed blind: it is dropped.
    if (!TooSmall()) return event;
  }
  return std::nullopt;
}

int TerminalConsole::EscDelayLeft() const {
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - lastByte_);
  return std::max(0, settings_.EscDelayMs - static_cast<int>(waited.count()));
}

std::optional<InputEvent> TerminalConsole::PollEvent() {
  CatchUp();
  ReadInput(0);
  if (auto event = TakeDecoded(false)) return event;
  if (decoder_.HasPartial() && EscDelayLeft() == 0) return TakeDecoded(true);
  return std::nullopt;
}

InputEvent TerminalConsole::WaitEvent() {
  for (;;) {
    // Input already waiting is taken before the screen is shown: keys that come together (a
    // paste, a held key, a slow link) cost one update, not one each.
    if (auto event = TakeDecoded(false)) return *event;
    if (ReadInput(0) == ReadResult::Bytes) continue;
    Present();
    int timeout = -1;
    if (decoder_.HasPartial()) {
      timeout = EscDelayLeft();
      if (timeout == 0) {
        if (auto event = TakeDecoded(true)) return *event;
        continue;
      }
    }
    ReadInput(timeout);
  }
}

void TerminalConsole::Pause(unsigned ms) {
  // Showing the screen is part of the pause, or each stage of an explode would add its own.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  Present();
  for (;;) {
    // To the nanosecond: whole milliseconds would cut up to one off every pause, and the
    // stages of an explode add those up.
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                  static_cast<long>(left.count() % 1'000'000'000)};
    pollfd wake{SignalWakeFd(), POLLIN, 0};
    if (ppoll(&wake, wake.fd >= 0 ? 1 : 0, &wait, nullptr) > 0) ClearSignalWake();
    // A resize during the pause shows the screen again at once.
    Present();
  }
}

std::uint64_t TerminalConsole::NowMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start_)
                                        .count());
}

}  // namespace ui::terminal
