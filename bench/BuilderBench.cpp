// The builder's redraw around every command: both menus off the screen and back, with the
// Item pull-down open over a current menu of twenty items, and one whole Add item turn; undo
// and redo of a change to a menu of 1,000 items against a frame (x_frame: a step's time over
// 16 ms); and the change history's share of commands (x_command: the snapshots' time over the
// rest of the command's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/FileBench.h"
#include "bench/ThousandItemMenu.h"
#include "builder/app/Dispatch.h"
#include "builder/app/RunBuilder.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandTable.h"
#include "builder/shell/MenuVisibility.h"
#include "builder/undo/UndoHistory.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"

namespace {

ui::HeadlessConsole& StartWithItems(int items) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  menu::ResetMenuEngine();
  builder::StartBuilder();
  for (int i = 0; i < items; ++i) {
    console.QueueKey(ui::KeyTab);
    console.QueueText("Item " + std::to_string(i));
    console.QueueKeys({ui::KeyEnter, ui::KeyEnter});
    builder::RunCommandTurn();
  }
  return console;
}

void BM_HideAndShowMenus(benchmark::State& state) {
  StartWithItems(20);
  for (auto _ : state) {
    builder::HideMenus();
    builder::ShowMenus();
  }
}
BENCHMARK(BM_HideAndShowMenus);

void BM_AddItemTurn(benchmark::State& state) {
  ui::HeadlessConsole* console = &StartWithItems(0);
  for (auto _ : state) {
    console->QueueKey(ui::KeyTab);
    console->QueueText("Name");
    console->QueueKeys({ui::KeyEnter, ui::KeyEnter});
    builder::RunCommandTurn();
    // A fresh menu now and then keeps the submenu on the screen.
    if (builder::CurrentItem()->Position > 20) {
      state.PauseTiming();
      console = &StartWithItems(0);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AddItemTurn);

using builder::CommandCode;

ui::HeadlessConsole& StartWithThousandItems() {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  menu::ResetMenuEngine();
  builder::StartBuilder();
  bench::DesignThousandItems();
  return console;
}

void QueueKeyNumber(ui::HeadlessConsole& console, int n) {
  console.QueueKey(ui::CtrlKey('Y'));
  console.QueueText(std::to_string(n));
  console.QueueKey(ui::KeyEnter);
}

// Each iteration undoes the change and does it again: two steps, each the menu's record
// rebuilt, read back into a new menu and both menus drawn again.
void BM_UndoRedoThousandItems(benchmark::State& state) {
  ui::HeadlessConsole& console = StartWithThousandItems();
  QueueKeyNumber(console, 7);
  builder::DispatchCommand(CommandCode::Key);
  if (builder::ChangesToUndo() != 1) std::abort();
  const bench::Clock::time_point start = bench::Clock::now();
  for (auto _ : state) {
    builder::UndoChange();
    builder::RedoChange();
  }
  const double seconds = bench::Since(start);
  state.counters["x_frame"] =
      seconds / 2 / 0.016 /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_UndoRedoThousandItems)->Unit(benchmark::kMillisecond);

// The snapshots alone: the record and places before, the record after, a change kept.
double BracketSeconds(CommandCode code) {
  const builder::CommandRow& row = *builder::FindCommand(code);
  const bench::Clock::time_point start = bench::Clock::now();
  builder::BeginChange(row);
  ++builder::Builder().ChangesMarked;  // as the command marks the menu changed
  builder::EndChange(row);
  return bench::Since(start);
}

void ReportShare(benchmark::State& state, const bench::Timings& timings) {
  state.counters["x_command"] = timings.Limit / (timings.Operation - timings.Limit);
}

// Add item on the builder benchmark's menu of up to twenty items.
void BM_HistoryShareOfAddItem(benchmark::State& state) {
  ui::HeadlessConsole* console = &StartWithItems(0);
  const bench::Timings timings = bench::TimeAgainstLimit(
      state,
      [&] {
        if (builder::CurrentItem() != nullptr && builder::CurrentItem()->Position > 20) {
          console = &StartWithItems(0);
        }
        console->QueueText("Name");
        console->QueueKeys({ui::KeyEnter, ui::KeyEnter});
      },
      [] { builder::DispatchCommand(CommandCode::AddItem); },
      [] { return BracketSeconds(CommandCode::AddItem); });
  ReportShare(state, timings);
}
BENCHMARK(BM_HistoryShareOfAddItem)->UseManualTime();

// Key, the smallest change, and Read lib, the largest, on the 1,000 items.
void BM_HistoryShareOfThousandItems(benchmark::State& state) {
  const bool read = state.range(0) == 1;
  ui::HeadlessConsole& console = StartWithThousandItems();
  const bench::ScratchDrive drive;  // on the fresh layer
  menu::WriteMenu(*builder::Builder().CurrentMenu, "MENU.LIB", "main");
  if (menu::MenuError() != 0) std::abort();
  const CommandCode code = read ? CommandCode::ReadLib : CommandCode::Key;
  int key = 0;
  const bench::Timings timings = bench::TimeAgainstLimit(
      state,
      [&] {
        if (read) {
          console.QueueKey(ui::KeyEnter);  // MENU, as offered
          console.QueueKey(ui::CtrlKey('Y'));
          console.QueueText("main");
          console.QueueKey(ui::KeyEnter);
        } else {
          QueueKeyNumber(console, ++key % 100);
        }
      },
      [&] { builder::DispatchCommand(code); }, [&] { return BracketSeconds(code); });
  ReportShare(state, timings);
}
BENCHMARK(BM_HistoryShareOfThousandItems)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
