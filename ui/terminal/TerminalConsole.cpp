#include "ui/terminal/TerminalConsole.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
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

// Raw: no line editing, no echo, no signal or flow-control keys, no input translations;
// bytes reach the decoder as typed, one at a time as they come. Output is left as found.
termios ProgramModes(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return modes;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  modes.c_iflag &=
      ~static_cast<tcflag_t>(ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | BRKINT | PARMRK);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

std::unique_ptr<TerminalConsole> TerminalConsole::Open(bool controlling, int lostStatus,
                                                       int noticeEscStatus, std::string& error) {
  std::unique_ptr<TerminalConsole> console(new (std::nothrow) TerminalConsole());
  if (console != nullptr) {
    console->lostStatus_ = lostStatus;
    console->noticeEscStatus_ = noticeEscStatus;
  }
  try {
    if (console != nullptr && console->Start(controlling, error)) return console;
  } catch (const std::bad_alloc&) {
    console.reset();
  }
  if (error.empty()) error = "not enough memory for the terminal";
  // What was taken of the terminal is given back as the console goes.
  return nullptr;
}

bool TerminalConsole::Start(bool controlling, std::string& error) {
  // No locale at all (a login through su -, a kiosk) is no reason to draw frames in ASCII:
  // terminals show UTF-8. A locale that names its character set is honoured.
  if (TakeUtf8ForLocale(std::setlocale(LC_CTYPE, ""), RequestedLocale())) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  inFd_ = STDIN_FILENO;
  outFd_ = STDOUT_FILENO;
  std::FILE* out = stdout;
  // Checked before anything is sent: keys read from a file or a pipe would end the program
  // at its first end of input, with the screen already taken.
  const std::string_view notTerminal = !isatty(outFd_)  ? "the standard output"
                                       : !isatty(inFd_) ? "the standard input"
                                                        : "";
  if (!notTerminal.empty()) {
    if (!controlling) {
      error = std::string(notTerminal) + " is not a terminal";
      return false;
    }
    if (!OpenControllingTerminal(notTerminal, error)) return false;
    out = ttyOut_;
  }
  ArmSignals(inFd_, outFd_);
  // Only the terminal's description is read; the output is the renderer's own.
  int setupError = 0;
  if (setupterm(nullptr, outFd_, &setupError) != 0) {
    const char* term = std::getenv("TERM");
    error = std::string("cannot use the terminal type \"") + (term != nullptr ? term : "") + "\"";
    return false;
  }
  described_ = true;
  // Without cursor addressing every change would land where the last one ended.
  if (Capability("cup").empty()) {
    const char* term = std::getenv("TERM");
    error = std::string("the terminal type \"") + (term != nullptr ? term : "") +
            "\" cannot move the cursor";
    return false;
  }
  programModes_ = ProgramModes(inFd_);
  UseProgramModes();
  ReadSize();

  TerminalFacts facts;
  ReadEnvironment(facts);
  facts.HasColours = tigetnum("colors") >= 8 && tigetnum("pairs") >= 64 &&
                     !Capability("setaf").empty() && !Capability("setab").empty();
  facts.HasMouseKey = !Capability("kmous").empty();
  settings_ = ChooseSettings(facts);
  const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 && !settings_.Ascii;

  decoder_ = KeyDecoder(unicode);
  for (const CapabilityKey& key : CapabilityKeys()) {
    decoder_.AddSequence(Capability(key.Name), key.Key);
  }
  renderer_ = std::make_unique<TerminalRenderer>(settings_.Style, unicode, out, columns_, rows_);

  ArmReset();
  resumeBytes_ = WithoutDelays(std::string(Capability("smcup")) + std::string(Capability("smkx")));
  if (settings_.Mouse) resumeBytes_ += MouseOn;

  WriteAll(outFd_, resumeBytes_);
  return true;
}

void TerminalConsole::UseProgramModes() {
  tcsetattr(inFd_, TCSADRAIN, &programModes_);
}

// The window's own size; the description's where the terminal does not tell.
void TerminalConsole::ReadSize() {
  winsize size{};
  if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  } else if (tigetnum("cols") > 0 && tigetnum("lines") > 0) {
    columns_ = tigetnum("cols");
    rows_ = tigetnum("lines");
  }
}

// A standard stream is a file or a pipe of a script's: the screen goes to the terminal the
// program was started from, for input and output alike.
bool TerminalConsole::OpenControllingTerminal(std::string_view notTerminal, std::string& error) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  const int second = fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
  if (second >= 0) {
    ttyIn_ = fdopen(fd, "r");
    ttyOut_ = fdopen(second, "w");
  }
  if (ttyIn_ == nullptr || ttyOut_ == nullptr || !isatty(fd)) {
    if (ttyIn_ == nullptr && fd >= 0) close(fd);
    if (ttyOut_ == nullptr && second >= 0) close(second);
    error = std::string(notTerminal) + " is not a terminal, and there is no controlling terminal";
    return false;
  }
  inFd_ = fd;
  outFd_ = second;
  return true;
}

TerminalConsole::~TerminalConsole() {
  GiveBack();
}

void TerminalConsole::GiveBack() {
  if (givenBack_) return;
  givenBack_ = true;
  if (renderer_ != nullptr) renderer_->Leave();
  if (!lent_) WriteAll(outFd_, resetBytes_);
  if (described_) del_curterm(cur_term);
  described_ = false;
  RestoreSavedModes();
  DisarmSignals();
  for (std::FILE** file : {&ttyIn_, &ttyOut_}) {
    if (*file != nullptr) std::fclose(*file);
    *file = nullptr;
  }
}

void TerminalConsole::EndOnLostTerminal() {
  GiveBack();
  SayProgramError("the terminal has gone; ending.");
  std::exit(lostStatus_);
}

// Most menus never draw on the screen's last row: a terminal a row short still shows them.
bool TerminalConsole::TooSmall() const {
  return !ScreenFitsIn(columns_, rows_);
}

void TerminalConsole::EndAtNotice() {
  GiveBack();
  std::exit(noticeEscStatus_);
}

// What a signal that ends or stops the program sends, and what lends the terminal to a
// child. A terminal without an alternate screen would keep the menu, with the shell's prompt
// or the child's output over it: it is cleared, in the normal attributes.
void TerminalConsole::ArmReset() {
  std::string reset(settings_.Mouse ? MouseOff : "");
  for (const char* name : {"sgr0", "cnorm", "rmkx"}) reset += Capability(name);
  if (const std::string_view leave = Capability("rmcup"); !leave.empty()) {
    reset += tiparm(std::string(Capability("cup")).c_str(), rows_ - 1, 0);
    reset += leave;
  } else {
    reset += Capability("clear");
  }
  resetBytes_ = WithoutDelays(reset);
  SetResetBytes(resetBytes_);
}

// The terminal was given back (a stop, a child): taken again the same way.
void TerminalConsole::Retake() {
  UseProgramModes();
  WriteAll(outFd_, resumeBytes_);
}

void TerminalConsole::CatchUp() {
  bool resumed = TakeResume();
  if (resumed) Retake();
  if (TakeResize() || resumed) {
    ReadSize();
    ArmReset();
    renderer_->Resize(columns_, rows_);
  }
}

void TerminalConsole::Present() {
  StopHold hold;
  CatchUp();
  if (TooSmall()) {
    renderer_->ShowSizeNotice(columns_, rows_, noticeEscStatus_ >= 0);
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
    if (event->Type == InputEvent::Kind::Key && KeyChar(event->Key) == 0x0C) {
      renderer_->Invalidate();
      continue;
    }
    if (!TooSmall()) return event;
    // What is typed while the notice hides the screen was typed blind: it is dropped, but
    // for the way out where the program offers one.
    const bool leaving = event->Type == InputEvent::Kind::Key &&
                         (event->Key == KeyEsc || KeyChar(event->Key) == 0x03);
    if (leaving && noticeEscStatus_ >= 0) EndAtNotice();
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
  return *WaitEventUntil(std::nullopt);
}

std::optional<InputEvent> TerminalConsole::WaitEventFor(unsigned ms) {
  return WaitEventUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

std::optional<InputEvent> TerminalConsole::WaitEventUntil(
    std::optional<std::chrono::steady_clock::time_point> deadline) {
  for (;;) {
    // Input already waiting is taken before the screen is shown: keys that come together (a
    // paste, a held key, a slow link) cost one update, not one each.
    if (auto event = TakeDecoded(false)) return *event;
    if (ReadInput(0) == ReadResult::Bytes) continue;
    Present();
    int timeout = -1;
    if (deadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(
          *deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      timeout = static_cast<int>(std::min<std::int64_t>(left.count(), 1 << 30));
    }
    if (decoder_.HasPartial()) {
      const int escLeft = EscDelayLeft();
      if (escLeft == 0) {
        if (auto event = TakeDecoded(true)) return *event;
        continue;
      }
      timeout = timeout < 0 ? escLeft : std::min(timeout, escLeft);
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

void TerminalConsole::Lend() {
  if (lent_) return;
  StopHold hold;
  renderer_->Leave();
  WriteAll(outFd_, resetBytes_);
  // The terminal is the child's now: a stop or an ending signal has nothing of ours to undo.
  SetResetBytes({});
  RestoreSavedModes(false);
  lent_ = true;
}

bool TerminalConsole::WaitForKeyWhileLent(std::string_view prompt, unsigned idleMs) {
  if (!lent_) return true;
  {
    StopHold hold;
    tcflush(inFd_, TCIFLUSH);
    decoder_.Clear();
    UseProgramModes();
    WriteAll(outFd_, prompt);
  }
  const std::uint64_t until = idleMs != 0 ? NowMs() + idleMs : 0;
  bool key = true;
  for (;;) {
    // A stop meanwhile gave the shell its modes; the key is still read in ours.
    if (TakeResume()) UseProgramModes();
    if (decoder_.Next(false)) break;
    int timeout = -1;
    if (decoder_.HasPartial()) {
      timeout = EscDelayLeft();
      if (timeout == 0 && decoder_.Next(true)) break;
    }
    if (until != 0) {
      const std::uint64_t now = NowMs();
      key = now < until;
      if (!key) break;
      const int left = static_cast<int>(until - now);
      timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    ReadInput(timeout);
  }
  // The rest of a sequence that came with the key is not a key for the menu.
  decoder_.Clear();
  StopHold hold;
  // The shell's prompt starts on a line of its own once the normal screen is back at the end.
  WriteAll(outFd_, "\r\n");
  RestoreSavedModes(false);
  return key;
}

void TerminalConsole::TakeBack() {
  if (!lent_) return;
  lent_ = false;
  StopHold hold;
  TakeResume();
  Retake();
  ReadSize();
  TakeResize();
  // A child may have left a scroll region or insert mode, on which each cell sent would land
  // elsewhere or push the rest of its row along.
  std::string undo;
  if (std::string csr(Capability("csr")); !csr.empty()) undo += tiparm(csr.c_str(), 0, rows_ - 1);
  undo += Capability("rmir");
  WriteAll(outFd_, WithoutDelays(undo));
  ArmReset();
  renderer_->Resize(columns_, rows_);
}

std::uint64_t TerminalConsole::NowMs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start_)
                                        .count());
}

}  // namespace ui::terminal
