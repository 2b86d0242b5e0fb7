// Reading a menu source file of 1,000 items (a bar of ten, each opening a box of 99, with
// their help lines and a command line apiece), set against reading the same bytes through the
// same file layer, the limit the reading could reach. The counter x_bytes is the read's time
// over the bytes' time. The file lives in /dev/shm where there is one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/FileBench.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/UiState.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

namespace {

struct FreshLayers {
  FreshLayers() {
    ui::ResetUiState();
    menu::ResetMenuEngine();
  }
};
struct Scratch : FreshLayers, bench::ScratchDrive {};

std::string ThousandItemSource() {
  menu::MenuSource source;
  source.Menu = menu::CreateMenu({}, nullptr);
  const menu::MenuColors colors = {14, 46, 3, 30, 11, 14, 25, 120};
  menu::AddSubmenu(1, 1, 25, menu::Orientation::Horizontal, ui::DoubleFrameChars, colors, {});
  menu::ItemKey key = 1;
  for (int bar = 0; bar < 10; ++bar) {
    menu::AddMenuItem("Menu " + std::to_string(bar), static_cast<std::uint8_t>(2 + bar * 7), 1, key,
                      "The pull-down menu number " + std::to_string(bar));
    source.Commands.Add(key++, {"ECHO OFF", "CLS"});
    menu::AddSubmenu(static_cast<std::uint8_t>(1 + bar * 7), 3, 25, menu::Orientation::Vertical,
                     ui::DoubleFrameChars, colors, "Menu " + std::to_string(bar));
    for (int i = 0; i < 99; ++i) {
      menu::AddMenuItem("Program " + std::to_string(i), static_cast<std::uint8_t>(1 + i % 20), 1,
                        key, "Starts the program number " + std::to_string(i) + " of this menu");
      source.Commands.Add(key++, {"CD \\PROGRAMS\\P" + std::to_string(i), "P" + std::to_string(i)});
    }
    menu::EndSubmenu();
  }
  menu::EndSubmenu();
  std::string text;
  if (!menu::MenuSourceText(source, text)) std::abort();
  return text;
}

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
  const std::string text = ThousandItemSource();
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
