// The colour chooser at the place the submenu colours use: its grid, marks and value line,
// the moves inside the grid, Esc, blinking values, the mouse, and a window it cannot have.
#include <gtest/gtest.h>

#include <vector>

#include "BuilderFixture.h"
#include "builder/submenus/ColorChooser.h"
#include "ui/input/Mouse.h"

namespace buildertest {
namespace {

// The chooser's top-left corner. Its window is 18 columns by 10 rows, so it covers columns 58 to
// 75 and rows 14 to 23, with the 16 by 8 sample grid one cell inside. Value 0x1E, foreground 14 on
// background 1, stands at column 58 + 1 + 14 = 73 and row 14 + 1 + 1 = 16.
constexpr int Left = 58;
constexpr int Top = 14;

int SampleColumn(int fore) {
  return Left + 1 + fore;
}
int SampleRow(int back) {
  return Top + 1 + back;
}

class ColorChooserTest : public BuilderTest {
 protected:
  explicit ColorChooserTest(bool mouse = false) : BuilderTest(mouse) {}

  // Runs the chooser until it reads past the keys, so that its window can be looked at.
  void OpenWith(std::uint8_t& value, std::initializer_list<ui::KeyWord> keys) {
    console_.QueueKeys(keys);
    // The script runs out while the chooser waits for a key. The value goes in by reference, so
    // the caller also sees the steps made up to then.
    EXPECT_THROW(builder::ChooseColor(Left, Top, value), ui::ScriptEnded);
  }
  // Works on its own copy of the value and returns it. The keys have to end the chooser, or
  // ScriptEnded escapes from here.
  std::uint8_t Choose(std::uint8_t value, std::initializer_list<ui::KeyWord> keys) {
    console_.QueueKeys(keys);
    builder::ChooseColor(Left, Top, value);
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread";
    return value;
  }
};

TEST_F(ColorChooserTest, TheWindowShowsEverySampleTheMarkAndTheValue) {
  std::uint8_t value = 0x1E;
  OpenWith(value, {});
  EXPECT_EQ(Row(Top, Left, 18), "╔══════ 1E ══════╗");
  EXPECT_EQ(AttrAt(Left + 7, Top), 0x17) << "the value in the look's frame colour";
  EXPECT_EQ(Row(Top + 9, Left, 18), "╚════════════════╝");
  for (int back = 0; back < 8; ++back) {
    for (int fore = 0; fore < 16; ++fore) {
      bool mark = fore == 14 && back == 1;
      // Character 8 marks the cursor's cell and 4 fills the others. The attribute of a sample is
      // the value it stands for: 1 * 16 + 14 = 0x1E at the mark.
      ASSERT_EQ(CharAt(SampleColumn(fore), SampleRow(back)), mark ? 8 : 4) << fore << "," << back;
      ASSERT_EQ(AttrAt(SampleColumn(fore), SampleRow(back)), back * 16 + fore);
    }
  }
  EXPECT_EQ(ui::GetCursor().Column, SampleColumn(14));
  EXPECT_EQ(ui::GetCursor().Row, SampleRow(1));
  // The command menu's shadow: block characters, one column right and one row below.
  EXPECT_EQ(CharAt(Left + 18, Top + 1), 0xDB);
  EXPECT_EQ(AttrAt(Left + 18, Top + 1), 0x03);
  EXPECT_EQ(CharAt(Left + 1, Top + 10), 0xDF);
}

TEST_F(ColorChooserTest, TheValueFollowsTheCursorAndTheStartKeepsItsOwnMark) {
  std::uint8_t value = 0x1E;
  OpenWith(value, {ui::KeyRight});
  EXPECT_EQ(value, 0x1F) << "the caller's byte changes at once";
  EXPECT_EQ(Row(Top, Left + 7, 4), " 1F ");
  EXPECT_EQ(CharAt(SampleColumn(15), SampleRow(1)), 8);
  // The start cell gets 254 once the cursor has left it, not the plain 4 of the other samples, so
  // the value that Esc returns to can still be found.
  EXPECT_EQ(CharAt(SampleColumn(14), SampleRow(1)), 254);
  EXPECT_EQ(AttrAt(SampleColumn(14), SampleRow(1)), 0x1E);
}

struct MoveCase {
  const char* Name;
  std::uint8_t Start;
  // A vector owns its keys. An initializer_list member would refer to an array that is gone by the
  // time the test runs.
  std::vector<ui::KeyWord> Keys;
  std::uint8_t Expected;
};

class ColorChooserMoveTest : public ColorChooserTest,
                             public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColorChooserMoveTest, EndsOnTheRightValue) {
  const MoveCase& c = GetParam();
  for (ui::KeyWord key : c.Keys) console_.QueueKey(key);
  std::uint8_t value = c.Start;
  builder::ChooseColor(Left, Top, value);
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(value, c.Expected);
}

// Steps stop at the edges and do not wrap. PgDn, End and PgUp move diagonally with each direction
// limited by itself: PgUp on 0x05 cannot go above background 0 but still goes right to 0x06.
INSTANTIATE_TEST_SUITE_P(
    Keys, ColorChooserMoveTest,
    ::testing::Values(
        MoveCase{"Right", 0x1E, {ui::KeyRight, ui::KeyEnter}, 0x1F},
        MoveCase{"RightAtFifteen", 0x1E, {ui::KeyRight, ui::KeyRight, ui::KeyEnter}, 0x1F},
        MoveCase{"DownThenSpace", 0x1E, {ui::KeyDown, ui::KeySpace}, 0x2E},
        MoveCase{"UpAtZero", 0x1E, {ui::KeyUp, ui::KeyUp, ui::KeyEnter}, 0x0E},
        MoveCase{"DownAtSeven", 0x70, {ui::KeyDown, ui::KeyEnter}, 0x70},
        MoveCase{"LeftAndHomeAtZero", 0x00, {ui::KeyLeft, ui::KeyHome, ui::KeyEnter}, 0x00},
        MoveCase{"PgDn", 0x1E, {ui::KeyPgDn, ui::KeyEnter}, 0x2F},
        MoveCase{"End", 0x1E, {ui::KeyEnd, ui::KeyEnter}, 0x2D},
        MoveCase{"PgUpAtTheTopEdge", 0x05, {ui::KeyPgUp, ui::KeyEnter}, 0x06},
        MoveCase{"OtherKeysDoNothing", 0x1E, {ui::KeyTab, ui::KeyForChar('x'), ui::KeyEnter}, 0x1E},
        MoveCase{"EscGivesBackTheStart", 0x1E, {ui::KeyRight, ui::KeyDown, ui::KeyEsc}, 0x1E},
        // A blinking value starts on its background without blink; Enter takes that cell,
        // Esc the value as it came.
        MoveCase{"BlinkEnter", 0x9E, {ui::KeyEnter}, 0x1E},
        MoveCase{"BlinkMoved", 0x9E, {ui::KeyLeft, ui::KeyEnter}, 0x1D},
        MoveCase{"BlinkEsc", 0x9E, {ui::KeyLeft, ui::KeyUp, ui::KeyEsc}, 0x9E}),
    [](const auto& info) { return std::string(info.param.Name); });

// Background 15 in 0xF3 is 7 plus the blink bit, so the mark stands on background row 7 and the
// value line shows 73.
TEST_F(ColorChooserTest, ABlinkingValueStartsItsMarkOnTheBackgroundWithoutBlink) {
  std::uint8_t value = 0xF3;
  OpenWith(value, {});
  EXPECT_EQ(CharAt(SampleColumn(3), SampleRow(7)), 8);
  EXPECT_EQ(Row(Top, Left + 7, 4), " 73 ");
}

TEST_F(ColorChooserTest, TheScreenUnderTheWindowComesBack) {
  std::vector<ui::Cell> before = ui::ScreenCells();
  ui::CursorState cursor = ui::GetCursor();
  EXPECT_EQ(Choose(0x1E, {ui::KeyDown, ui::KeyEnter}), 0x2E);
  EXPECT_TRUE(ui::ScreenCells() == before);
  EXPECT_EQ(ui::GetCursor(), cursor);
}

TEST_F(ColorChooserTest, WithoutMemoryForTheWindowTheValueStays) {
  const std::string before = ui::ScreenText(1, 24);
  std::uint8_t value = 0x1E;
  // The next allocation fails, so the message replaces the window. The screen comparison leaves
  // out row 25 because the message stands there.
  ui::FailAllocationAfter(1);
  OpenWith(value, {});
  ui::FailAllocationAfter(0);
  EXPECT_EQ(Row(25, 1, 43), "Insufficient memory Press <Esc> to continue");
  EXPECT_EQ(ui::ScreenText(1, 24), before) << "no window";

  // This snapshot still holds the message of the interrupted call, so the later comparison shows
  // that the second call puts the prompt row back as it found it.
  std::vector<ui::Cell> cells = ui::ScreenCells();
  ui::FailAllocationAfter(1);
  EXPECT_EQ(Choose(0x1E, {ui::KeyEsc}), 0x1E);
  EXPECT_TRUE(ui::ScreenCells() == cells);
}

class ColorChooserMouseTest : public ColorChooserTest {
 protected:
  ColorChooserMouseTest() : ColorChooserTest(true) {}
};

TEST_F(ColorChooserMouseTest, AMoveOfOneCellIsOneStepAndTheLeftButtonTakesTheSample) {
  // Gives the pointer a known start, since the chooser goes by the difference between positions:
  // 20 to 21 is one step down to 0x2E, 10 to 9 one step left to 0x2D. The click lies outside the
  // window and still takes the cursor's sample.
  ui::TakeMouseEvent(10, 20, 0);
  ASSERT_TRUE(ui::MousePointerShown());
  console_.QueueMouse(10, 21, 0);  // one down
  console_.QueueMouse(9, 21, 0);   // one left
  console_.QueueClick(9, 21, ui::ButtonLeft);
  std::uint8_t value = 0x1E;
  builder::ChooseColor(Left, Top, value);
  EXPECT_EQ(value, 0x2D);
  EXPECT_EQ(ui::MouseColumn(), 9) << "the pointer is where the terminal's is";
  EXPECT_EQ(ui::MouseRow(), 21);
  EXPECT_TRUE(ui::MousePointerShown());
}

TEST_F(ColorChooserMouseTest, ThePointerIsHiddenWhileTheChooserRunsAndTheRightButtonIsEsc) {
  std::uint8_t value = 0x1E;
  ui::TakeMouseEvent(10, 20, 0);
  console_.QueueMouse(11, 20, 0);
  EXPECT_THROW(builder::ChooseColor(Left, Top, value), ui::ScriptEnded);
  EXPECT_FALSE(ui::MousePointerShown());
  EXPECT_EQ(ui::MouseColumn(), SampleColumn(15)) << "the mouse is put on the cursor's cell";

  console_.QueueClick(11, 20, ui::ButtonRight);
  // The interrupted run stepped right and changed the byte, so the start value is set again.
  value = 0x1E;
  builder::ChooseColor(Left, Top, value);
  EXPECT_EQ(value, 0x1E);
}

}  // namespace
}  // namespace buildertest
