// omenu and the builder as a user meets them, on a pseudo-terminal (xterm-256color, 80 x 25),
// on a menu of ten items, beside dialog --menu and whiptail --menu showing the same ten items
// (a peer that is not installed is skipped with a line):
// - start-up: from the start to the settled first screen, and the memory resident then,
//   against dialog's in the same run (medians; ratios at or under 0.8 and 1);
// - whole screens (the first, the return from a command, the builder's start): the bytes
//   sent against the fewest that draw the same cells (ratio at or under 1.3), and how many
//   clears (a return from a command repaints once);
// - a highlight move (one Down): the bytes against the fewest that make the same change
//   (ratio 1).
//
// A screen is settled when the program waits for a key with nothing left to send: blocked
// in a read, poll or select of the terminal, and nothing unread on the terminal's side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScreenFloor.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "menu/source/MenuSourceReader.h"
#include "menu/source/MenuSourceWriter.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/dos/DosDrive.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

#if defined(ORLAN_OMENU_PATH) && defined(ORLAN_ORLANBLD_PATH)

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Items = 10;
// As the terminal sends it in the keypad mode the programs ask for.
constexpr std::string_view Down = "\x1bOB";
constexpr std::string_view Clear = "\x1b[H\x1b[2J";  // xterm-256color's clear

// A folder holding the menu as MENU.LIB (for the builder) and MENU.CFG (for omenu): a
// vertical box of ten items right of the builder's pull-downs, its help on row 25; item 1
// runs `true`.
struct BenchFolder {
  fs::path Dir;
  BenchFolder() {
    char pattern[] = "/tmp/orlan-runtime-bench-XXXXXX";
    Dir = mkdtemp(pattern);
    ui::InstallHeadless();
    menu::ResetMenuEngine();
    ui::SetHeapBudget(ui::DefaultHeapBudget);
    ui::DosMapDrive('C', Dir.string());
    menu::MenuSource source;
    source.Menu = menu::CreateMenu({}, nullptr);
    menu::AddSubmenu(45, 6, 25, menu::Orientation::Vertical, ui::DoubleFrameChars,
                     {0x1F, 0x1E, 0x17, 0x70, 0x1C, 0x30, 0x18, 0x08}, "Bench");
    for (int i = 1; i <= Items; ++i) {
      menu::AddMenuItem("Item number " + std::to_string(i), static_cast<std::uint8_t>(i), 1, i,
                        "Help for item " + std::to_string(i));
    }
    menu::EndSubmenu();
    menu::ResetCurrentItems(*source.Menu);
    source.Commands.Add(1, {"true"});
    menu::WriteMenu(*source.Menu, "MENU.LIB", "bench");
    std::string text;
    if (!menu::MenuSourceText(source, text)) std::abort();
    std::ofstream(Dir / "MENU.CFG", std::ios::binary) << text;
    ui::DosUnmapDrives();
  }
  ~BenchFolder() { fs::remove_all(Dir); }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// A program on the slave side of a fresh pseudo-terminal.
class PtyProgram {
 public:
  explicit PtyProgram(const std::vector<std::string>& argv) {
    winsize size{25, 80, 0, 0};
    from_ = Clock::now();
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      for (int fd : {0, 1, 2}) dup2(slave_, fd);
      close(slave_);
      close(master_);
      if (chdir(Folder().Dir.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      setenv("ORLAN_DRIVE_C", Folder().Dir.c_str(), 1);
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~PtyProgram() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(master_);
    close(slave_);
  }

  // Everything sent until the screen is settled; `took` is the time from the start (or the
  // last Send) to the last byte. At the start, the first screen must have begun.
  std::string UntilSettled(double* took = nullptr) {
    const bool starting = !sent_;
    std::string bytes;
    Clock::time_point last = from_;
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 1) > 0) {
        char buffer[65536];
        ssize_t length = read(master_, buffer, sizeof buffer);
        if (length <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(length));
        last = Clock::now();
        continue;
      }
      if ((!starting || !bytes.empty()) && InputTaken() && WaitsForInput()) {
        // Written before it began to wait: on our side now, or never.
        ready.revents = 0;
        if (poll(&ready, 1, 0) == 0) break;
      }
    }
    if (took != nullptr) *took = std::chrono::duration<double>(last - from_).count();
    return bytes;
  }
  // The resident memory, in kilobytes.
  double ResidentKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    }
    return 0;
  }
  void Send(std::string_view bytes) {
    sent_ = true;
    from_ = Clock::now();
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
  }

 private:
  bool InputTaken() const {
    int unread = 0;
    return ioctl(slave_, FIONREAD, &unread) == 0 && unread == 0;
  }
  // Blocked in read (0), poll (7), select (23), pselect6 (270) or ppoll (271) of a process
  // that sleeps.
  bool WaitsForInput() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string pid, name, state;
    stat >> pid >> name >> state;
    if (state != "S") return false;
    std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
    long number = -1;
    syscall >> number;
    return number == 0 || number == 7 || number == 23 || number == 270 || number == 271;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int slave_ = -1;
  bool sent_ = false;
  Clock::time_point from_;
};

// dialog or whiptail showing the same ten items.
std::vector<std::string> PeerMenu(const char* program) {
  std::vector<std::string> argv = {program, "--menu", "Bench", "20", "50", std::to_string(Items)};
  for (int i = 1; i <= Items; ++i) {
    argv.push_back(std::to_string(i));
    argv.push_back("Item number " + std::to_string(i));
  }
  return argv;
}

constexpr const char* Dialog = "/usr/bin/dialog";
constexpr const char* Whiptail = "/usr/bin/whiptail";

bool Installed(const std::string& program) {
  return access(program.c_str(), X_OK) == 0;
}

std::size_t Count(const std::string& bytes, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// A program brought to a screen: started, and keys sent one by one, each when the screen
// before has settled.
struct Scenario {
  std::vector<std::string> Argv;
  std::vector<std::string> Keys;
};

Scenario OmenuAt(std::vector<std::string> keys = {}) {
  return {{ORLAN_OMENU_PATH, "MENU.CFG"}, std::move(keys)};
}
// The builder browsing the menu read from its library: ^R, the library offered, the menu's
// name, ^C to browse (the command menu goes).
Scenario BuilderAt(std::vector<std::string> keys = {}) {
  return {{ORLAN_ORLANBLD_PATH}, std::move(keys)};
}
const std::vector<std::string> BuilderBrowsing = {"\x12", "\r", "bench\r", "\x03"};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Iterations alternate the program and dialog, so that both meet the same machine; medians,
// so that a run the machine's other work delayed does not count.
void StartUp(benchmark::State& state, Scenario scenario) {
  Folder();
  const bool withDialog = Installed(Dialog);
  std::vector<double> ms, dialogMs, kb, dialogKb;
  for (auto _ : state) {
    double took = 0;
    {
      PtyProgram program(scenario.Argv);
      program.UntilSettled(&took);
      kb.push_back(program.ResidentKb());
    }
    ms.push_back(1000 * took);
    state.SetIterationTime(took);
    if (withDialog) {
      PtyProgram program(PeerMenu(Dialog));
      program.UntilSettled(&took);
      dialogMs.push_back(1000 * took);
      dialogKb.push_back(program.ResidentKb());
    }
  }
  state.counters["ms"] = Median(ms);
  state.counters["rss_kb"] = Median(kb);
  if (withDialog) {
    state.counters["dialog_ms"] = Median(dialogMs);
    state.counters["ratio"] = Median(ms) / Median(dialogMs);
    state.counters["dialog_rss_kb"] = Median(dialogKb);
    state.counters["rss_ratio"] = Median(kb) / Median(dialogKb);
  } else {
    state.SetLabel("dialog not installed (apt-get install dialog)");
  }
}
BENCHMARK_CAPTURE(StartUp, omenu, OmenuAt())
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, orlanbld, BuilderAt())
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// The screen the scenario ends on, replayed from everything the program sent; `last` is what
// came after the last key (or the first screen), `before` the screen before it.
struct Reached {
  std::string Last;
  bench::ShownScreen Before, After;
};

Reached Reach(const Scenario& scenario) {
  PtyProgram program(scenario.Argv);
  bench::Replay replay;
  Reached reached;
  reached.Before = replay.Snapshot();
  reached.Last = program.UntilSettled();
  replay.Feed(reached.Last);
  for (const std::string& key : scenario.Keys) {
    reached.Before = replay.Snapshot();
    program.Send(key);
    reached.Last = program.UntilSettled();
    replay.Feed(reached.Last);
  }
  reached.After = replay.Snapshot();
  return reached;
}

bool SkipMissing(benchmark::State& state, const Scenario& scenario) {
  if (Installed(scenario.Argv[0])) return false;
  state.SkipWithError((scenario.Argv[0] + " not installed").c_str());
  return true;
}

void WholeScreen(benchmark::State& state, Scenario scenario) {
  if (SkipMissing(state, scenario)) return;
  Folder();
  Reached reached;
  for (auto _ : state) reached = Reach(scenario);
  const std::size_t floor = bench::WholeScreenFloor(reached.After);
  state.counters["bytes"] = static_cast<double>(reached.Last.size());
  state.counters["floor"] = static_cast<double>(floor);
  state.counters["ratio"] = static_cast<double>(reached.Last.size()) / static_cast<double>(floor);
  state.counters["clears"] = static_cast<double>(Count(reached.Last, Clear));
}
BENCHMARK_CAPTURE(WholeScreen, omenu_first, OmenuAt())->Iterations(3);
// Item 1 runs `true`, then the pause; a key comes back to the menu.
BENCHMARK_CAPTURE(WholeScreen, omenu_return, OmenuAt({"\r", "x"}))->Iterations(3);
BENCHMARK_CAPTURE(WholeScreen, orlanbld_first, BuilderAt())->Iterations(3);
BENCHMARK_CAPTURE(WholeScreen, dialog_first, Scenario{PeerMenu(Dialog), {}})->Iterations(3);
BENCHMARK_CAPTURE(WholeScreen, whiptail_first, Scenario{PeerMenu(Whiptail), {}})->Iterations(3);

void HighlightMove(benchmark::State& state, Scenario scenario) {
  if (SkipMissing(state, scenario)) return;
  Folder();
  scenario.Keys.emplace_back(Down);
  Reached reached;
  for (auto _ : state) reached = Reach(scenario);
  const std::size_t floor = bench::ChangeFloor(reached.Before, reached.After);
  state.counters["bytes"] = static_cast<double>(reached.Last.size());
  state.counters["floor"] = static_cast<double>(floor);
  state.counters["ratio"] = static_cast<double>(reached.Last.size()) / static_cast<double>(floor);
}
BENCHMARK_CAPTURE(HighlightMove, omenu, OmenuAt())->Iterations(3);
BENCHMARK_CAPTURE(HighlightMove, orlanbld, BuilderAt(BuilderBrowsing))->Iterations(3);
BENCHMARK_CAPTURE(HighlightMove, dialog, Scenario{PeerMenu(Dialog), {}})->Iterations(3);
BENCHMARK_CAPTURE(HighlightMove, whiptail, Scenario{PeerMenu(Whiptail), {}})->Iterations(3);

}  // namespace

#endif
