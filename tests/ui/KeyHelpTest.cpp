// The key help window: its size and place from its lines, the F1 line it adds, the colours
// of the set, lines beyond the screen left out, and the screen and cursor put back by any
// key or button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/console/HeadlessConsole.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/KeyHelp.h"

namespace {

constexpr ui::KeyHelpLine Lines[] = {
    {"Left Right", "move", {{{ui::KeyLeft}, {ui::KeyRight}}}},
    {"^K B", "mark the block's start", {{{ui::KeyWord{0x0B}, 'B'}}}},
};

std::string Row(int row, int column, int count) {
  return ui::Cp437ToUtf8(ui::RowText(row, column, count));
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A line of the window: the frame round 36 columns.
std::string Inside(const std::string& text) {
  return "║" + text + std::string(36 - text.size(), ' ') + "║";
}

class KeyHelpTest : public ::testing::Test {
 protected:
  KeyHelpTest() : console_(ui::InstallHeadless(true)) { screentest::PaintBackground(); }
  ui::HeadlessConsole& console_;
};

TEST_F(KeyHelpTest, DrawsTheLinesAndTheF1LineInTheMiddleInTheSetsColours) {
  ui::ColorSet colors;
  colors.Pairs[2] = {0x1F, 0x07};   // list frame
  colors.Pairs[0] = {0x4E, 0x70};   // list header
  colors.Pairs[1] = {0x1E, 0x0F};   // list mark: the keys
  colors.Pairs[11] = {0x17, 0x07};  // list text
  EXPECT_THROW(ui::ShowKeyHelp(" Keys ", {Lines}, &colors), ui::ScriptEnded);
  // Keys 10 wide, texts 22: 36 columns inside, 3 lines, in the middle of 80 x 25.
  EXPECT_EQ(Row(11, 22, 38), "╔" + Repeat("═", 15) + " Keys " + Repeat("═", 15) + "╗")
      << ui::ScreenText();
  EXPECT_EQ(Row(12, 22, 38), Inside(" Left Right  move"));
  EXPECT_EQ(Row(13, 22, 38), Inside(" ^K B        mark the block's start"));
  EXPECT_EQ(Row(14, 22, 38), Inside(" F1          this list of keys"));
  EXPECT_EQ(Row(15, 22, 38), "╚" + Repeat("═", 10) + " any key closes " + Repeat("═", 10) + "╝");
  EXPECT_EQ(ui::CellAt(22, 11).Attr, 0x1F);
  EXPECT_EQ(ui::CellAt(39, 11).Attr, 0x4E);
  EXPECT_EQ(ui::CellAt(24, 12).Attr, 0x1E);
  EXPECT_EQ(ui::CellAt(36, 12).Attr, 0x17);
  EXPECT_EQ(ui::CellAt(50, 12).Attr, 0x17) << "the rest of the line blank in the text colour";
  EXPECT_TRUE(ui::GetCursor().Hidden);
}

TEST_F(KeyHelpTest, AnyKeyOrButtonPutsTheScreenAndTheCursorBack) {
  ui::MoveCursor(5, 5);
  ui::ShowCursor();
  const ui::CursorState cursor = ui::GetCursor();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  console_.QueueKey(ui::KeyForChar('q'));
  ui::ShowKeyHelp(" Keys ", {Lines});
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(ui::ScreenCells() == before);
  EXPECT_EQ(ui::GetCursor(), cursor);

  ui::EnableMouseEvents(true);
  console_.QueueClick(1, 1, ui::ButtonRight);
  ui::ShowKeyHelp(" Keys ", {Lines});
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(ui::ScreenCells() == before);
}

TEST_F(KeyHelpTest, LinesBeyondTheScreenAreLeftOutAndLongTextsCut) {
  std::vector<ui::KeyHelpLine> many(30, ui::KeyHelpLine{"K", std::string_view(Lines[1].Text)});
  const std::string wide(100, 'w');
  many[0].Text = wide;
  EXPECT_THROW(ui::ShowKeyHelp("", {many}), ui::ScriptEnded);
  EXPECT_EQ(Row(1, 1, 1), "╔") << ui::ScreenText();
  EXPECT_EQ(Row(2, 1, 7), "║ K   w");
  EXPECT_EQ(Row(2, 78, 3), "w ║") << "cut before the blank inside the frame";
  EXPECT_EQ(Row(24, 1, 4), "║ F1") << "the F1 line stays";
  EXPECT_EQ(Row(25, 1, 1), "╚");
}

TEST(KeyHelpLineTest, CoversKeysByTheirCodeAndTheLetterAfter) {
  EXPECT_TRUE(Lines[0].CoversKey(ui::KeyRight));
  EXPECT_FALSE(Lines[0].CoversKey(ui::KeyUp));
  EXPECT_TRUE(Lines[1].CoversKey(ui::CtrlKey('K'), 'B')) << "a Ctrl key by its character";
  EXPECT_FALSE(Lines[1].CoversKey(ui::CtrlKey('K')));
  EXPECT_TRUE(ui::KeyHelpCovers({Lines, std::span(&ui::HelpKeyLine, 1)}, ui::KeyF(1)));
}

}  // namespace
