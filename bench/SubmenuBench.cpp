// The submenu commands' work per key: one drag step of a box of twenty items (erase, shift
// with its descendants, draw), shifting a tree of 21 submenus and 420 items, and one colour
// chooser run.
#include <benchmark/benchmark.h>

#include <string>

#include "builder/app/RunBuilder.h"
#include "builder/submenus/BoxSteps.h"
#include "builder/submenus/ColorChooser.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"

namespace {

// A root box of twenty items at (10, 3), each with a child of twenty items.
menu::MenuHandle BuildTree() {
  menu::ResetMenuEngine();
  menu::MenuHandle menu = menu::CreateMenu({}, nullptr);
  const menu::FrameChars frame = ui::DoubleFrameChars;
  const menu::MenuColors colors{0x0E, 0x2E, 0x03, 0x1E, 0x0B, 0x0E, 0x19, 0x78};
  menu::AddSubmenu(10, 3, 0, menu::Orientation::Vertical, frame, colors, "");
  for (int i = 1; i <= 20; ++i) {
    menu::AddMenuItem("Item " + std::to_string(i), static_cast<std::uint8_t>(i), 1, i, "");
    menu::AddSubmenu(20, 4, 0, menu::Orientation::Vertical, frame, colors, "");
    for (int j = 1; j <= 20; ++j) {
      menu::AddMenuItem("Child", static_cast<std::uint8_t>(j), 1, 100 * i + j, "");
    }
    menu::EndSubmenu();
  }
  return menu;
}

void BM_DragStepWithDescendants(benchmark::State& state) {
  ui::InstallHeadless();
  menu::MenuHandle menu = BuildTree();
  menu::Submenu& root = *menu->Root;
  menu::DrawSubmenu(root, nullptr);
  int dx = 1;
  for (auto _ : state) {
    menu::EraseSubmenu(root);
    builder::ShiftSubmenu(root, dx, 0, true);
    menu::DrawSubmenu(root, nullptr);
    if (root.Left >= 40 || root.Left <= 2) dx = -dx;
  }
}
BENCHMARK(BM_DragStepWithDescendants);

void BM_ShiftTree(benchmark::State& state) {
  ui::InstallHeadless();
  menu::MenuHandle menu = BuildTree();
  int dy = 1;
  for (auto _ : state) {
    builder::ShiftSubmenu(*menu->Root, 0, dy, true);
    dy = -dy;
  }
}
BENCHMARK(BM_ShiftTree);

// Opening the chooser, one step and Enter.
void BM_ChooseColor(benchmark::State& state) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  menu::ResetMenuEngine();
  builder::StartBuilder();
  for (auto _ : state) {
    console.QueueKeys({ui::KeyRight, ui::KeyEnter});
    std::uint8_t value = 0x1E;
    builder::ChooseColor(58, 14, value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ChooseColor);

}  // namespace
