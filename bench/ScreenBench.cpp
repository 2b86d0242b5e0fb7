// Saving and restoring a full screen, the way boxes keep what they cover.
#include <benchmark/benchmark.h>

#include "ui/UiState.h"
#include "ui/screen/Screen.h"

namespace {

void SaveRectFullScreen(benchmark::State& state) {
  ui::InstallHeadless();
  ui::SaveArea area;
  ui::SaveRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), true, area);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ui::SaveRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), false, area));
  }
}
BENCHMARK(SaveRectFullScreen);

void RestoreRectFullScreen(benchmark::State& state) {
  ui::InstallHeadless();
  ui::SaveArea area;
  ui::SaveRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), true, area);
  for (auto _ : state) {
    ui::RestoreRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), false, area);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(RestoreRectFullScreen);

// The engine's way: the area is taken from the heap budget on save and freed on restore.
void SaveAndRestoreWithTheirMemory(benchmark::State& state) {
  ui::InstallHeadless();
  ui::SaveArea area;
  for (auto _ : state) {
    ui::SaveRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), true, area);
    ui::RestoreRect(1, 1, ui::ScreenWidth(), ui::ScreenHeight(), true, area);
  }
}
BENCHMARK(SaveAndRestoreWithTheirMemory);

}  // namespace
