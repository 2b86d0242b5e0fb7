/*
 * Drives a terminal program inside a tmux server of its own by running the tmux client once for
 * each request. The constructor starts the server with a single client call, and later calls reach
 * it through the same socket name. Input is sent after a snapshot of the pane's read counters,
 * which settling later compares with fresh ones to learn whether the input was taken. The screen
 * comes back as captured text with colour sequences, is parsed into cells, and rows and strings
 * are built from those cells. Nothing of the screen is cached, so each query captures it anew.
 */
#include "e2e/TmuxSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// One session name serves all servers, since each has its own socket and the names cannot meet.
const std::string Target = "e2e";

// Runs a program with its arguments (no shell) and returns what it writes on standard
// output; its standard error is dropped.
std::string Run(const std::vector<std::string>& argv, int* status) {
  // Stays untouched by a failed pipe: the function then returns before it writes the status, so
  // callers set a starting value of their own.
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the child in the order added, so the pipe must be copied to standard output
  // before its original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the spawn.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The client must not take a surrounding tmux for its own.
  std::vector<char*> env;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).starts_with("TMUX=")) continue;
    env.push_back(*variable);
  }
  env.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or the read below would never see the end of the
  // output.
  close(out[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[4096];
    for (;;) {
      // The output is drained before the wait: a child with more to write than the pipe holds
      // would block, and a wait started first would never end.
      const ssize_t length = read(out[0], buffer, sizeof buffer);
      if (length > 0) {
        output.append(buffer, static_cast<std::size_t>(length));
      } else if (length == 0 || errno != EINTR) {
        break;
      }
    }
  }
  close(out[0]);
  int code = -1;
  if (spawned == 0) {
    // Only an interrupted wait is tried again; any other error (no such child) ends it.
    int raw = 0;
    pid_t waited = -1;
    while ((waited = waitpid(pid, &raw, 0)) < 0 && errno == EINTR) {
    }
    // A program that could not be spawned, or was ended by a signal, leaves the code at -1.
    if (waited == pid && WIFEXITED(raw)) code = WEXITSTATUS(raw);
  }
  if (status != nullptr) *status = code;
  return output;
}

// Where tmux puts the socket of a server named with -L.
std::string SocketPath(const std::string& name) {
  // An empty variable counts as unset.
  const char* directory = std::getenv("TMUX_TMPDIR");
  return std::string(directory != nullptr && *directory != '\0' ? directory : "/tmp") + "/tmux-" +
         std::to_string(getuid()) + "/" + name;
}

// The process number keeps test programs running at once apart, the counter the sessions within
// one of them: process 4321 gets orlan-e2e-4321-0, then orlan-e2e-4321-1.
std::string UniqueSocket() {
  static std::atomic<int> counter{0};
  return "orlan-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

// Accepts a number only when it fills the whole text, apart from trailing blanks and newlines:
// "42\n" gives 42, while "42x" and an empty text give the fallback.
int ToNumber(std::string_view text, int fallback) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  int value = fallback;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Bytes of a UTF-8 sequence, told from its first byte: 0xE2 gives 3. A stray continuation byte
// counts as one, so the parser always moves on.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Applies one colour sequence on top of the current style; codes it does not know change nothing.
// Empty parameters become the single code 0, so a bare "ESC[m" resets the style.
void ApplySgr(std::string_view parameters, CellStyle& style) {
  std::vector<int> codes;
  while (true) {
    std::size_t end = std::min(parameters.find(';'), parameters.size());
    codes.push_back(ToNumber(parameters.substr(0, end), 0));
    if (end == parameters.size()) break;
    parameters.remove_prefix(end + 1);
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    int code = codes[i];
    if (code == 0) {
      style = CellStyle{};
    } else if (code == 1) {
      style.Bold = true;
    } else if (code == 4) {
      style.Underline = true;
    } else if (code == 5) {
      style.Blink = true;
    } else if (code == 7) {
      style.Reverse = true;
    } else if (code == 22) {
      style.Bold = false;
    } else if (code == 24) {
      style.Underline = false;
    } else if (code == 25) {
      style.Blink = false;
    } else if (code == 27) {
      style.Reverse = false;
    } else if (code >= 30 && code <= 37) {
      style.Foreground = code - 30;
    } else if (code == 39) {
      style.Foreground = -1;
    } else if (code >= 40 && code <= 47) {
      style.Background = code - 40;
    } else if (code == 49) {
      style.Background = -1;
    } else if (code >= 90 && code <= 97) {
      // The bright colours follow the eight plain ones: 91 becomes 91 - 90 + 8 = 9.
      style.Foreground = code - 90 + 8;
    } else if (code >= 100 && code <= 107) {
      style.Background = code - 100 + 8;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? style.Foreground : style.Background) = codes[i + 2];
      // Skips the two codes used up. In "38;5;196" the 5 would otherwise turn on blinking.
      i += 2;
    }
  }
}

}  // namespace

std::string ReportingExit(std::string_view program) {
  // With a semicolon the report follows a failing program too. The sleep ends the command line, so
  // ExitStatus would later give the sleep's status, not the program's.
  return std::string(program) + "; printf 'exit=%d' $?; sleep 60";
}

std::vector<std::vector<ScreenCell>> ParseCapture(std::string_view capture, int width) {
  std::vector<std::vector<ScreenCell>> rows;
  // Lives outside the loop because a colour set on one line holds on the next until changed.
  CellStyle style;
  std::vector<ScreenCell> row;
  std::size_t i = 0;
  while (i < capture.size()) {
    char ch = capture[i];
    if (ch == '\n') {
      // Pads with default cells but never cuts a row that is longer than the width.
      row.resize(static_cast<std::size_t>(std::max<int>(width, static_cast<int>(row.size()))));
      rows.push_back(std::move(row));
      row.clear();
      ++i;
    } else if (ch == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
      if (end < capture.size() && capture[end] == 'm') {
        ApplySgr(capture.substr(i + 2, end - i - 2), style);
      }
      // Sequences other than colours are passed over without making a cell.
      i = end + 1;
    } else {
      std::size_t length = Utf8Length(static_cast<unsigned char>(ch));
      row.push_back(ScreenCell{std::string(capture.substr(i, length)), style});
      i += length;
    }
  }
  if (!row.empty()) {
    row.resize(static_cast<std::size_t>(std::max<int>(width, static_cast<int>(row.size()))));
    rows.push_back(std::move(row));
  }
  return rows;
}

TmuxSession::TmuxSession(const SessionOptions& options)
    : socket_(UniqueSocket()),
      socketPath_(SocketPath(socket_)),
      statusPath_("/tmp/" + socket_ + ".status"),
      width_(options.Width),
      height_(options.Height) {
  // Separate ";" arguments make this one client call with several tmux commands. The options come
  // before new-session so that the first pane already gets them, and exit-empty is off so that the
  // server outlives the moment when it has no session.
  std::vector<std::string> start = {"start-server",
                                    ";",
                                    "set",
                                    "-g",
                                    "exit-empty",
                                    "off",
                                    ";",
                                    "set",
                                    "-g",
                                    "default-terminal",
                                    options.Term,
                                    ";",
                                    "set",
                                    "-g",
                                    "escape-time",
                                    "0",
                                    ";",
                                    "set",
                                    "-g",
                                    "status",
                                    "off",
                                    ";",
                                    "set",
                                    "-g",
                                    "remain-on-exit",
                                    "on",
                                    ";",
                                    "new-session",
                                    "-d",
                                    "-s",
                                    Target,
                                    "-x",
                                    std::to_string(options.Width),
                                    "-y",
                                    std::to_string(options.Height)};
  if (!options.WorkingDirectory.empty()) {
    // The list still ends inside new-session here, so what is appended belongs to that command;
    // its options must all come before the shell command.
    start.insert(start.end(), {"-c", options.WorkingDirectory});
  }
  if (!options.Locale.empty()) start.insert(start.end(), {"-e", "LC_ALL=" + options.Locale});
  for (const std::string& variable : options.Environment) {
    start.insert(start.end(), {"-e", variable});
  }
  // tmux does not always learn the status of a pane's program, so a shell around the command
  // writes it to a file.
  unlink(statusPath_.c_str());
  start.push_back(options.Command + "; echo $? > '" + statusPath_ + "'");
  // A test that dies, however it dies, takes its server with it within a second.
  start.insert(
      start.end(),
      {";", "run-shell", "-b",
       "while kill -0 " + std::to_string(getpid()) + " 2>/dev/null; do sleep 1; done; tmux -L " +
           socket_ + " kill-server; rm -f '" + socketPath_ + "' '" + statusPath_ + "'"});
  int status = -1;
  Tmux(start, &status);
  // Only a client that ran and returned 0 counts as started.
  started_ = status == 0;
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  // tmux leaves its socket behind.
  unlink(socketPath_.c_str());
  unlink(statusPath_.c_str());
}

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments, int* status) {
  // The given socket name and the empty configuration keep the user's own server and settings out
  // of the tests.
  std::vector<std::string> argv = {"tmux", "-u", "-L", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return Run(argv, status);
}

int TmuxSession::PanePid() {
  // One tmux call less in every poll of a settling wait, which a loaded machine feels.
  if (panePid_ <= 0) panePid_ = ToNumber(Format("#{pane_pid}"), -1);
  return panePid_;
}

void TmuxSession::NoteInput() {
  // The counters must be taken before the keys are sent. A program quick enough to read them first
  // would otherwise have that read counted as old, and settling would wait for another.
  readsAtInput_ = ReadsBelow(PanePid());
  inputPending_ = true;
}

bool TmuxSession::InputTaken() {
  std::vector<ProcessReads> now = ReadsBelow(PanePid());
  // Once a read is seen the mark stays cleared until the next input.
  if (inputPending_ && ReadSince(readsAtInput_, now)) inputPending_ = false;
  // A pane whose programs have all ended reads nothing more (and its terminal may be
  // another pane's by now).
  if (now.empty()) return true;
  // Ordered so that tmux is asked for the terminal only when the other two conditions hold.
  return !inputPending_ && AllWaiting(now) && NoUnreadInput(Format("#{pane_tty}"));
}

void TmuxSession::SendKeys(std::initializer_list<std::string_view> names) {
  NoteInput();
  std::vector<std::string> arguments = {"send-keys", "-t", Target};
  for (std::string_view name : names) arguments.emplace_back(name);
  Tmux(arguments);
}

void TmuxSession::SendText(std::string_view text) {
  NoteInput();
  // With -l the text is typed as it stands: "Enter" is five letters, not the key.
  Tmux({"send-keys", "-t", Target, "-l", std::string(text)});
}

void TmuxSession::SendBytes(std::string_view bytes) {
  NoteInput();
  std::vector<std::string> arguments = {"send-keys", "-t", Target, "-H"};
  // Unsigned, so that a byte from 0x80 up is not sign-extended and prints as two digits; 0x1B
  // becomes "1b".
  for (unsigned char byte : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", byte);
    arguments.emplace_back(hex);
  }
  Tmux(arguments);
}

void TmuxSession::Resize(int width, int height) {
  // Cells pads and cuts to these sizes, so they must follow the window.
  width_ = width;
  height_ = height;
  Tmux({"resize-window", "-t", Target, "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::vector<std::vector<ScreenCell>> TmuxSession::Cells() {
  // -N keeps trailing blanks, whose colours would otherwise be lost.
  auto rows = ParseCapture(Tmux({"capture-pane", "-p", "-e", "-N", "-t", Target}), width_);
  // The result has exactly height_ rows even when the capture fails; it is then all blank.
  rows.resize(static_cast<std::size_t>(height_), std::vector<ScreenCell>(width_));
  return rows;
}

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  for (const auto& cells : Cells()) {
    std::string text;
    for (const ScreenCell& cell : cells) text += cell.Glyph;
    rows.push_back(std::move(text));
  }
  return rows;
}

std::string TmuxSession::Row(int row) {
  std::vector<std::string> rows = Rows();
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[row - 1] : std::string();
}

std::string TmuxSession::Row(int row, int column, int count) {
  std::string line = Row(row);
  std::size_t at = 0;
  // Moves over whole characters by skipping continuation bytes. Nine characters of "║ Docs  ║"
  // span 13 bytes, as each bar takes three.
  auto advance = [&](int characters) {
    while (characters-- > 0 && at < line.size()) {
      ++at;
      while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) ++at;
    }
  };
  advance(column - 1);
  std::size_t from = at;
  advance(count);
  return line.substr(from, at - from);
}

std::string TmuxSession::Text() {
  std::string text;
  for (const std::string& row : Rows()) text += row + "\n";
  return text;
}

ScreenCell TmuxSession::CellAt(int column, int row) {
  auto cells = Cells();
  // A position off the screen gives a default cell, which looks the same as a real blank.
  if (row < 1 || row > static_cast<int>(cells.size())) return {};
  const auto& line = cells[row - 1];
  return column >= 1 && column <= static_cast<int>(line.size()) ? line[column - 1] : ScreenCell{};
}

bool TmuxSession::WaitFor(const std::function<bool()>& condition,
                          std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tried before the clock, so even a zero timeout checks it once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

bool TmuxSession::WaitForText(std::string_view text, std::chrono::milliseconds timeout) {
  // Each row ends in a newline, so a text that wraps onto the next row is not found.
  return WaitFor([&] { return Text().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::WaitUntilSettled(std::chrono::milliseconds quiet,
                                   std::chrono::milliseconds timeout) {
  // The cursor and the pane's end are part of the picture, so a change in them alone also restarts
  // the quiet time.
  auto snapshot = [this] {
    return Tmux({"capture-pane", "-p", "-e", "-t", Target}) +
           Format("#{cursor_x},#{cursor_y},#{cursor_flag},#{pane_dead}");
  };
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string last = snapshot();
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
    std::string now = snapshot();
    // A program still to read or still working may change the screen yet, however long it
    // has stayed the same.
    if (now != last || !InputTaken()) {
      last = now;
      // Quiet time counts from the last poll that saw a change or unfinished input.
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since >= quiet) {
      return true;
    }
  }
  return false;
}

std::string TmuxSession::Format(std::string_view format) {
  std::string value = Tmux({"display-message", "-p", "-t", Target, std::string(format)});
  if (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxSession::PaneDead() {
  return Format("#{pane_dead}") == "1";
}

int TmuxSession::ExitStatus() {
  std::FILE* file = std::fopen(statusPath_.c_str(), "r");
  // Until the shell has written the file there is no status; a file still empty gives -1 as well.
  if (file == nullptr) return -1;
  int status = -1;
  if (std::fscanf(file, "%d", &status) != 1) status = -1;
  std::fclose(file);
  return status;
}

int TmuxSession::WaitForReportedExit() {
  if (!WaitForText("exit=")) return -1;
  std::string text = Text();
  return std::atoi(text.c_str() + text.find("exit=") + 5);
}

std::pair<int, int> TmuxSession::Cursor() {
  std::string value = Format("#{cursor_x} #{cursor_y}");
  std::size_t blank = value.find(' ');
  if (blank == std::string::npos) return {0, 0};
  // tmux counts from 0, so "0 0" becomes {1, 1}. A part that is no number gives 0, which no real
  // position has.
  return {ToNumber(value.substr(0, blank), -1) + 1, ToNumber(value.substr(blank + 1), -1) + 1};
}

}  // namespace e2e
