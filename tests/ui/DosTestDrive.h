// A fresh host directory per test, mapped as drive C: (and others on request), on a platform
// layer made fresh before and after; host files read and written by their bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/ProgramRun.h"
#include "ui/UiState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"

namespace ui {

// Failures show the DOS error by number and text.
inline void PrintTo(DosError error, std::ostream* out) {
  *out << DosErrorNumber(error) << " (" << DosErrorText(error) << ")";
}

}  // namespace ui

namespace dostest {

namespace fs = std::filesystem;

inline fs::path MakeTempDir() {
  return programrun::MakeScratchDir("orlandos");
}

// A fresh host directory mapped as drive C: (and others on request), for the fixtures of the
// file layer, the menu library and the builder's file commands. Start maps it on the platform
// layer as the fixture made it fresh (its screen and settings stay); Stop makes the layer
// fresh again, closing what a failed test left open, before the files go.
class ScratchDrives {
 public:
  fs::path Top;   // holds the drives, so that "outside a drive" exists to be reached for
  fs::path Root;  // drive C:

  void Start() {
    Top = MakeTempDir();
    Root = Top / "c";
    fs::create_directory(Root);
    ASSERT_EQ(ui::DosMapDrive('C', Root.string()), ui::DosError::None);
  }
  void Stop() {
    ui::ResetUiState();
    std::error_code ignored;
    fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Top, ignored);
  }

  fs::path MapDrive(char letter) {
    fs::path dir = Top / std::string(1, letter);
    fs::create_directory(dir);
    EXPECT_EQ(ui::DosMapDrive(letter, dir.string()), ui::DosError::None);
    return dir;
  }
  static void PutFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string FileBytes(const fs::path& path) { return programrun::FileBytes(path); }
};

// The file layer's tests: a fresh platform layer (on the console installed), then the drives.
struct DosDriveFixture : ::testing::Test, ScratchDrives {
  void SetUp() override {
    ui::ResetUiState();
    Start();
  }
  void TearDown() override { Stop(); }
};

}  // namespace dostest
