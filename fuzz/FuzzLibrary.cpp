// The scratch drive lives in memory-backed /dev/shm where there is one, so an input costs a
// few system calls rather than disk writes.
#include "FuzzLibrary.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "menu/MenuModel.h"
#include "ui/UiState.h"
#include "ui/dos/DosDrive.h"

namespace fuzzlib {
namespace {

namespace fs = std::filesystem;

// Made at the first input and removed, with what it holds, when the process ends: a static's
// destructor, since a function registered with atexit while the static is being made would
// run only after the static had gone. The process id in the name lets a caller tell its own.
class ScratchFolder {
 public:
  ScratchFolder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / ("orlanfuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Scratch() {
  static const ScratchFolder folder;
  return folder.Path();
}

}  // namespace

void StartInput() {
  ui::ResetUiState();
  menu::ResetMenuEngine();
  Require(ui::DosMapDrive('C', Scratch().string()) == ui::DosError::None, "map drive C:");
  for (const auto& entry : fs::directory_iterator(Scratch())) fs::remove(entry.path());
}

void PutFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(Scratch() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string FileBytes(std::string_view name) {
  std::ifstream in(Scratch() / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void RemoveFile(std::string_view name) {
  fs::remove(Scratch() / name);
}

bool FileExists(std::string_view name) {
  return fs::exists(Scratch() / name);
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzzlib
