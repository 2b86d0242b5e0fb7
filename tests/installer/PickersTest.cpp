// The drive list and the directory list as the installer runs them: which drives are
// offered, what a choice gives back, the lines written when there is none, the tree's byte
// budget, and the end of the run when a list cannot be created.
#include <cstdio>

#include "installer/pickers/DirectoryPicker.h"
#include "installer/pickers/DrivePicker.h"
#include "installer/shell/InstallerScreen.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosDrive.h"
#include "ui/memory/Heap.h"

namespace installertest {
namespace {

constexpr ui::BoxRect DriveWindow = {61, 10, 70, 20};

using PickersTest = InstallerTest;

TEST_F(PickersTest, OnlyMappedDrivesFromCOnAreValid) {
  MapDrive('A');
  MapDrive('D');
  ASSERT_EQ(ui::DosSelectDrive('D'), ui::DosError::None);
  EXPECT_TRUE(installer::IsValidDrive('C'));
  EXPECT_TRUE(installer::IsValidDrive('d'));
  EXPECT_TRUE(installer::IsValidDrive('A'));
  EXPECT_FALSE(installer::IsValidDrive('E'));
  EXPECT_FALSE(installer::IsValidDrive('#'));
  EXPECT_EQ(ui::DosCurrentDrive(), 'D');
}

TEST_F(PickersTest, DriveListHoldsTheValidDrivesFromCOn) {
  MapDrive('A');
  MapDrive('B');
  MapDrive('D');
  MapDrive('F');
  ASSERT_EQ(ui::DosSelectDrive('D'), ui::DosError::None);
  Key(ui::KeyDown);
  Key(ui::KeyDown);
  Key(ui::KeyEnter);
  installer::DrivePick pick;
  std::vector<ui::Cell> before = ui::ScreenCells();
  EXPECT_EQ(installer::PickDrive(DriveWindow, pick), std::nullopt);
  EXPECT_EQ(pick.Label.View(), " [ F: ] ");
  EXPECT_EQ(pick.Entry, 3);
  EXPECT_EQ(ui::DosCurrentDrive(), 'D');
  EXPECT_EQ(ui::ScreenCells(), before);

  const Snapshot& list = Wait(0);
  EXPECT_EQ(list.Text(10, 61, 10), "╒ Drives ╕");
  for (int row = 11; row <= 13; ++row) EXPECT_NE(list.Text(row, 62, 8), "        ") << row;
  EXPECT_EQ(list.Text(11, 62, 8), " [ C: ] ");
  EXPECT_EQ(list.Text(12, 62, 8), " [ D: ] ");
  EXPECT_EQ(list.Text(13, 62, 8), " [ F: ] ");
  EXPECT_EQ(list.Text(14, 62, 8), "        ");
}

TEST_F(PickersTest, EscInTheDriveListGivesNone) {
  Key(ui::KeyEsc);
  installer::DrivePick pick;
  EXPECT_EQ(installer::PickDrive(DriveWindow, pick), std::nullopt);
  EXPECT_EQ(pick.Label.View(), "NONE");
  EXPECT_EQ(pick.Entry, 0);
}

TEST_F(PickersTest, ListsThatCannotBeCreatedEndTheRunWithZero) {
  installer::DrivePick pick;
  ui::FailAllocationAfter(1);
  installer::StepEnd drive = installer::PickDrive(DriveWindow, pick);
  ASSERT_TRUE(drive.has_value());
  EXPECT_EQ(drive->ExitCode, 0);
  EXPECT_EQ(drive->Report, "Failed to Init PickList,  Status = 8");

  installer::InstallPathText path;
  ui::FailAllocationAfter(1);
  installer::StepEnd dir = installer::PickDirectory('C', path);
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(dir->ExitCode, 0);
  EXPECT_EQ(dir->Report, "Failed to Init PathList,  Status = 8");
  EXPECT_TRUE(Console().Waits.empty());
}

TEST_F(PickersTest, RootGivesItsBackslashAndASubdirectoryNone) {
  fs::create_directories(Root / "OMENU" / "MENUS");
  // Sorted before OMENU, but no DOS name: not in the tree, so one Down is still OMENU.
  fs::create_directory(Root / "LongDirectoryName");
  installer::InstallPathText path;
  Key(ui::KeyEnter);
  EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
  EXPECT_EQ(path.View(), "c:\\");
  Key(ui::KeyDown);
  Key(ui::KeyEnter);
  EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
  EXPECT_EQ(path.View(), "c:\\omenu");
  // The list starts on the drive's current directory.
  ASSERT_EQ(ui::DosChangeDir("C:\\OMENU\\MENUS"), ui::DosError::None);
  Key(ui::KeyEnter);
  EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
  EXPECT_EQ(path.View(), "c:\\omenu\\menus");
  EXPECT_EQ(Wait(2).Text(5, 25, 1), "╒");
  EXPECT_EQ(Wait(2).Text(20, 60, 1), "╛");
}

// A directory that DOS cannot make current (more than 64 characters after "c:") is no
// choice: the launcher could not be written in it, and cut to the install path's 79
// characters it would name another directory.
TEST_F(PickersTest, APathLongerThanDosCanMakeCurrentIsNoChoice) {
  const std::string above = "aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff";
  struct Case {
    const char* Last;  // the deepest name, after 54 characters
    bool Chosen;
  };
  for (Case c : {Case{"ggggg.ggg", true}, Case{"gggggg.ggg", false}, Case{"gggggggg.ggg", false}}) {
    SCOPED_TRACE(c.Last);
    TearDown();
    SetUp();
    const std::string last = c.Last;
    fs::path deepest = Root;
    for (char letter = 'a'; letter <= 'f'; ++letter) deepest /= std::string(8, letter);
    fs::create_directories(deepest / last);
    installer::Installer().TextAttr = 0x1E;
    installer::ResetTextWindow();
    installer::InstallPathText path("c:\\old");
    Key(ui::KeyEnd);
    Key(ui::KeyEnter);
    EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
    if (c.Chosen) {
      EXPECT_EQ(path.View(), "c:\\" + above + "\\" + last);
    } else {
      EXPECT_TRUE(path.Empty()) << path.View();
      EXPECT_EQ(Row(1, 1, 32), "Directory path too long for DOS ");
    }
  }
}

TEST_F(PickersTest, ATreeOverTheByteBudgetListsWhatFits) {
  // Each directory takes six bytes and its name, the root six: 726 of these fit in 8000.
  for (int n = 0; n < 800; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "d%04d", n);
    fs::create_directory(Root / name);
  }
  installer::InstallPathText path;
  Key(ui::KeyEnd);
  Key(ui::KeyEnter);
  EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
  EXPECT_EQ(path.View(), "c:\\d0725");
}

TEST_F(PickersTest, NoChoiceWritesWhyAtTheCursor) {
  installer::Installer().TextAttr = 0x1E;
  installer::ResetTextWindow();
  installer::InstallPathText path("c:\\old");
  Key(ui::KeyEsc);
  EXPECT_EQ(installer::PickDirectory('C', path), std::nullopt);
  EXPECT_TRUE(path.Empty());
  EXPECT_EQ(Row(1, 1, 22), "No directory selected ");
  EXPECT_EQ(ui::CellAt(1, 1).Attr, 0x1E);

  EXPECT_EQ(installer::PickDirectory('Q', path), std::nullopt);
  EXPECT_TRUE(path.Empty());
  EXPECT_EQ(Row(2, 1, 41), "Error selecting directory, Result = 20015");
  EXPECT_EQ(ui::GetCursor().Row, 3);
  EXPECT_EQ(Console().Waits.size(), 1u);
}

}  // namespace
}  // namespace installertest
