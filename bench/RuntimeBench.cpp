// omenu as a user meets it, on a pseudo-terminal (xterm-256color, 80 x 25), on a menu of ten
// items: from its start to the settled first screen, side by side with dialog --menu showing
// the same ten items (ratio, which should stay at or under 1.2); the bytes one Down sends,
// against the builder's for the same highlight move in the same menu (ratio at or under 1);
// and what returning from a command sends: one full repaint (repaints = 1).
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
constexpr std::string_view Down = "\x1b[B";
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

std::vector<std::string> DialogMenu() {
  std::vector<std::string> argv = {"/usr/bin/dialog",    "--menu", "Bench", "20", "50",
                                   std::to_string(Items)};
  for (int i = 1; i <= Items; ++i) {
    argv.push_back(std::to_string(i));
    argv.push_back("Item number " + std::to_string(i));
  }
  return argv;
}

std::size_t Count(const std::string& bytes, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// Iterations alternate the two programs, so that both meet the same machine.
void StartToFirstScreen(benchmark::State& state) {
  Folder();
  const bool withDialog = access("/usr/bin/dialog", X_OK) == 0;
  double omenu = 0, dialog = 0;
  for (auto _ : state) {
    double took = 0;
    {
      PtyProgram program({ORLAN_OMENU_PATH, "MENU.CFG"});
      program.UntilSettled(&took);
    }
    omenu += took;
    state.SetIterationTime(took);
    if (withDialog) {
      PtyProgram program(DialogMenu());
      program.UntilSettled(&took);
      dialog += took;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["omenu_ms"] = 1000 * omenu / runs;
  if (withDialog) {
    state.counters["dialog_ms"] = 1000 * dialog / runs;
    state.counters["ratio"] = omenu / dialog;
  } else {
    state.SetLabel("dialog not installed (apt-get install dialog)");
  }
}
BENCHMARK(StartToFirstScreen)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void BytesPerKey(benchmark::State& state) {
  Folder();
  std::size_t omenu = 0, builder = 0;
  for (auto _ : state) {
    PtyProgram runtime({ORLAN_OMENU_PATH, "MENU.CFG"});
    runtime.UntilSettled();
    runtime.Send(Down);
    omenu = runtime.UntilSettled().size();

    // The builder browsing the same menu read from its library: ^R, the library offered,
    // the menu's name, ^C to browse (the command menu goes), then the same Down.
    PtyProgram designer({ORLAN_ORLANBLD_PATH});
    designer.UntilSettled();
    for (std::string_view key : {"\x12", "\r", "bench\r", "\x03"}) {
      designer.Send(key);
      designer.UntilSettled();
    }
    designer.Send(Down);
    builder = designer.UntilSettled().size();
  }
  state.counters["omenu_bytes"] = static_cast<double>(omenu);
  state.counters["builder_bytes"] = static_cast<double>(builder);
  state.counters["ratio"] = static_cast<double>(omenu) / static_cast<double>(builder);
}
BENCHMARK(BytesPerKey)->Iterations(3);

void ReturnFromCommand(benchmark::State& state) {
  Folder();
  std::string back;
  std::size_t first = 0;
  for (auto _ : state) {
    PtyProgram runtime({ORLAN_OMENU_PATH, "MENU.CFG"});
    first = runtime.UntilSettled().size();
    runtime.Send("\r");  // item 1 runs `true`, then the pause
    runtime.UntilSettled();
    runtime.Send("x");
    back = runtime.UntilSettled();
  }
  state.counters["bytes"] = static_cast<double>(back.size());
  state.counters["first_screen_bytes"] = static_cast<double>(first);
  state.counters["repaints"] = static_cast<double>(Count(back, Clear));
}
BENCHMARK(ReturnFromCommand)->Iterations(3);

}  // namespace

#endif
