// A fresh folder for the program under test to have as its drive C:, removed with all that
// the program left in it when the test ends; its files put and read back by their bytes.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/ui/DosTestDrive.h"

namespace e2e {

struct ScratchDrive {
  ScratchDrive() : Dir(dostest::MakeTempDir()) {}
  ~ScratchDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(Dir, ignored);
  }
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;

  // `name` below the folder (an absolute path stands for itself).
  std::string Bytes(const std::filesystem::path& name) const {
    return dostest::ScratchDrives::FileBytes(Dir / name);
  }
  bool Exists(const std::filesystem::path& name) const {
    return std::filesystem::exists(Dir / name);
  }
  void Put(const std::filesystem::path& name, const std::string& bytes) const {
    dostest::ScratchDrives::PutFile(Dir / name, bytes);
  }

  std::filesystem::path Dir;
};

}  // namespace e2e
