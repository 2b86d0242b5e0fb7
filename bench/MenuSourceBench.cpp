// Reading a menu source file of 1,000 items (a bar of ten, each opening a box of 99, with
// their help lines and a command line apiece), set against reading the same bytes through the
// same file layer, the limit the reading could reach. The counter x_bytes is the read's time
// over the bytes' time. The file lives in /dev/shm where there is one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/FileBench.h"
#include "bench/ProgramsMenuSource.h"
#include "menu/MenuModel.h"
#include "menu/source/MenuSourceReader.h"
#include "ui/UiState.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"

namespace {

struct FreshLayers {
  FreshLayers() {
    ui::ResetUiState();
    menu::ResetMenuEngine();
  }
};
struct Scratch : FreshLayers, bench::ScratchDrive {};

// The file read into memory and read as a menu: what omenu does with its FILE.
menu::MenuSource ReadSourceFile(const char* path, std::string& text) {
  ui::DosHandle handle = ui::NoDosHandle;
  std::uint32_t size = 0;
  std::size_t got = 0;
  ui::DosOpenFile(path, ui::DosAccess::Read, handle);
  ui::DosFileSize(handle, size);
  text.resize(size);
  ui::DosRead(handle, text.data(), size, got);
  ui::DosClose(handle);
  menu::MenuSource source;
  std::string error;
  if (!menu::ReadMenuSource(text, "MENU.CFG", source, error)) std::abort();
  return source;
}

void BM_ReadMenuSource(benchmark::State& state) {
  Scratch scratch;
  const std::string text = bench::ProgramsMenuSource(99);
  ui::DosHandle handle = ui::NoDosHandle;
  std::size_t written = 0;
  ui::DosCreateFile("C:\\MENU.CFG", handle);
  ui::DosWrite(handle, text.data(), text.size(), written);
  ui::DosClose(handle);
  ui::HeapBuffer buffer;
  buffer.Allocate(text.size());
  std::string read;
  const bench::Timings timings = bench::TimeAgainstLimit(
      state, [] {},
      [&] {
        menu::MenuSource source = ReadSourceFile("C:\\MENU.CFG", read);
        benchmark::DoNotOptimize(source.Menu.get());
      },
      [&] { return bench::CopySeconds("C:\\MENU.CFG", nullptr, buffer, false); });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["x_bytes"] = timings.Operation / timings.Limit;
  state.counters["file_KiB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadMenuSource)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
