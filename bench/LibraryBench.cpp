// Menu library files: writing, reading and packing a library of ten menus of about 60 KiB
// each, each set against copying the same bytes through the same file layer, the limit any
// of them could reach. The counter x_copy is the operation's time over the copy's time.
// Files live in /dev/shm where there is one, so that the code is measured, not the disk;
// writing still pays the two commits per menu that keep a failed write from losing data.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/FileBench.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "ui/UiState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

namespace {

using bench::CopySeconds;

constexpr int MenusInLibrary = 10;

// A fresh platform layer and engine, and the scratch drive on them.
struct FreshLayers {
  FreshLayers() {
    ui::ResetUiState();
    menu::ResetMenuEngine();
  }
};
struct Scratch : FreshLayers, bench::ScratchDrive {};

// About 60 KiB on disk: 225 items of 272 bytes each (a 255-character help line apiece).
menu::MenuHandle SixtyKilobyteMenu() {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 1, 25, menu::Orientation::Vertical, ui::DoubleFrameChars, {}, "Big");
  for (int i = 0; i < 225; ++i) {
    menu::AddMenuItem("Item " + std::to_string(i), static_cast<std::uint8_t>(1 + i % 20), 1, i,
                      std::string(255, static_cast<char>('a' + i % 26)));
  }
  menu::EndSubmenu();
  menu::ResetCurrentItems(*m);
  return m;
}

std::string Name(int i) {
  return "MENU" + std::to_string(i);
}

void WriteLibrary(menu::Menu& m, const char* file, int menus) {
  ui::DosDeleteFile(file);
  for (int i = 0; i < menus; ++i) menu::WriteMenu(m, file, Name(i));
  if (menu::MenuError() != 0) std::abort();
}

std::uint32_t FileSize(const char* file) {
  ui::DosHandle handle = ui::NoDosHandle;
  std::uint32_t size = 0;
  ui::DosOpenFile(file, ui::DosAccess::Read, handle);
  ui::DosFileSize(handle, size);
  ui::DosClose(handle);
  return size;
}

void Report(benchmark::State& state, double operation, double copy, std::uint32_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
  state.counters["x_copy"] = operation / copy;
  state.counters["library_KiB"] = bytes / 1024.0;
}

// Each iteration times `operation`, then the copy that is its limit.
template <typename Operation, typename Copy>
void Measure(benchmark::State& state, std::uint32_t bytes, Operation operation, Copy copy) {
  const bench::Timings timings = bench::TimeAgainstLimit(
      state, [] {}, operation, copy);
  Report(state, timings.Operation, timings.Limit, bytes);
}

void BM_WriteLibrary(benchmark::State& state) {
  Scratch scratch;
  menu::MenuHandle m = SixtyKilobyteMenu();
  WriteLibrary(*m, "C:\\SAMPLE.LIB", MenusInLibrary);
  const std::uint32_t bytes = FileSize("C:\\SAMPLE.LIB");
  ui::HeapBuffer buffer;
  buffer.Allocate(bytes);
  Measure(
      state, bytes, [&] { WriteLibrary(*m, "C:\\MENU.LIB", MenusInLibrary); },
      [&] { return CopySeconds("C:\\SAMPLE.LIB", "C:\\COPY.LIB", buffer, true); });
}
BENCHMARK(BM_WriteLibrary)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadLibrary(benchmark::State& state) {
  Scratch scratch;
  menu::MenuHandle m = SixtyKilobyteMenu();
  WriteLibrary(*m, "C:\\MENU.LIB", MenusInLibrary);
  const std::uint32_t bytes = FileSize("C:\\MENU.LIB");
  ui::HeapBuffer buffer;
  buffer.Allocate(bytes);
  Measure(
      state, bytes,
      [&] {
        for (int i = 0; i < MenusInLibrary; ++i) {
          menu::MenuHandle read = menu::ReadMenu("C:\\MENU.LIB", Name(i), nullptr);
          if (menu::MenuError() != 0) std::abort();
          benchmark::DoNotOptimize(read.get());
        }
      },
      [&] { return CopySeconds("C:\\MENU.LIB", nullptr, buffer, false); });
}
BENCHMARK(BM_ReadLibrary)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten menus, the first written twice: the nine live ones are copied. The limit is copying
// the packed file, the bytes the packing reads and writes.
void BM_PackLibrary(benchmark::State& state) {
  Scratch scratch;
  menu::MenuHandle m = SixtyKilobyteMenu();
  WriteLibrary(*m, "C:\\MENU.LIB", MenusInLibrary - 1);
  menu::WriteMenu(*m, "C:\\MENU.LIB", Name(0));
  menu::PackLibrary("C:\\MENU.LIB", "C:\\MENU.$$$");
  if (menu::MenuError() != 0) std::abort();
  const std::uint32_t bytes = FileSize("C:\\MENU.$$$");
  ui::HeapBuffer buffer;
  buffer.Allocate(bytes);
  Measure(
      state, bytes,
      [&] {
        menu::PackLibrary("C:\\MENU.LIB", "C:\\MENU.$$$");
        if (menu::MenuError() != 0) std::abort();
      },
      [&] { return CopySeconds("C:\\MENU.$$$", "C:\\COPY.LIB", buffer, true); });
}
BENCHMARK(BM_PackLibrary)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
