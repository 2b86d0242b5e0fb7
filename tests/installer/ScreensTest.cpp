// The installer's fixed screen and its boxes, cell by cell, as the user sees them while
// the installer waits.
#include <string>

#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/Welcome.h"
#include "tests/installer/InstallerFixture.h"
#include "tests/ui/TestScreen.h"
#include "ui/dos/DosDrive.h"
#include "ui/input/Keyboard.h"
#include "ui/memory/Heap.h"

namespace installertest {
namespace {

// A count below zero would turn into a huge size_t in the cast and make the string constructor
// throw, so callers pass widths of zero or more.
std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

void DrawFixedScreen() {
  installer::DrawBackground();
  installer::DrawTitleBox();
}

using ScreensTest = InstallerTest;

TEST_F(ScreensTest, TitleBoxAndShadedBackground) {
  DrawFixedScreen();
  // The title box over rows 1 to 5, its title in white, its inside cyan on blue; the shade
  // below it.
  screentest::ScreenPicture expected;
  // The top row adds up to 80 cells: corner and 28 bars fill columns 1 to 29, the 22-character
  // title columns 30 to 51, then 28 bars and a corner columns 52 to 80.
  expected.WriteUtf8(1, 1, "╒" + Repeat("═", 28), 0x1E)
      .Write(30, 1, " Orlan-Menu Installer ", 0x1F)
      .WriteUtf8(52, 1, Repeat("═", 28) + "╕", 0x1E)
      .Fill(2, 2, 79, 4, {' ', 0x13})
      .WriteUtf8(1, 5, "╘" + Repeat("═", 78) + "╛", 0x1E);
  // The fill above covers columns 2 to 79 only, so the side bars in columns 1 and 80 are set here
  // in their own colour.
  for (int row = 2; row <= 4; ++row) {
    expected.WriteUtf8(1, row, "│", 0x1E).WriteUtf8(80, row, "│", 0x1E);
  }
  for (int row = 6; row <= 25; ++row) expected.WriteUtf8(1, row, Repeat("░", 80), 0x03);
  EXPECT_TRUE(screentest::ScreenIs(expected));
}

TEST_F(ScreensTest, MessageLineClearsItsThreeRowsFirst) {
  DrawFixedScreen();
  // This message is 66 characters long and the next one 14, so without the clearing 52 characters
  // of it would still stand behind the second.
  installer::ShowInstallerMessage(
      "Install Complete. Press any key to continue ... and return to DOS.");
  installer::ShowInstallerMessage("Working.......");
  EXPECT_EQ(Row(2, 2, 78), Blanks(78));
  EXPECT_EQ(Row(3), "│   Working......." + Blanks(61) + "│");
  EXPECT_EQ(Row(4, 2, 78), Blanks(78));
  Snapshot screen{ui::ScreenCells(), ui::GetCursor()};
  // The title box leaves these cells in 0x13, so this also proves that the clearing recolours all
  // three rows, not just the one with text.
  for (int row = 2; row <= 4; ++row) EXPECT_TRUE(screen.AttrIs(row, 2, 78, 0x1E)) << row;
  installer::ClearInstallerMessage();
  EXPECT_EQ(Row(3, 2, 78), Blanks(78));
  // Clearing must stop at column 79, or it would wipe the right side of the title box.
  EXPECT_EQ(Row(3, 80, 1), "│");
}

TEST_F(ScreensTest, WelcomeBoxStaysUntilAKeyAndLeavesTheKeyWaiting) {
  DrawFixedScreen();
  std::vector<ui::Cell> before = ui::ScreenCells();
  // The key is queued before the call because ShowWelcome returns only after one has arrived.
  Keys("y");
  installer::ShowWelcome();
  ASSERT_EQ(Console().Waits.size(), 1u);
  // The box is gone again when ShowWelcome returns, so its cells are checked in the snapshot taken
  // at the wait.
  const Snapshot& box = Wait(0);
  // 14 shaded cells put the left corner in column 15; the 51-cell box ends in column 65, and 15
  // more cells complete the 80.
  EXPECT_EQ(box.Text(6), Repeat("░", 14) + "╒" + Repeat("═", 49) + "╕" + Repeat("░", 15));
  EXPECT_TRUE(box.AttrIs(6, 15, 51, 0x1E));
  EXPECT_EQ(box.Text(7, 15, 51), "│      Welcome to the OrlanMenu Installer         │");
  EXPECT_TRUE(box.AttrIs(7, 16, 45, 0x1E));
  EXPECT_EQ(box.Text(8, 16, 49), Blanks(49));
  EXPECT_EQ(box.Text(9, 16, 45), "  To Install Omenu correctly, you will be    ");
  EXPECT_EQ(box.Text(12, 16, 45), "  refers to features like CALL and @ECHO.    ");
  EXPECT_EQ(box.Text(20, 16, 45), "  that task for you.                         ");
  for (int row = 9; row <= 20; ++row) EXPECT_TRUE(box.AttrIs(row, 16, 45, 0x1F)) << row;
  EXPECT_EQ(box.Text(21, 16, 49), Blanks(49));
  EXPECT_EQ(box.Text(22, 16, 45), "         [Press any Key When Ready]          ");
  EXPECT_TRUE(box.AttrIs(22, 16, 45, 0x1E));
  // The text lines are 45 wide, columns 16 to 60, in an inside of 49; the four cells left over, 61
  // to 64, keep the box's own colour.
  for (int row = 7; row <= 24; ++row) EXPECT_TRUE(box.AttrIs(row, 61, 4, 0x13)) << row;
  EXPECT_EQ(box.Text(25, 15, 51), "╘" + Repeat("═", 49) + "╛");

  EXPECT_EQ(ui::ScreenCells(), before);
  ASSERT_TRUE(ui::KeyPending());
  // Getting the same key back shows that the box only looked for a key and did not take it from
  // the queue.
  EXPECT_EQ(ui::ReadKey(), ui::KeyForChar('y'));
}

TEST_F(ScreensTest, WelcomeBoxWithoutMemoryForItsSaveIsSkipped) {
  DrawFixedScreen();
  std::vector<ui::Cell> before = ui::ScreenCells();
  // Set after the drawing, so that the failure hits the first allocation ShowWelcome makes.
  ui::FailAllocationAfter(1);
  installer::ShowWelcome();
  EXPECT_TRUE(Console().Waits.empty());
  EXPECT_EQ(ui::ScreenCells(), before);
}

TEST_F(ScreensTest, ConfigDataBoxShowsWhatWasFoundAtStart) {
  setenv("ORLAN_DOS_PATH", "C:\\DOS;C:\\UTIL", 1);
  setenv("ORLAN_DOS_VERSION", "3.30", 1);
  // The host directory under Root is what DOS sees as C:\START, so it must exist before the change
  // of directory.
  fs::create_directory(Root / "START");
  ASSERT_EQ(ui::DosChangeDir("C:\\START"), ui::DosError::None);
  DrawFixedScreen();
  installer::ShowConfigData();
  installer::WriteLaterLabels();
  // An assertion that ends the test here, since the next line dereferences the optional.
  ASSERT_TRUE(installer::Installer().SystemPath);
  EXPECT_EQ(installer::Installer().SystemPath->View(), "C:\\DOS;C:\\UTIL");
  EXPECT_EQ(installer::Installer().StartDir.View(), "C:\\START");

  Snapshot box{ui::ScreenCells(), ui::GetCursor()};
  // The frame spans columns 4 to 75: a corner, 29 bars, the 11-character title from column 34, 30
  // bars and a corner make 72.
  EXPECT_EQ(box.Text(9, 4, 72), "╒" + Repeat("═", 29) + "Config data" + Repeat("═", 30) + "╕");
  EXPECT_TRUE(box.AttrIs(9, 4, 30, 0x13));
  EXPECT_TRUE(box.AttrIs(9, 34, 11, 0x1F));
  EXPECT_EQ(box.Text(10, 4, 72), "│" + Blanks(70) + "│");
  // The label takes 15 cells from column 5 and 5 blanks follow, so the version starts in column
  // 25, just past the 18 label columns (7 to 24) whose colour is checked below.
  EXPECT_EQ(box.Text(11, 5, 70), "  Dos Version: " + Blanks(5) + "3.30" + Blanks(46));
  EXPECT_EQ(box.Text(12, 5, 70), Blanks(70));
  EXPECT_EQ(box.Text(13, 5, 70), "  System Path: " + Blanks(55));
  EXPECT_EQ(box.Text(14, 5, 70), "  C:\\DOS;C:\\UTIL" + Blanks(54));
  EXPECT_EQ(box.Text(15, 5, 70), "  Current Path: " + Blanks(54));
  EXPECT_EQ(box.Text(16, 5, 70), "  C:\\START" + Blanks(60));
  EXPECT_EQ(box.Text(17, 5, 70), "  Install Omenu On: " + Blanks(50));
  EXPECT_EQ(box.Text(18, 5, 70), "  Path For Install: " + Blanks(50));
  EXPECT_EQ(box.Text(19, 5, 70), "  Edit PATH :       " + Blanks(50));
  EXPECT_EQ(box.Text(20, 4, 72), "╘" + Repeat("═", 70) + "╛");
  for (int row : {11, 13, 15, 17, 18, 19}) EXPECT_TRUE(box.AttrIs(row, 7, 18, 0x13)) << row;
  EXPECT_TRUE(box.AttrIs(11, 25, 4, 0x1E));
  EXPECT_TRUE(box.AttrIs(14, 7, 14, 0x1E));
  EXPECT_TRUE(box.AttrIs(16, 7, 8, 0x1E));
  // Only the directory's own 8 characters change colour; the rest of the row from column 15 on
  // keeps the box's.
  EXPECT_TRUE(box.AttrIs(16, 15, 34, 0x13));
  EXPECT_EQ(box.Text(24, 57, 22), "OrlanMenu 1.0 (c) 2026");
  EXPECT_TRUE(box.AttrIs(24, 57, 22, 0x13));
  // The 22-character notice covers columns 57 to 78; the shade must be untouched on both sides of
  // it.
  EXPECT_EQ(box.Text(24, 56, 1), "░");
  EXPECT_EQ(box.Text(24, 79, 2), "░░");
}

// The whole PATH is kept for Reset.Bat; the box shows what fits inside its frame.
TEST_F(ScreensTest, ALongPathIsKeptWholeAndShownUpToTheFrame) {
  // The path is 3 + 196 + 2 = 201 characters, far more than the 68 cells between column 7 and the
  // frame in column 75, so the row shows "C:\" and 65 of the P's.
  std::string path = "C:\\" + std::string(196, 'P') + ";X";
  setenv("ORLAN_DOS_PATH", path.c_str(), 1);
  DrawFixedScreen();
  installer::ShowConfigData();
  ASSERT_TRUE(installer::Installer().SystemPath);
  EXPECT_EQ(installer::Installer().SystemPath->View(), path);
  EXPECT_EQ(Row(14, 7, 68), "C:\\" + std::string(65, 'P'));
  EXPECT_EQ(Row(14, 75, 1), "│");
}

// A host that gives DOS no PATH: none is known, and none shown.
TEST_F(ScreensTest, NoPathIsNoneKnown) {
  DrawFixedScreen();
  installer::ShowConfigData();
  EXPECT_FALSE(installer::Installer().SystemPath);
  EXPECT_EQ(Row(14, 7, 68), std::string(68, ' '));
}

TEST_F(ScreensTest, CurrentPathRowIsBlankedBeforeEachDirectory) {
  DrawFixedScreen();
  installer::ShowConfigData();
  installer::ShowCurrentPath("D:\\A\\VERY\\LONG\\DIRECTORY");
  // Three characters after 24: without the blanking, 21 characters of the longer directory would
  // remain behind "D:\".
  installer::ShowCurrentPath("D:\\");
  EXPECT_EQ(Row(16, 5, 70), "  D:\\" + Blanks(65));
}

TEST(DosVersionText, MajorAndMinorWithoutLeadingZeros) {
  struct Case {
    ui::DosVersionNumber Version;
    const char* Text;
  };
  // A minor number of 1 gives "4.1", not "4.01", and a zero is still written. The last case shows
  // the limit of five characters: "10.10" just fits, while "100.99" loses its last digit.
  const Case cases[] = {
      {{3, 30}, "3.30"}, {{4, 1}, "4.1"},     {{5, 0}, "5.0"},
      {{6, 22}, "6.22"}, {{10, 10}, "10.10"}, {{100, 99}, "100.9"},
  };
  for (const Case& c : cases) EXPECT_EQ(installer::DosVersionText(c.Version), c.Text);
}

}  // namespace
}  // namespace installertest
