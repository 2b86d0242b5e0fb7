// What the file benchmarks share: a scratch folder as drive C: (in memory where there is
// /dev/shm, so that the code is measured, not the disk), the limit they set each file
// operation against (a file's bytes moved in one piece through the same file layer), and the
// loop that times the one against the other.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/UiState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Mapped as C: on the platform layer as it stands when made; the layer is made fresh again,
// closing its files, before the folder goes.
class ScratchDrive {
 public:
  ScratchDrive() {
    namespace fs = std::filesystem;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "orlanbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    ui::DosMapDrive('C', dir_.string());
  }
  ~ScratchDrive() {
    ui::ResetUiState();
    std::filesystem::remove_all(dir_);
  }
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;

  std::filesystem::path Host(const char* name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

// The seconds it takes to read `from` into `buffer` in one piece (the buffer holds the whole
// file) and, unless `to` is null, to write what was read to a new file `to`, committed when
// `commit` says so.
inline double CopySeconds(const char* from, const char* to, ui::HeapBuffer& buffer, bool commit) {
  const Clock::time_point start = Clock::now();
  ui::DosHandle in = ui::NoDosHandle;
  ui::DosHandle out = ui::NoDosHandle;
  std::size_t got = 0;
  std::size_t written = 0;
  ui::DosOpenFile(from, ui::DosAccess::Read, in);
  ui::DosRead(in, buffer.Data(), buffer.Size(), got);
  ui::DosClose(in);
  if (to == nullptr) return Since(start);
  ui::DosCreateFile(to, out);
  ui::DosWrite(out, buffer.Data(), got, written);
  if (commit) ui::DosCommitFile(out);
  ui::DosClose(out);
  return Since(start);
}

// Seconds in all, over the iterations, of the operation and of its limit.
struct Timings {
  double Operation = 0;
  double Limit = 0;
};

// Each iteration runs `prepare` untimed, times `operation` as the iteration's time, then adds
// the seconds `limit` gives back (it times itself, so what it checks first does not count).
template <typename Prepare, typename Operation, typename Limit>
Timings TimeAgainstLimit(benchmark::State& state, Prepare prepare, Operation operation,
                         Limit limit) {
  Timings timings;
  for (auto _ : state) {
    prepare();
    const Clock::time_point start = Clock::now();
    operation();
    const double seconds = Since(start);
    state.SetIterationTime(seconds);
    timings.Operation += seconds;
    timings.Limit += limit();
  }
  return timings;
}

}  // namespace bench
