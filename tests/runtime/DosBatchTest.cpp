/*
 * Tests writing a list of command lines out as OMENUDOS.BAT, using files in a temporary folder
 * made for each test. Both tests go through WriteLines, which wraps the lines as menu commands for
 * runtime::WriteDosBatch, and then look at what is left on disk. One covers a good write beside an
 * unrelated file, the other makes one DOS call fail per round.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DosBatch.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/UiState.h"
#include "ui/dos/DosFault.h"

namespace {

namespace fs = std::filesystem;
using dostest::ScratchDrives;

class DosBatch : public ::testing::Test {
 protected:
  DosBatch() : dir_(dostest::MakeTempDir()) {}
  ~DosBatch() override {
    ui::ResetUiState();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

bool WriteLines(const fs::path& folder, std::initializer_list<std::string_view> lines,
                std::string& error) {
  menu::SourceCommands commands;
  // Find below must be given the same key as Add, since its result is dereferenced unchecked.
  commands.Add(1, lines);
  return runtime::WriteDosBatch(folder.string(), *commands.Find(1), error);
}

TEST_F(DosBatch, TheLinesWithCrLfReplaceTheOldBatchAndNothingElse) {
  ScratchDrives::PutFile(dir_ / "OMENUDOS.BAK", "the editor's backup");
  ScratchDrives::PutFile(dir_ / "OMENUDOS.BAT", "old\r\n");
  std::string error;
  ASSERT_TRUE(WriteLines(dir_, {"CD \\WP", "WP \x82"}, error)) << error;
  // Byte 0x82 must come out unchanged: the text is not converted to UTF-8.
  EXPECT_EQ(ScratchDrives::FileBytes(dir_ / "OMENUDOS.BAT"), "CD \\WP\r\nWP \x82\r\n");
  EXPECT_EQ(ScratchDrives::FileBytes(dir_ / "OMENUDOS.BAK"), "the editor's backup");
  EXPECT_FALSE(fs::exists(dir_ / "OMENUDOS.$$$"));
  // The BAT and the BAK make two, so a leftover under any other name fails here too.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// Whichever step fails, the old file stands as it was, no new file is left beside it, and the
// error names the file.
TEST_F(DosBatch, AFailureAtAnyStepKeepsTheOldFile) {
  for (ui::DosCall call : {ui::DosCall::Create, ui::DosCall::Write, ui::DosCall::Close,
                           ui::DosCall::Commit, ui::DosCall::Rename}) {
    SCOPED_TRACE(static_cast<int>(call));
    ScratchDrives::PutFile(dir_ / "OMENUDOS.BAT", "old\r\n");
    ui::DosFailCall(call, 1, ui::DosError::WriteFault);
    std::string error;
    EXPECT_FALSE(WriteLines(dir_, {"ECHO OFF", "CLS"}, error));
    // The fault is armed outside the fixture, so each round disarms its own before the next one
    // starts.
    ui::DosClearFaults();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(error.rfind(dir_.string() + "/OMENUDOS.BAT: ", 0), 0u) << error;
    EXPECT_EQ(ScratchDrives::FileBytes(dir_ / "OMENUDOS.BAT"), "old\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "OMENUDOS.$$$"));
  }
  // The folder "gone" was never created, so this failure needs no armed fault.
  std::string error;
  EXPECT_FALSE(WriteLines(dir_ / "gone", {"CLS"}, error));
}

}  // namespace
