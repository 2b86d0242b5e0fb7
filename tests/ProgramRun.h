// A built program run as a process in a scratch folder of its own, its standard output and
// error read back from files there; for the tests of what programs do before the screen.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace programrun {

namespace fs = std::filesystem;

struct Outcome {
  int Status = -1;  // -1 for a run ended by a signal
  std::string Out;
  std::string Err;
};

// A new folder below the temporary directory, named `stem-XXXXXX`, by its real path.
inline fs::path MakeScratchDir(const std::string& stem) {
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  return fs::canonical(pattern);
}

// A file's bytes; none when it is missing.
inline std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// `command` run by the shell in `dir`, standard output to `out` there (read back when it is
// out.txt), standard error to err.txt.
inline Outcome RunIn(const fs::path& dir, const std::string& command,
                     const std::string& out = "out.txt") {
  std::string line = "cd '";
  line += dir.string();
  line += "' && ";
  line += command;
  line += " >";
  line += out;
  line += " 2>err.txt";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(dir / "out.txt"),
          FileBytes(dir / "err.txt")};
}

}  // namespace programrun
