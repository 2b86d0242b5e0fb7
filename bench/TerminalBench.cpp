// Bytes the terminal backend sends, counted on an xterm-256color description writing to a
// file: a 20-cell highlight moving in a menu box (with the least it could cost and the
// ratio to that, which should stay at 1), a full repaint, and a present of an
// unchanged screen (which must send nothing). And the time an explode takes on the terminal
// console, on a pseudo-terminal, against its stages times their delay.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "ScreenFloor.h"
#include "ui/UiState.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/FileTerminal.h"
#include "ui/terminal/StartTerminal.h"

namespace {

using ui::terminal::FileTerminal;

constexpr int BoxLeft = 10, BoxTop = 3, Items = 10, ItemWidth = 20;
constexpr std::uint8_t Body = 0x1B, Selected = 0x7E;

// A screen of text with a framed box of items, the highlight on the first.
void DrawMenuScreen() {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  ui::InstallHeadless();
  for (int row = 1; row <= ui::ScreenHeight(); ++row) {
    for (int column = 1; column <= ui::ScreenWidth(); ++column) {
      ui::PutCell(column, row,
                  ui::Cell{static_cast<std::uint8_t>('a' + (row * 7 + column) % 26), 0x07});
    }
  }
  ui::DrawFrame(BoxLeft - 1, BoxTop - 1, BoxLeft + ItemWidth, BoxTop + Items, 0x1E, 0x1E, "Menu");
  for (int item = 0; item < Items; ++item) {
    ui::WriteAt(" Item number " + std::to_string(item) + "      ", BoxTop + item, BoxLeft, Body);
  }
  ui::RecolorCells(ItemWidth, BoxTop, BoxLeft, Selected);
  // As while a menu waits for a choice.
  ui::HideCursor();
}

std::size_t Sent(FileTerminal& terminal) {
  std::size_t before = terminal.BytesWritten();
  terminal.Present();
  return terminal.BytesWritten() - before;
}

// Against the fewest bytes that make the same change, from the cells, attributes and cursor
// the renderer left (what it sent replayed through a terminal emulator).
void HighlightMove(benchmark::State& state) {
  DrawMenuScreen();
  FileTerminal terminal;
  terminal.Present();
  bench::Replay replay;
  replay.Feed(terminal.Written());
  int item = 0;
  std::size_t bytes = 0;
  std::size_t floor = 0;
  for (auto _ : state) {
    const bench::ShownScreen before = replay.Snapshot();
    const std::size_t at = terminal.BytesWritten();
    ui::RecolorCells(ItemWidth, BoxTop + item, BoxLeft, Body);
    item = (item + 1) % Items;
    ui::RecolorCells(ItemWidth, BoxTop + item, BoxLeft, Selected);
    terminal.Present();
    const std::string sent = terminal.Written().substr(at);
    replay.Feed(sent);
    bytes += sent.size();
    floor += bench::ChangeFloor(before, replay.Snapshot());
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  state.counters["floor"] =
      benchmark::Counter(static_cast<double>(floor), benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floor == 0 ? 0 : static_cast<double>(bytes) / floor;
}
// Few iterations: each reads back all that was written.
BENCHMARK(HighlightMove)->Iterations(200);

void FullRepaint(benchmark::State& state) {
  DrawMenuScreen();
  FileTerminal terminal;
  terminal.Present();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Every cell changes: each character and each background flip a bit.
    for (int row = 1; row <= ui::ScreenHeight(); ++row) {
      for (int column = 1; column <= ui::ScreenWidth(); ++column) {
        ui::Cell cell = ui::CellAt(column, row);
        ui::PutCell(column, row,
                    ui::Cell{static_cast<std::uint8_t>(cell.Char ^ 1),
                             static_cast<std::uint8_t>(cell.Attr ^ 0x10)});
      }
    }
    bytes += Sent(terminal);
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullRepaint);

void UnchangedPresent(benchmark::State& state) {
  DrawMenuScreen();
  FileTerminal terminal;
  terminal.Present();
  std::size_t bytes = 0;
  for (auto _ : state) bytes += Sent(terminal);
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UnchangedPresent);

// The terminal console on a pseudo-terminal in place of standard input and output, its
// output read away as it comes; the benchmark's own output is back in place afterwards.
class PtyConsole {
 public:
  PtyConsole() {
    winsize size{25, 80, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    drain_ = std::thread([this] {
      char bytes[4096];
      while (!done_) {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, 20) > 0 && read(master_, bytes, sizeof bytes) <= 0) return;
      }
    });
    std::fflush(stdout);
    savedIn_ = dup(STDIN_FILENO);
    savedOut_ = dup(STDOUT_FILENO);
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDOUT_FILENO);
    setenv("TERM", "xterm-256color", 0);
    terminal_ = ui::StartTerminal();
  }
  ~PtyConsole() {
    terminal_.Release();
    std::fflush(stdout);
    if (savedOut_ >= 0) dup2(savedOut_, STDOUT_FILENO);
    if (savedIn_ >= 0) dup2(savedIn_, STDIN_FILENO);
    done_ = true;
    if (drain_.joinable()) drain_.join();
    for (int fd : {savedIn_, savedOut_, master_, slave_}) {
      if (fd >= 0) close(fd);
    }
  }
  explicit operator bool() const { return static_cast<bool>(terminal_); }

 private:
  int master_ = -1, slave_ = -1, savedIn_ = -1, savedOut_ = -1;
  std::atomic<bool> done_{false};
  std::thread drain_;
  ui::TerminalGuard terminal_;
};

// An explode of `stages` stages at 10 ms: "ms" each took, "over" beyond stages x delay.
void ExplodeOnTheTerminal(benchmark::State& state) {
  PtyConsole console;
  if (!console) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  ui::BoxWindow window;
  window.Explode = true;
  window.Delay = 10;
  window.Left = 20;
  window.Top = 5;
  window.Right = 40;
  window.Bottom = 15;
  const int stages = ui::ExplodeStages(window).Count;
  double took = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    ui::ExplodeBox(window);
    took +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double each = took / static_cast<double>(state.iterations());
  state.counters["stages"] = stages;
  state.counters["ms"] = each;
  state.counters["over"] = each - stages * window.Delay;
}
BENCHMARK(ExplodeOnTheTerminal)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
