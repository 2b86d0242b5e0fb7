// The real orlanbld in tmux: the Defaults pull-down at the terminal (a new default body colour
// and frame style 3 reaching a branch of a three-level menu, read back cell by cell), Info's
// message, and Map in a black-and-white mode against a colour mode.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/TmuxSession.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

// Terminal colours of PC colours (blue and red swap places).
constexpr int TerminalBlack = 0;
constexpr int TerminalRed = 1;  // PC 4
constexpr int TerminalBlue = 4;
constexpr int TerminalCyan = 6;
constexpr int TerminalLightGrey = 7;
constexpr int TerminalYellow = 11;     // PC 14
constexpr int TerminalLightCyan = 14;  // PC 11
constexpr int TerminalWhite = 15;

class DefaultsE2eTest : public e2e::BuilderE2eTest {
 protected:
  using BuilderE2eTest::BuilderE2eTest;

  // Esc one at a time (an Esc followed at once by a letter is Alt and the letter).
  void CloseCommandMenu(int pullDowns) {
    for (int i = 0; i < pullDowns; ++i) Keys({"Escape"});
  }
  void ExpectCell(int column, int row, const char* glyph, int foreground, int background) {
    e2e::ScreenCell cell = session_.CellAt(column, row);
    EXPECT_EQ(cell.Glyph, glyph) << column << "," << row << "\n" << session_.Text();
    EXPECT_EQ(cell.Style.Foreground, foreground) << column << "," << row;
    EXPECT_EQ(cell.Style.Background, background) << column << "," << row;
  }
};

TEST_F(DefaultsE2eTest, BodyColourAndFrameStyleThreeReachTheBranchOnly) {
  DesignThreeLevels();
  AddItem("Zsh");  // the grandchild holds Bash and Zsh, Zsh current
  BrowseUp(1);     // Tools' child, Shell current
  // Global > Defaults > Colors > Body: the chooser starts on 03; one step right gives 04.
  Keys({"Left", "Left", "d", "c", "b"});
  ASSERT_EQ(Row(14, 38, 18), "╔══════ 03 ══════╗") << session_.Text();
  Keys({"Right", "Enter"});
  EXPECT_EQ(Row(17, 22, 15), "║ Body     04 ║") << session_.Text();
  // Defaults > Frame > 3: no frame.
  Keys({"Escape"});
  Keys({"f", "3"});
  CloseCommandMenu(3);
  ASSERT_EQ(Row(9, 8, 3), "▀▀▀") << "only the bar is left\n" << session_.Text();

  // The child re-packed on its corner (5, 14) without frame, over the root's lower line.
  EXPECT_EQ(Row(14, 1, 11), "╚═══Editor ") << session_.Text();
  EXPECT_EQ(Row(15, 1, 11), "    Shell  ");
  EXPECT_EQ(Row(16, 1, 11), "           ") << "the framed box is gone";
  EXPECT_EQ(Row(17, 1, 11), "           ");
  ExpectCell(5, 14, "E", TerminalLightCyan, TerminalBlack);  // the pick character
  ExpectCell(6, 14, "d", TerminalRed, TerminalBlack);
  ExpectCell(10, 14, "r", TerminalRed, TerminalBlack);
  ExpectCell(5, 15, "S", TerminalYellow, TerminalBlue);  // current
  // The root keeps its frame and its own body colour.
  EXPECT_EQ(Row(11, 1, 9), "╔═══════╗");
  ExpectCell(1, 11, "╔", TerminalYellow, TerminalBlack);
  ExpectCell(4, 12, "i", TerminalCyan, TerminalBlack);

  // The grandchild, opened from Shell: frameless on its corner (9, 17), Bash in the new body
  // colour.
  Keys({"C-c", "Enter", "Space"});
  CloseCommandMenu(1);
  EXPECT_EQ(Row(17, 9, 5), "Bash ") << session_.Text();
  EXPECT_EQ(Row(18, 9, 5), "Zsh  ");
  EXPECT_EQ(Row(19, 9, 5), "     ");
  ExpectCell(10, 17, "a", TerminalRed, TerminalBlack);
  ExpectCell(9, 18, "Z", TerminalYellow, TerminalBlue);
}

TEST_F(DefaultsE2eTest, InfoTellsTheFreeMemory) {
  AddItem("One");  // the Submenu bar item comes back: Global is two steps left of Item
  Keys({"Left", "Left", "i"});
  std::string row = session_.Row(25);
  std::size_t digits = row.find_first_not_of("0123456789");
  EXPECT_GT(digits, 0u) << row;
  EXPECT_EQ(row.substr(digits, 40), " RAM bytes free. Press <Esc> to continue") << row;
  Keys({"Escape"});
  EXPECT_EQ(Row(25, 1, 35), " Show information about menu system");
}

// Map at a colour mode changes nothing to see. At mode 2 the terminal shows greys already, and
// the mapping takes the pick colour (light cyan, shown white) to light grey.
class MapE2eTest : public e2e::BuilderE2eTest {
 protected:
  explicit MapE2eTest(const char* mode)
      : BuilderE2eTest({std::string("ORLAN_VIDEO_MODE=") + mode}) {}

  // The pick character of One (not current) before and after Map.
  std::pair<e2e::CellStyle, e2e::CellStyle> PickAroundMap() {
    AddItem("One");
    AddItem("Two");
    e2e::CellStyle before = session_.CellAt(3, 3).Style;
    Keys({"Left", "Left", "d", "m"});
    EXPECT_EQ(Row(20, 14, 17), "║ Map        On ║") << session_.Text();
    return {before, session_.CellAt(3, 3).Style};
  }
};

class ColourModeMapE2eTest : public MapE2eTest {
 protected:
  ColourModeMapE2eTest() : MapE2eTest("3") {}
};

class BlackAndWhiteMapE2eTest : public MapE2eTest {
 protected:
  BlackAndWhiteMapE2eTest() : MapE2eTest("2") {}
};

TEST_F(ColourModeMapE2eTest, MapChangesNothingToSee) {
  auto [before, after] = PickAroundMap();
  EXPECT_EQ(before.Foreground, TerminalLightCyan);
  EXPECT_EQ(after, before);
}

TEST_F(BlackAndWhiteMapE2eTest, MapTakesThePickColourToLightGrey) {
  auto [before, after] = PickAroundMap();
  EXPECT_EQ(before.Foreground, TerminalWhite);
  EXPECT_EQ(after.Foreground, TerminalLightGrey);
  EXPECT_EQ(after.Background, before.Background);
}

}  // namespace

#endif
