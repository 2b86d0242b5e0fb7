#include <gtest/gtest.h>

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
    EXPECT_EQ(ui::ReplaceFileKeepingBackup(name).Failed, ui::ReplaceStep::InvalidName) << name;
  }
  EXPECT_EQ(FileBytes(Root / "menu.bak"), "keep");
}

TEST_F(FileReplace, EachStepStopsAtItsFailureAndSaysWhich) {
  struct Case {
    ui::DosCall call;
    std::size_t n;
    ui::ReplaceStep step;
    const char* lib;
    const char* bak;
  } cases[] = {
      {ui::DosCall::Delete, 1, ui::ReplaceStep::DeleteBackup, "old", "older"},
      {ui::DosCall::Rename, 1, ui::ReplaceStep::RenameOld, "old", nullptr},
      {ui::DosCall::Rename, 2, ui::ReplaceStep::RenameNew, nullptr, "old"},
  };
  for (const Case& c : cases) {
    PutFile(Root / "MENU.LIB", "old");
    PutFile(Root / "MENU.BAK", "older");
    PutFile(Root / "MENU.$$$", "new");
    ui::DosFailCall(c.call, c.n, ui::DosError::AccessDenied);
    const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup("MENU.LIB");
    ui::DosClearFaults();
    EXPECT_EQ(result.Failed, c.step);
    EXPECT_EQ(result.Error, ui::DosError::AccessDenied);
    EXPECT_EQ(result.Backup.View(), "MENU.BAK");
    EXPECT_EQ(result.Fresh.View(), "MENU.$$$");
    EXPECT_EQ(FileBytes(Root / "MENU.$$$"), "new");  // the new contents are never lost
    if (c.lib) {
      EXPECT_EQ(FileBytes(Root / "MENU.LIB"), c.lib);
    }
    if (c.bak) {
      EXPECT_EQ(FileBytes(Root / "MENU.BAK"), c.bak);
    }
    fs::remove(Root / "MENU.LIB");
  }
}

}  // namespace
