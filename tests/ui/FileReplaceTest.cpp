#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "DosTestDrive.h"
#include "ui/dos/DosFault.h"
#include "ui/dos/FileReplace.h"

namespace {

namespace fs = std::filesystem;
using dostest::DosDriveFixture;
using FileReplace = DosDriveFixture;

TEST_F(FileReplace, TheOldFileBecomesTheBackupAndTheNewOneTakesItsName) {
  PutFile(Root / "MENU.LIB", "old");
  PutFile(Root / "MENU.BAK", "older");
  PutFile(Root / "MENU.$$$", "new");
  const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup("MENU.LIB");
  EXPECT_EQ(result.Failed, ui::ReplaceStep::Done);
  EXPECT_EQ(FileBytes(Root / "MENU.LIB"), "new");
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "old");
  EXPECT_FALSE(fs::exists(Root / "MENU.$$$"));

  // Without an old file there is nothing to back up.
  PutFile(Root / "A.$$$", "first");
  EXPECT_EQ(ui::ReplaceFileKeepingBackup("A").Failed, ui::ReplaceStep::Done);
  EXPECT_EQ(FileBytes(Root / "A"), "first");
}

TEST_F(FileReplace, ANameThatIsItsOwnBackupOrNewFileIsRefusedInAnyCase) {
  PutFile(Root / "menu.bak", "keep");
  PutFile(Root / "menu.$$$", "new");
  for (const char* name : {"MENU.BAK", "menu.bak", "Menu.$$$"}) {
    const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup(name);
    EXPECT_EQ(result.Failed, ui::ReplaceStep::InvalidName) << name;
    ui::DropWaitingFile(result);  // the "new file" is the name's own
  }
  EXPECT_EQ(FileBytes(Root / "menu.bak"), "keep");
  EXPECT_EQ(FileBytes(Root / "menu.$$$"), "new");
}

// A read-only file is not replaced, and nothing is left half done: no backup that is only a
// second name of the file (it would follow every later change of it), the old backup kept.
TEST_F(FileReplace, AReadOnlyFileStandsAsItWasWithItsBackup) {
  PutFile(Root / "MENU.CFG", "old");
  PutFile(Root / "MENU.BAK", "older");
  PutFile(Root / "MENU.$$$", "new");
  fs::permissions(Root / "MENU.CFG", fs::perms::owner_write, fs::perm_options::remove);
  const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup("MENU.CFG");
  EXPECT_EQ(result.Failed, ui::ReplaceStep::RenameNew);
  EXPECT_EQ(result.Error, ui::DosError::AccessDenied);
  EXPECT_EQ(FileBytes(Root / "MENU.CFG"), "old");
  EXPECT_EQ(FileBytes(Root / "MENU.BAK"), "older");
  EXPECT_EQ(FileBytes(Root / "MENU.$$$"), "new");
  EXPECT_EQ(fs::hard_link_count(Root / "MENU.CFG"), 1u);
}

TEST_F(FileReplace, EachStepStopsAtItsFailureAndSaysWhich) {
  // After a failure the old contents still stand under the name, except after a failed
  // folder sync, which comes once the new file has the name.
  struct Case {
    ui::DosCall call;
    std::size_t n;
    ui::ReplaceStep step;
    const char* lib;
    const char* bak;
    const char* fresh;
  } cases[] = {
      {ui::DosCall::Open, 1, ui::ReplaceStep::RenameNew, "old", "older", "new"},
      {ui::DosCall::Commit, 1, ui::ReplaceStep::RenameNew, "old", "older", "new"},
      {ui::DosCall::Delete, 1, ui::ReplaceStep::DeleteBackup, "old", "older", "new"},
      {ui::DosCall::Link, 1, ui::ReplaceStep::RenameOld, "old", nullptr, "new"},
      {ui::DosCall::Rename, 1, ui::ReplaceStep::RenameNew, "old", nullptr, "new"},
      {ui::DosCall::Commit, 2, ui::ReplaceStep::SyncFolder, "new", "old", nullptr},
  };
  for (const Case& c : cases) {
    PutFile(Root / "MENU.LIB", "old");
    PutFile(Root / "MENU.BAK", "older");
    PutFile(Root / "MENU.$$$", "new");
    ui::DosFailCall(c.call, c.n, ui::DosError::AccessDenied);
    const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup("MENU.LIB");
    ui::DosClearFaults();
    SCOPED_TRACE(static_cast<int>(c.step));
    EXPECT_EQ(result.Failed, c.step);
    EXPECT_EQ(result.Error, ui::DosError::AccessDenied);
    EXPECT_EQ(result.Backup.View(), "MENU.BAK");
    EXPECT_EQ(result.Fresh.View(), "MENU.$$$");
    EXPECT_EQ(FileBytes(Root / "MENU.LIB"), c.lib);
    EXPECT_EQ(fs::exists(Root / "MENU.BAK"), c.bak != nullptr);
    if (c.bak) {
      EXPECT_EQ(FileBytes(Root / "MENU.BAK"), c.bak);
    }
    EXPECT_EQ(fs::exists(Root / "MENU.$$$"), c.fresh != nullptr);
    fs::remove(Root / "MENU.BAK");
    fs::remove(Root / "MENU.$$$");
  }
}

// Files whose names are fixed bring their own names for the new contents and the backup.
TEST_F(FileReplace, NamesOfTheCallersChoosing) {
  PutFile(Root / "AUTOEXEC.BAT", "old");
  PutFile(Root / "AUTOEXEC.BAK", "older");
  PutFile(Root / "NEWAUTO.BAT", "new");
  ui::ReplaceResult result =
      ui::ReplaceFileFrom("C:\\NEWAUTO.BAT", "C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.BAK");
  EXPECT_EQ(result.Failed, ui::ReplaceStep::Done);
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "new");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "old");
  EXPECT_FALSE(fs::exists(Root / "NEWAUTO.BAT"));

  PutFile(Root / "NEWAUTO.BAT", "newer");
  result = ui::ReplaceFileFrom("C:\\NEWAUTO.BAT", "C:\\AUTOEXEC.BAT", "c:\\autoexec.bat");
  EXPECT_EQ(result.Failed, ui::ReplaceStep::InvalidName);
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "new");
}

// A caller that replaces many files in one folder puts the folder on the disk once itself: the
// replacement then ends with the rename, and the only commit it makes is the new file's.
TEST_F(FileReplace, TheFolderLeftToTheCallerIsNotPutOnTheDisk) {
  for (const bool backup : {true, false}) {
    SCOPED_TRACE(backup);
    PutFile(Root / "OMENUDOS.1", "old");
    PutFile(Root / "OMENU$$$.1", "new");
    ui::DosFailCall(ui::DosCall::Commit, 2, ui::DosError::WriteFault);
    const ui::ReplaceResult result =
        backup ? ui::ReplaceFileFrom("OMENU$$$.1", "OMENUDOS.1", "OMENUBAK.1",
                                     ui::FolderSync::ByCaller)
               : ui::ReplaceFileWithoutBackup("OMENU$$$.1", "OMENUDOS.1", ui::FolderSync::ByCaller);
    ui::DosClearFaults();
    EXPECT_EQ(result.Failed, ui::ReplaceStep::Done);
    EXPECT_EQ(FileBytes(Root / "OMENUDOS.1"), "new");
    EXPECT_EQ(fs::exists(Root / "OMENUBAK.1"), backup);
    fs::remove(Root / "OMENUBAK.1");
  }
}

// A file made afresh each time keeps no backup, and the name a backup would have (here the
// command file editor's) is not touched.
TEST_F(FileReplace, WithoutABackupTheOldFileGoesAndNoOtherNameIsTouched) {
  PutFile(Root / "OMENUDOS.BAK", "the editor's backup");
  // A new file gets its DOS name; an old one keeps its own.
  for (const char* old : {"", "omenudos.bat"}) {
    SCOPED_TRACE(old);
    const fs::path made = Root / (*old == '\0' ? "OMENUDOS.BAT" : old);
    if (*old != '\0') PutFile(made, "old");
    PutFile(Root / "omenudos.$$$", "new");
    EXPECT_EQ(ui::ReplaceFileWithoutBackup("omenudos.$$$", "omenudos.bat").Failed,
              ui::ReplaceStep::Done);
    EXPECT_EQ(FileBytes(made), "new");
    EXPECT_FALSE(fs::exists(Root / "omenudos.$$$"));
    fs::remove(made);
  }
  EXPECT_EQ(FileBytes(Root / "OMENUDOS.BAK"), "the editor's backup");
  EXPECT_EQ(ui::ReplaceFileWithoutBackup("omenudos.bat", "OMENUDOS.BAT").Failed,
            ui::ReplaceStep::InvalidName);
}

TEST_F(FileReplace, AHostWithoutSecondNamesRenamesTheOldFileInstead) {
  for (std::size_t failingRename : {0, 1, 2}) {
    PutFile(Root / "MENU.LIB", "old");
    PutFile(Root / "MENU.$$$", "new");
    ui::DosFailCall(ui::DosCall::Link, 1, ui::DosError::InvalidFunction);
    ui::DosFailCall(ui::DosCall::Rename, failingRename, ui::DosError::AccessDenied);
    const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup("MENU.LIB");
    ui::DosClearFaults();
    SCOPED_TRACE(failingRename);
    const ui::ReplaceStep expected[] = {ui::ReplaceStep::Done, ui::ReplaceStep::RenameOld,
                                        ui::ReplaceStep::RenameNew};
    EXPECT_EQ(result.Failed, expected[failingRename]);
    EXPECT_EQ(FileBytes(Root / (failingRename == 1 ? "MENU.LIB" : "MENU.BAK")), "old");
    EXPECT_EQ(FileBytes(Root / (failingRename == 0 ? "MENU.LIB" : "MENU.$$$")), "new");
    fs::remove(Root / "MENU.LIB");
    fs::remove(Root / "MENU.BAK");
    fs::remove(Root / "MENU.$$$");
  }
}

TEST_F(FileReplace, ACrashAtAnyStepLeavesACompleteFileUnderTheName) {
  // Each call the replacement makes, in order; a kill before the k-th is a crash after the
  // one before it. The old and the new contents are each kept under some name throughout.
  const std::pair<ui::DosCall, std::size_t> calls[] = {
      {ui::DosCall::Open, 1},   {ui::DosCall::Commit, 1}, {ui::DosCall::Close, 1},
      {ui::DosCall::Delete, 1}, {ui::DosCall::Link, 1},   {ui::DosCall::Rename, 1},
      {ui::DosCall::Commit, 2},
  };
  for (const auto& [call, n] : calls) {
    SCOPED_TRACE(static_cast<int>(call) * 10 + static_cast<int>(n));
    PutFile(Root / "MENU.LIB", "old");
    PutFile(Root / "MENU.BAK", "older");
    PutFile(Root / "MENU.$$$", "new");
    EXPECT_EXIT(
        {
          ui::DosKillAtCall(call, n, 9);
          ui::ReplaceFileKeepingBackup("MENU.LIB");
          _exit(0);
        },
        ::testing::ExitedWithCode(9), "");
    const std::string lib = FileBytes(Root / "MENU.LIB");
    EXPECT_TRUE(lib == "old" || lib == "new") << lib;
    EXPECT_TRUE(lib == "new" || FileBytes(Root / "MENU.$$$") == "new");
    EXPECT_TRUE(lib == "old" || FileBytes(Root / "MENU.BAK") == "old");
    fs::remove(Root / "MENU.LIB");
    fs::remove(Root / "MENU.BAK");
    fs::remove(Root / "MENU.$$$");
  }
}

}  // namespace
