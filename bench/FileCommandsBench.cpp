// The builder's File commands on a menu of 1,000 items, each set against moving the same
// bytes through the same file layer: Generate source against writing the source file's
// bytes, Write lib and Pack lib against copying the library's (or the packed copy's) bytes.
// The counter x_limit is the command's time over that limit's. Files live in /dev/shm where
// there is one, so that the code is measured, not the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/FileBench.h"
#include "bench/Numbered.h"
#include "bench/ThousandItemMenu.h"
#include "builder/app/RunBuilder.h"
#include "builder/files/LibraryCommands.h"
#include "builder/shell/BuilderState.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/shell/MenuVisibility.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

namespace {

namespace fs = std::filesystem;

// The builder on a headless console with drive C: in a scratch folder, its current menu a
// bar of 50 items, each opening a box of 19 (1,000 items in all, every one with a help
// line), and three of the items with DOS command files.
class Bench {
 public:
  Bench() : console_(ui::InstallHeadless()) {
    menu::ResetMenuEngine();
    builder::StartBuilder();
    bench::DesignThousandItems();
    for (const char* name : {"OMENUDOS.1", "OMENUDOS.2", "OMENUDOS.3"}) {
      ui::DosHandle file = ui::NoDosHandle;
      std::size_t written = 0;
      ui::DosCreateFile(name, file);
      ui::DosWrite(file, "CD \\WP\r\nWP\r\n", 12, written);
      ui::DosClose(file);
    }
  }

  const menu::Submenu& Top() const { return *builder::Builder().CurrentMenu->Root; }
  ui::HeadlessConsole& Console() { return console_; }
  fs::path Host(const char* name) const { return drive_.Host(name); }

  // The file's bytes read and (unless `to` is null) written in one piece to a new file,
  // committed as the commands commit theirs.
  double CopySeconds(const char* from, const char* to) {
    const std::uint32_t size = static_cast<std::uint32_t>(fs::file_size(Host(from)));
    if (buffer_.Size() < size) buffer_.Allocate(size);
    return bench::CopySeconds(from, to, buffer_, true);
  }

 private:
  ui::HeadlessConsole& console_;
  ui::HeapBuffer buffer_;
  // Last: the layer is made fresh and the folder goes before the buffer does.
  bench::ScratchDrive drive_;
};

void Report(benchmark::State& state, double command, double limit, std::uintmax_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["x_limit"] = command / limit;
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_GenerateSource(benchmark::State& state) {
  Bench bench;
  const menu::SourceStyles styles = menu::CollectSourceStyles(bench.Top());
  const bench::Timings timings = bench::TimeAgainstLimit(
      state, [] {},
      [&] {
        // Generate source is the style walk and the writing; the replacement is Pack lib's too.
        const menu::SourceStyles walked = menu::CollectSourceStyles(bench.Top());
        benchmark::DoNotOptimize(walked.ColorCount);
        menu::CommandFiles commands;
        if (menu::WriteMenuSource(bench.Top(), styles, commands, "MENU.$$$") !=
            menu::SourceResult::Written)
          std::abort();
      },
      [&] { return bench.CopySeconds("MENU.$$$", "COPY.CFG"); });
  Report(state, timings.Operation, timings.Limit, fs::file_size(bench.Host("MENU.$$$")));
}
BENCHMARK(BM_GenerateSource)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole command, prompts and message included, two ways: into a new library, and over
// the menu's older copy in a library of eight others (the old copy marked deleted, the new one
// appended). The limit is copying a library of the menu alone, the bytes the command writes.
void BM_WriteLib(benchmark::State& state) {
  const bool intoNew = state.range(0) == 0;
  Bench bench;
  menu::Menu& current = *builder::Builder().CurrentMenu;
  menu::WriteMenu(current, "ALONE.LIB", "main");
  for (int i = 0; i < 8; ++i) menu::WriteMenu(current, "SHARED.LIB", bench::Numbered("m", i));
  menu::WriteMenu(current, "SHARED.LIB", "main");
  if (menu::MenuError() != 0) std::abort();
  const bench::Timings timings = bench::TimeAgainstLimit(
      state,
      [&] {
        if (intoNew) {
          fs::remove(bench.Host("MENU.LIB"));
        } else {
          fs::copy_file(bench.Host("SHARED.LIB"), bench.Host("MENU.LIB"),
                        fs::copy_options::overwrite_existing);
        }
        bench.Console().QueueKey(ui::CtrlKey('Y'));  // the offer cleared
        bench.Console().QueueText("MENU");
        bench.Console().QueueKey(ui::KeyEnter);
        bench.Console().QueueKey(ui::CtrlKey('Y'));
        bench.Console().QueueText("main");
        bench.Console().QueueKeys({ui::KeyEnter, ui::KeyEsc});
      },
      [] { builder::WriteLib(); }, [&] { return bench.CopySeconds("ALONE.LIB", "COPY.LIB"); });
  Report(state, timings.Operation, timings.Limit, fs::file_size(bench.Host("ALONE.LIB")));
}
BENCHMARK(BM_WriteLib)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A full library of ten copies of the menu, the first written twice: the nine live ones are
// copied out and the copy takes the library's place. The limit is copying the packed file.
void BM_PackLib(benchmark::State& state) {
  Bench bench;
  for (int i = 0; i < 10; ++i) {
    menu::WriteMenu(*builder::Builder().CurrentMenu, "FULL.LIB", bench::Numbered("m", i % 9));
  }
  if (menu::MenuError() != 0) std::abort();
  const bench::Timings timings = bench::TimeAgainstLimit(
      state,
      [&] {
        fs::copy_file(bench.Host("FULL.LIB"), bench.Host("MENU.LIB"),
                      fs::copy_options::overwrite_existing);
        fs::remove(bench.Host("MENU.BAK"));
        bench.Console().QueueKey(ui::CtrlKey('Y'));  // the offer cleared
        bench.Console().QueueText("MENU");
        bench.Console().QueueKeys({ui::KeyEnter, ui::KeyEsc});
      },
      [] { builder::PackLib(); },
      [&] {
        if (!fs::exists(bench.Host("MENU.BAK"))) std::abort();
        return bench.CopySeconds("MENU.LIB", "COPY.LIB");
      });
  Report(state, timings.Operation, timings.Limit, fs::file_size(bench.Host("MENU.LIB")));
}
BENCHMARK(BM_PackLib)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
