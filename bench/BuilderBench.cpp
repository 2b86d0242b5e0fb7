// The builder's redraw around every command: both menus off the screen and back, with the
// Item pull-down open over a current menu of twenty items, and one whole Add item turn.
#include <benchmark/benchmark.h>

#include <string>

#include "builder/app/RunBuilder.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/MenuVisibility.h"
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

}  // namespace
