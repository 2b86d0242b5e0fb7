// orlanlib import and source as programs on menus of 1,000 and 10,000 items, each set against
// `cp -r` of the folder they leave (the library and the command files, the source file
// besides for source): the counters x_cp_1k and x_cp_10k are the command's time over the
// copy's, x_10k_1k the time at 10,000 items over the time at 1,000 (10 when linear). Every
// item has commands, so import makes every command file the keys name (999, since keys above
// 999 share theirs). ORLANLIB=path measures another build of the program against this one's
// numbers. Files live in /dev/shm where there is one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/FileBench.h"
#include "bench/Numbered.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "menu/source/CommandFiles.h"
#include "menu/source/DosCommandFile.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosTextFile.h"
#include "ui/screen/Frame.h"

namespace {

namespace fs = std::filesystem;

// The program's path in single quotes, for the shell.
std::string QuotedProgram() {
  const char* other = std::getenv("ORLANLIB");
  std::string quoted = "'";
  quoted += other != nullptr ? other : ORLAN_ORLANLIB_PATH;
  quoted += "'";
  return quoted;
}

double Run(const std::string& command) {
  const bench::Clock::time_point start = bench::Clock::now();
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::abort();
  }
  return bench::Since(start);
}

// Items depth first, key after key, in boxes of 18 rows below a bar of 6, until `left` are
// placed; each item's command file holds one line named for its file, so that keys sharing a
// file agree on it.
void AddItems(int depth, int& left, menu::ItemKey& key) {
  const int width = depth == 0 ? 6 : 18;
  for (int i = 0; i < width && left > 0; ++i) {
    const auto position = static_cast<std::uint8_t>(depth == 0 ? 1 + 12 * i : i + 1);
    menu::AddMenuItem("Item " + std::to_string(key), position, 1, key, "Its help line");
    const std::string name(menu::DosCommandFileName(key).View());
    const std::string line = "ECHO " + name;
    const std::string_view lines[] = {line};
    ui::DosWriteTextFile(name, lines);
    --left;
    ++key;
    if (depth < 3 && left > 0) {
      menu::AddSubmenu(static_cast<std::uint8_t>(2 + depth), static_cast<std::uint8_t>(2 + depth),
                       25, menu::Orientation::Vertical, ui::DoubleFrameChars,
                       {14, 46, 3, 30, 11, 14, 25, 120}, {});
      AddItems(depth + 1, left, key);
      menu::EndSubmenu();
    }
  }
}

// A folder (under the scratch drive) holding IN.CFG, the source file of a menu of `items`
// items with their commands.
std::string MakeSource(const bench::ScratchDrive& drive, int items) {
  const std::string folder = bench::Numbered("N", items);
  fs::create_directory(drive.Host(folder.c_str()));
  ui::DosMapDrive('D', drive.Host(folder.c_str()).string());
  ui::DosSelectDrive('D');
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 1, 25, menu::Orientation::Horizontal, ui::DoubleFrameChars,
                   {14, 46, 3, 30, 11, 14, 25, 120}, {});
  int left = items;
  menu::ItemKey key = 1;
  AddItems(0, left, key);
  menu::EndSubmenu();
  menu::CommandFiles commands;
  if (menu::MenuError() != 0 ||
      menu::WriteMenuSource(*m->Root, menu::CollectSourceStyles(*m->Root), commands, "IN.CFG") !=
          menu::SourceResult::Written)
    std::abort();
  menu::FreeMenu(m);
  ui::DosSelectDrive('C');
  return drive.Host(folder.c_str()).string();
}

struct Times {
  double Command = 0;
  double Copy = 0;
};

// One import into a fresh folder OUT beside IN.CFG, and the copy of what it made.
Times ImportOnce(const std::string& folder) {
  const std::string out = folder + "/OUT";
  fs::remove_all(out);
  fs::remove_all(folder + "/COPY");
  fs::create_directory(out);
  Times times;
  times.Command =
      Run(QuotedProgram() + " import '" + folder + "/IN.CFG' '" + out + "/MENU.LIB' main");
  times.Copy = Run("cp -r '" + out + "' '" + folder + "/COPY'");
  return times;
}

// One source from the folder an import made, and the copy of that folder with the file made.
Times SourceOnce(const std::string& folder) {
  const std::string out = folder + "/OUT";
  fs::remove(out + "/OUT.CFG");
  fs::remove_all(folder + "/COPY");
  Times times;
  times.Command = Run(QuotedProgram() + " source '" + out + "/MENU.LIB' main -o '" + out +
                      "/OUT.CFG' 2>/dev/null");
  times.Copy = Run("cp -r '" + out + "' '" + folder + "/COPY'");
  return times;
}

template <typename Once>
void Measure(benchmark::State& state, Once once, bool importFirst) {
  bench::ScratchDrive drive;
  const std::string small = MakeSource(drive, 1000);
  const std::string large = MakeSource(drive, 10000);
  if (!importFirst) {
    ImportOnce(small);
    ImportOnce(large);
  }
  Times at1k, at10k;
  for (auto _ : state) {
    const Times a = once(small);
    const Times b = once(large);
    state.SetIterationTime(a.Command);
    at1k.Command += a.Command;
    at1k.Copy += a.Copy;
    at10k.Command += b.Command;
    at10k.Copy += b.Copy;
  }
  state.counters["x_cp_1k"] = at1k.Command / at1k.Copy;
  state.counters["x_cp_10k"] = at10k.Command / at10k.Copy;
  state.counters["x_10k_1k"] = at10k.Command / at1k.Command;
  state.counters["files_1k"] =
      static_cast<double>(std::distance(fs::directory_iterator(small + "/OUT"), {}));
}

void BM_OrlanlibImport(benchmark::State& state) {
  Measure(state, ImportOnce, true);
}
BENCHMARK(BM_OrlanlibImport)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OrlanlibSource(benchmark::State& state) {
  Measure(state, SourceOnce, false);
}
BENCHMARK(BM_OrlanlibSource)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
