// Costs of the menu engine on the headless screen: building a large tree, the depth-first
// key search, drawing and erasing a full-height submenu, and one step of the selection loop.
#include <benchmark/benchmark.h>

#include <string>

#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "ui/UiState.h"
#include "ui/console/KeyWord.h"
#include "ui/screen/Frame.h"

namespace {

constexpr menu::MenuColors Colors = {0x1F, 0x1E, 0x17, 0x70, 0x1C, 0x30, 0x18, 0x08};
constexpr int ItemsPerSubmenu = 10;
constexpr int Submenus = 1000;

// Depth first, as the construction protocol builds: 1 000 submenus of 10 items, three
// levels below the root at most, keys numbered in search order.
void AddLevel(int depth, int& submenusLeft, menu::ItemKey& key) {
  // The first two arguments grow with depth, from 1 and 1 at the root to 31 and 4 at depth 3.
  menu::AddSubmenu(static_cast<std::uint8_t>(1 + depth * 10), static_cast<std::uint8_t>(1 + depth),
                   25, menu::Orientation::Vertical, ui::DoubleFrameChars, Colors, "Level");
  for (int i = 1; i <= ItemsPerSubmenu; ++i) {
    menu::AddMenuItem("Item " + std::to_string(key), static_cast<std::uint8_t>(i), 1, key, "Help");
    // Counted up before the descent, so a child's first key follows its parent item's: item 1
    // opens a submenu that starts at key 2.
    ++key;
    // The budget is shared by reference across the whole recursion. A root item with its full
    // subtree uses 1 + 10 + 100 = 111 submenus, so nine of them use up all 999, and the root's
    // tenth item opens nothing and gets key 10,000.
    if (depth < 3 && submenusLeft > 0) {
      --submenusLeft;
      AddLevel(depth + 1, submenusLeft, key);
    }
  }
  menu::EndSubmenu();
}

menu::MenuHandle BuildLargeMenu() {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  // One less than the total, because the root submenu made by the first AddLevel call is not taken
  // from the budget.
  int submenusLeft = Submenus - 1;
  menu::ItemKey key = 1;
  AddLevel(0, submenusLeft, key);
  menu::ResetCurrentItems(*m);
  return m;
}

void BM_BuildTenThousandItems(benchmark::State& state) {
  ui::InstallHeadless();
  menu::ResetMenuEngine();
  for (auto _ : state) {
    menu::MenuHandle m = BuildLargeMenu();
    benchmark::DoNotOptimize(m.get());
    // Freed inside the timed loop, so the reported time covers building and tearing down the tree.
    menu::FreeMenu(m);
  }
  state.SetItemsProcessed(state.iterations() * Submenus * ItemsPerSubmenu);
}
BENCHMARK(BM_BuildTenThousandItems)->Unit(benchmark::kMillisecond);

void BM_FindLastKey(benchmark::State& state) {
  ui::InstallHeadless();
  menu::ResetMenuEngine();
  menu::MenuHandle m = BuildLargeMenu();
  // Keys start at 1 without gaps, so the last key equals the item count, and finding it takes the
  // depth-first search through the whole tree.
  const menu::ItemKey last = Submenus * ItemsPerSubmenu;
  for (auto _ : state) benchmark::DoNotOptimize(menu::FindItemByKey(*m, last));
  // Looked up once more after timing, since a null result would mean the loop had measured a
  // failed search.
  if (menu::FindItemByKey(*m, last) == nullptr) state.SkipWithError("last key not found");
}
BENCHMARK(BM_FindLastKey)->Unit(benchmark::kMicrosecond);

menu::MenuHandle FullHeightBox() {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(10, 1, 25, menu::Orientation::Vertical, ui::DoubleFrameChars, Colors, "Tall");
  for (int i = 1; i <= 22; ++i) {
    menu::AddMenuItem("Item number " + std::to_string(i), static_cast<std::uint8_t>(i), 1, i,
                      "The help line of this item");
  }
  menu::EndSubmenu();
  menu::ResetCurrentItems(*m);
  menu::SetMenuEffects(*m, false, true, false);
  return m;
}

void BM_DrawAndEraseFullHeightSubmenu(benchmark::State& state) {
  ui::InstallHeadless();
  menu::ResetMenuEngine();
  menu::MenuHandle m = FullHeightBox();
  for (auto _ : state) {
    // Drawing and erasing are paired so that every iteration starts with the submenu off the
    // screen.
    menu::DrawSubmenu(*m->Root, nullptr);
    menu::EraseSubmenu(*m->Root);
  }
  if (menu::MenuError() != 0) state.SkipWithError("out of memory");
}
BENCHMARK(BM_DrawAndEraseFullHeightSubmenu)->Unit(benchmark::kMicrosecond);

void BM_ChooseFromMenuHighlightStep(benchmark::State& state) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  menu::ResetMenuEngine();
  menu::MenuHandle m = FullHeightBox();
  menu::KeySet returnKeys;
  // Tab becomes a key that ends ChooseFromMenu, which lets the benchmark regain control without
  // choosing an item.
  returnKeys.Add(ui::KeyCode(ui::KeyTab));
  menu::SetMenuReturnKeys(*m, returnKeys);
  std::uint8_t lastKey = 0;
  console.QueueKey(ui::KeyTab);
  menu::ChooseFromMenu(*m, lastKey);  // on screen before timing starts
  for (auto _ : state) {
    // Down moves the highlight and Tab ends the call, so an iteration costs one step plus entering
    // and leaving the selection loop.
    console.QueueKeys({ui::KeyDown, ui::KeyTab});
    benchmark::DoNotOptimize(menu::ChooseFromMenu(*m, lastKey));
  }
  // The menu stays on the screen between calls, so it is erased just once, after timing.
  menu::EraseMenuTree(*m, false);
}
BENCHMARK(BM_ChooseFromMenuHighlightStep)->Unit(benchmark::kMicrosecond);

}  // namespace
