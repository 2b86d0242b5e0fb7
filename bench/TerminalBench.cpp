// Bytes the terminal backend sends, counted on an xterm-256color description writing to a
// file: a 20-cell highlight moving in a menu box, a full repaint, and a present of an
// unchanged screen (which must send nothing).
#include <benchmark/benchmark.h>

#include <clocale>

#include "ui/console/HeadlessConsole.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/FileTerminal.h"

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
}

std::size_t Sent(FileTerminal& terminal) {
  std::size_t before = terminal.BytesWritten();
  terminal.Present();
  return terminal.BytesWritten() - before;
}

void HighlightMove(benchmark::State& state) {
  DrawMenuScreen();
  FileTerminal terminal;
  terminal.Present();
  int item = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    ui::RecolorCells(ItemWidth, BoxTop + item, BoxLeft, Body);
    item = (item + 1) % Items;
    ui::RecolorCells(ItemWidth, BoxTop + item, BoxLeft, Selected);
    bytes += Sent(terminal);
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(HighlightMove);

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

}  // namespace
