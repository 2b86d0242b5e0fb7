// The real orlanbld in tmux: a menu of three levels designed with the keyboard, its boxes
// dragged, resized, retitled and recoloured, and a child tree killed, each step read back
// from the screen where the rules put the boxes and their colours.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/TmuxSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

// Terminal colours of PC colours (blue and red swap places).
constexpr int TerminalBlack = 0;
constexpr int TerminalBlue = 4;
constexpr int TerminalGreen = 2;
constexpr int TerminalCyan = 6;
constexpr int TerminalYellow = 11;  // PC 14

using SubmenuE2eTest = e2e::BuilderE2eTest;

TEST_F(SubmenuE2eTest, ThreeLevelsAreDesignedAndDraggedWhereTheRulesPutThem) {
  DesignThreeLevels();
  // The grandchild alone, six columns right and one row down.
  Keys({"C-d"});
  EXPECT_EQ(Row(25, 1, 24), "Use cursor keys to move.");
  for (int i = 0; i < 6; ++i) session_.SendKeys({"Right"});
  Keys({"Down", "Enter"});
  EXPECT_EQ(Row(19, 15, 8), "║ Bash ║") << session_.Text();
  EXPECT_EQ(Row(17, 5, 10), "╚════════╝") << "the child's lower line is given back";
  EXPECT_EQ(Row(18, 9, 6), "      ");
  // Back in the child, Drag takes its descendants along.
  BrowseUp(1);
  Keys({"C-d", "Right", "Right", "Enter"});
  EXPECT_EQ(Row(14, 7, 10), "╔════════╗") << session_.Text();
  EXPECT_EQ(Row(16, 7, 10), "║ Shell  ║");
  EXPECT_EQ(Row(19, 15, 8), "        ") << "the grandchild is not open";
  // Enter on Shell opens the grandchild where it went along; Space makes it current.
  Keys({"C-c", "Enter", "Space"});
  EXPECT_EQ(Row(19, 17, 8), "║ Bash ║") << session_.Text();
  // The colours of the defaults: yellow frame, cyan body, the current item yellow on blue.
  EXPECT_EQ(session_.CellAt(17, 18).Style.Foreground, TerminalYellow);
  EXPECT_EQ(session_.CellAt(19, 19).Style.Foreground, TerminalYellow);
  EXPECT_EQ(session_.CellAt(19, 19).Style.Background, TerminalBlue);
  EXPECT_EQ(session_.CellAt(10, 15).Style.Foreground, TerminalCyan) << "Editor, not current";
}

TEST_F(SubmenuE2eTest, TheCurrentBoxIsResizedRetitledAndRecoloured) {
  DesignThreeLevels();
  // Submenu > Resize: two columns wider, two rows lower; it cannot shrink below its item.
  Keys({"Left", "r"});
  EXPECT_EQ(Row(25, 1, 26), "Use cursor keys to resize.") << session_.Text();
  Keys({"Left", "Up", "Right", "Right", "Down", "Down", "Enter"});
  EXPECT_EQ(Row(17, 9, 10), "╔════════╗") << session_.Text();
  EXPECT_EQ(Row(18, 9, 10), "║ Bash   ║");
  EXPECT_EQ(Row(21, 9, 10), "╚════════╝");
  // Submenu > Title: centred on the top line in the title colour, yellow on green.
  Keys({"t"});
  EXPECT_EQ(Row(25, 1, 7), "Title: ");
  Type("Sh");
  Keys({"Enter"});
  EXPECT_EQ(Row(17, 9, 10), "╔═══Sh═══╗") << session_.Text();
  EXPECT_EQ(session_.CellAt(13, 17).Style.Foreground, TerminalYellow);
  EXPECT_EQ(session_.CellAt(13, 17).Style.Background, TerminalGreen);
  // Submenu > Settings > Colors > Frame: the chooser opens on 0E; Down takes 1E.
  Keys({"s", "c", "f"});
  EXPECT_EQ(Row(14, 58, 18), "╔══════ 0E ══════╗") << session_.Text();
  EXPECT_EQ(Row(15, 59, 16), "♦♦♦♦♦♦♦♦♦♦♦♦♦♦◘♦");
  Keys({"Down"});
  EXPECT_EQ(Row(14, 65, 4), " 1E ");
  EXPECT_EQ(Row(15, 73, 1), "■") << "the start keeps its own mark";
  Keys({"Enter"});
  EXPECT_EQ(Row(15, 59, 4), "    ") << "the chooser is gone";
  e2e::ScreenCell corner = session_.CellAt(9, 17);
  EXPECT_EQ(corner.Glyph, "╔");
  EXPECT_EQ(corner.Style.Foreground, TerminalYellow);
  EXPECT_EQ(corner.Style.Background, TerminalBlue);
  EXPECT_EQ(session_.CellAt(5, 17).Style.Background, TerminalBlack) << "the child keeps its own";
}

TEST_F(SubmenuE2eTest, KillRemovesTheChildTreeOfTheCurrentItem) {
  DesignThreeLevels();
  BrowseUp(2);  // the root, with Tools current
  EXPECT_EQ(Row(15, 5, 10), "          ") << session_.Text();
  Keys({"Left", "k"});
  EXPECT_EQ(Row(25, 1, 45), "Are you sure you want to remove submenu? [N] ");
  Keys({"y"});
  EXPECT_EQ(Row(25, 1, 49), "Child submenu(s) removed. Press <Esc> to continue");
  Keys({"Escape"});
  // Enter on Tools now opens nothing; Space ends browsing.
  Keys({"C-c", "Enter"});
  EXPECT_EQ(session_.Text().find("Editor"), std::string::npos) << session_.Text();
  Keys({"Space", "k"});  // the Submenu pull-down is still open
  EXPECT_EQ(Row(25, 1, 36), "No submenu attached to current item.");
  Keys({"Escape"});
}

}  // namespace

#endif
