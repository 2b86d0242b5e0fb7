// A program under test in a private tmux server: one server per session (its own socket,
// no configuration file, no Esc delay, panes kept after they end), a window of the standard
// screen size running a command line, keys sent as tmux names, literal text or raw bytes,
// and the screen read back as text and as cells with their colours and attributes. Waits
// poll the screen instead of sleeping fixed times. The server is killed with the session.
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/PaneInput.h"

namespace e2e {

using namespace std::chrono_literals;

struct SessionOptions {
  std::string Command;                   // a shell command line
  std::vector<std::string> Environment;  // "NAME=value", added to the pane's environment
  std::string WorkingDirectory;          // empty: the test's own
  std::string Term = "tmux-256color";    // TERM inside the pane
  std::string Locale = "C.UTF-8";        // LC_ALL inside the pane; empty leaves it unset
  int Width = 80;
  int Height = 25;
};

// Colours are terminal colour numbers (0..255), -1 the terminal's default.
struct CellStyle {
  int Foreground = -1;
  int Background = -1;
  bool Bold = false;
  bool Blink = false;
  bool Underline = false;
  bool Reverse = false;
  bool operator==(const CellStyle&) const = default;
};

struct ScreenCell {
  std::string Glyph = " ";  // UTF-8 of the cell's character
  CellStyle Style;
  bool operator==(const ScreenCell&) const = default;
};

// Cells of the lines of `capture-pane -e` (SGR carried from line to line, as tmux writes
// it), each line padded with blanks to `width`.
std::vector<std::vector<ScreenCell>> ParseCapture(std::string_view capture, int width);

// A shell command line that runs `program`, then writes "exit=" and its exit status where
// the program left the cursor and keeps the pane open (tmux does not always learn the status
// of a pane's program). Read back with TmuxSession::WaitForReportedExit.
std::string ReportingExit(std::string_view program);

class TmuxSession {
 public:
  explicit TmuxSession(const SessionOptions& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool Started() const { return started_; }

  // Keys by tmux name ("Enter", "C-F2", "M-x", "Home").
  void SendKeys(std::initializer_list<std::string_view> names);
  void SendText(std::string_view text);
  void SendBytes(std::string_view bytes);
  void Resize(int width, int height);

  // Rows are 1-based and padded with blanks to the window's width.
  std::vector<std::string> Rows();
  std::string Row(int row);
  // Characters `column` .. `column + count - 1` of a row (1-based; counted as characters of
  // the UTF-8 text, not bytes).
  std::string Row(int row, int column, int count);
  std::string Text();
  std::vector<std::vector<ScreenCell>> Cells();
  ScreenCell CellAt(int column, int row);

  // True once the pane's programs have read what was last sent, wait for more with none left
  // unread, and the screen has not changed for `quiet` since; false after `timeout`. A slow
  // program is waited for however long it takes to read, so that a key expected to change
  // nothing is known to have changed nothing.
  bool WaitUntilSettled(std::chrono::milliseconds quiet = 100ms,
                        std::chrono::milliseconds timeout = 10s);
  bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);
  bool WaitForText(std::string_view text, std::chrono::milliseconds timeout = 10s);

  bool PaneDead();
  // The exit status of the pane's command once it has ended; -1 until then.
  int ExitStatus();
  // The status a ReportingExit command line wrote once its program ended; -1 when it does not
  // end.
  int WaitForReportedExit();
  // The cursor's cell (1-based column, row).
  std::pair<int, int> Cursor();
  // A tmux format of the pane, e.g. "#{alternate_on}".
  std::string Format(std::string_view format);

  // Runs a tmux command on this server; its standard output.
  std::string Tmux(const std::vector<std::string>& arguments, int* status = nullptr);

 private:
  // Marks input about to be sent: settling waits until a program of the pane has read since.
  void NoteInput();
  int PanePid();
  bool InputTaken();

  std::string socket_;
  std::string socketPath_;
  std::string statusPath_;
  int width_;
  int height_;
  bool started_ = false;
  std::vector<ProcessReads> readsAtInput_;
  bool inputPending_ = false;
  int panePid_ = -1;
};

}  // namespace e2e
