// The real orlanbld in tmux at 80 x 25: the start-up screen with its colours, the shortcuts
// and their states, adding, moving and removing items, quitting, and the monochrome look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/TmuxSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

// Terminal colours of the PC colours used here (blue and red swap places).
constexpr int Blue = 4;
constexpr int LightGrey = 7;
constexpr int Yellow = 11;  // PC bright yellow (14)

using e2e::BuilderE2eTest;

TEST_F(BuilderE2eTest, StartsWithTheItemPullDownOpenOnAdd) {
  EXPECT_EQ(Row(7, 8, 67).substr(0, 9), "  Global ") << session_.Text();
  EXPECT_EQ(Row(7, 48, 6), " Item ");
  EXPECT_EQ(Row(9, 43, 16), "║ Add       ^I ║");
  e2e::ScreenCell add = session_.CellAt(45, 9);
  EXPECT_EQ(add.Style.Foreground, Yellow);
  EXPECT_EQ(add.Style.Background, LightGrey);
  e2e::ScreenCell edit = session_.CellAt(45, 10);
  EXPECT_EQ(edit.Style.Background, Blue) << "disabled items in the disabled colour";
  EXPECT_EQ(Row(25, 1, 38), " Add a new item to the current submenu");
  EXPECT_EQ(Row(2, 1, 5), "╔══╗ ");
  EXPECT_EQ(Row(3, 1, 5), "╚══╝ ");
}

TEST_F(BuilderE2eTest, QuitAtOnceAsksNothing) {
  session_.SendKeys({"C-q"});
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(BuilderE2eTest, QuitAfterAChangeAsksAndEnterKeepsTheBuilder) {
  AddItem("One");
  Keys({"C-q"});
  EXPECT_EQ(session_.Row(25).substr(0, 58),
            "Current menu not written to library. Abandon changes? [N] ");
  Keys({"Enter"});
  EXPECT_EQ(session_.Text().find("exit="), std::string::npos);
  EXPECT_EQ(Row(25, 1, 38), " Add a new item to the current submenu");
  Keys({"C-q", "y"});
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(BuilderE2eTest, RemovedShortcutsDoNothing) {
  std::string before = session_.Text();
  for (const char* key : {"C-w", "C-e", "C-a", "C-o", "C-c", "C-n", "C-s", "C-d", "C-g"}) {
    Keys({key});
    EXPECT_EQ(session_.Text(), before) << key;
  }
  AddItem("One");
  // Now everything but ^W works; Write lib and ^W come with the change.
  Keys({"C-e"});
  EXPECT_EQ(Row(25, 1, 11), "Item name: ");
  Keys({"Escape"});
}

TEST_F(BuilderE2eTest, AShortcutWorksWithAnotherPullDownOpen) {
  Keys({"Right"});  // File
  EXPECT_EQ(Row(9, 53, 20), "║ Read lib        ^R");
  Keys({"Tab"});
  EXPECT_EQ(Row(25, 1, 11), "Item name: ");
  Type("Solo");
  Keys({"Enter", "Enter"});
  EXPECT_EQ(Row(3, 1, 8), "║ Solo ║");
}

TEST_F(BuilderE2eTest, EscAtTheTopLevelStartsANewChoice) {
  Keys({"Escape"});
  std::string atBar = session_.Text();
  EXPECT_EQ(Row(9, 43, 3), "▀▀▀") << "the pull-down closed";
  Keys({"Escape"});
  EXPECT_EQ(session_.Text(), atBar);
  Keys({"Enter"});
  EXPECT_EQ(Row(9, 43, 16), "║ Add       ^I ║");
}

TEST_F(BuilderE2eTest, ItemsAreAddedMovedAndRemovedWhereTheyBelong) {
  AddItem("One");
  AddItem("Two");
  EXPECT_EQ(Row(3, 1, 7), "║ One ║");
  EXPECT_EQ(Row(4, 1, 7), "║ Two ║");
  // Move Two two rows down.
  Keys({"C-a", "Down", "Down", "Enter"});
  // The box reaches under the bar, which starts at column 7 of row 6.
  EXPECT_EQ(Row(4, 1, 7), "║     ║");
  EXPECT_EQ(Row(6, 1, 6), "║ Two ");
  EXPECT_EQ(Row(7, 1, 6), "╚═════");
  // Order: Two before One (list order and places are exchanged).
  Keys({"C-o", "Up", "Enter"});
  EXPECT_EQ(Row(3, 1, 7), "║ Two ║");
  EXPECT_EQ(Row(6, 1, 6), "║ One ");
  // Remove the current item (Two): Up from Add wraps to Remove.
  Keys({"Up", "Enter"});
  EXPECT_EQ(Row(25, 1, 42), "Are you sure you want to remove item? [N] ");
  Keys({"y"});
  EXPECT_EQ(Row(3, 1, 7), "║ One ║") << session_.Text();
  EXPECT_EQ(Row(4, 1, 7), "║     ║");
}

TEST_F(BuilderE2eTest, LeavesTheDesignedMenuAndTheCursorAtTheBottomLeft) {
  AddItem("One");
  Keys({"C-q", "y"});
  ASSERT_EQ(WaitForExit(), 0) << session_.Text();
  EXPECT_EQ(Row(25, 1, 7), "exit=0 ") << "the cursor was on column 1 of row 25";
  EXPECT_EQ(Row(2, 1, 8), "╔═════╗ ");
  EXPECT_EQ(Row(3, 1, 8), "║ One ║ ");
  EXPECT_EQ(Row(4, 1, 8), "╚═════╝ ");
  EXPECT_EQ(session_.Row(7).find_first_not_of(' '), std::string::npos)
      << "the command menu is gone";
  EXPECT_EQ(session_.CellAt(3, 3).Style.Foreground, 11) << "in the menu's own colours";
}

class MonochromeBuilderE2eTest : public BuilderE2eTest {
 protected:
  MonochromeBuilderE2eTest() : BuilderE2eTest({"NO_COLOR=1"}) {}
};

TEST_F(MonochromeBuilderE2eTest, NoColourGivesTheMonochromeLook) {
  e2e::ScreenCell add = session_.CellAt(45, 9);
  EXPECT_TRUE(add.Style.Reverse) << "selected 0x70 is reverse video";
  e2e::ScreenCell body = session_.CellAt(45, 11);
  EXPECT_FALSE(body.Style.Reverse);
  EXPECT_EQ(body.Style.Foreground, -1);
}

}  // namespace

#endif
