// What the renderer sends, measured on a terminal description writing to a file.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>
#include <vector>

#include "ui/UiState.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/terminal/FileTerminal.h"

namespace {

using ui::terminal::FileTerminal;

class TerminalOutput : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    ui::InstallHeadless(true);
    ui::ClearScreen(0x17);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }

  // Bytes sent by one Present.
  static std::size_t Sent(FileTerminal& terminal) {
    std::size_t before = terminal.BytesWritten();
    terminal.Present();
    return terminal.BytesWritten() - before;
  }
};

TEST_F(TerminalOutput, AnUnchangedScreenSendsNothing) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  EXPECT_GT(Sent(terminal), 0u);
  EXPECT_EQ(Sent(terminal), 0u);
  // Writing what is already there is no change either.
  ui::WriteAt("  ", 3, 3, 0x17);
  EXPECT_EQ(Sent(terminal), 0u);
}

TEST_F(TerminalOutput, OnlyChangedCellsAreSent) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  // A full screen of text, and a box of items with the highlight on the first.
  for (int row = 1; row <= ui::ScreenHeight(); ++row) {
    for (int column = 1; column <= ui::ScreenWidth(); ++column) {
      ui::PutCell(column, row,
                  ui::Cell{static_cast<std::uint8_t>('a' + (row + column) % 26), 0x07});
    }
  }
  for (int row = 2; row <= 10; ++row) ui::WriteAt(" Menu item number  ", row, 5, 0x1B);
  ui::RecolorCells(20, 2, 5, 0x7E);
  std::size_t full = Sent(terminal);
  // The highlight moves down one row.
  ui::RecolorCells(20, 2, 5, 0x1B);
  ui::RecolorCells(20, 3, 5, 0x7E);
  std::size_t move = Sent(terminal);
  EXPECT_GT(move, 0u);
  EXPECT_LT(move, 160u);
  EXPECT_LT(move * 10, full);
}

// Between two neighbouring cells only the parts of the attribute that differ are sent (in one
// SGR where the description's strings are plain ones), and an update leaves the terminal's
// attributes as they are: nothing is reset at its end.
TEST_F(TerminalOutput, OnlyTheAttributePartsThatChangeAreSent) {
  struct Case {
    ui::terminal::RenderStyle style;
    std::uint8_t first, second;
    const char* between;
  } cases[] = {
      {ui::terminal::RenderStyle::Colour, 0x1E, 0x2E, "\x1b[42m"},
      {ui::terminal::RenderStyle::Colour, 0x1E, 0x1F, "\x1b[97m"},
      {ui::terminal::RenderStyle::Colour, 0x1E, 0x74, "\x1b[31;47m"},
      {ui::terminal::RenderStyle::Colour, 0x1E, 0x1E, ""},
      {ui::terminal::RenderStyle::Monochrome, 0x07, 0x70, "\x1b[7m"},
      {ui::terminal::RenderStyle::Monochrome, 0x07, 0x0F, "\x1b[1m"},
      {ui::terminal::RenderStyle::Monochrome, 0x70, 0x07, "\x1b(B\x1b[m"},
      {ui::terminal::RenderStyle::Monochrome, 0x0F, 0x01, "\x1b(B\x1b[m\x1b[4m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<int>{c.first, c.second}));
    ui::ClearScreen(0x07);
    FileTerminal terminal("xterm-256color", c.style);
    ASSERT_TRUE(terminal.Ready());
    terminal.Present();
    ui::PutCell(10, 5, ui::Cell{'x', c.first});
    ui::PutCell(11, 5, ui::Cell{'y', c.second});
    std::size_t before = terminal.BytesWritten();
    terminal.Present();
    std::string sent = terminal.Written().substr(before);
    std::size_t x = sent.find('x');
    ASSERT_NE(x, std::string::npos) << testing::PrintToString(sent);
    EXPECT_EQ(sent.substr(x + 1, sent.find('y') - x - 1), c.between)
        << testing::PrintToString(sent);
    // The cursor's place and nothing else after the last cell.
    EXPECT_EQ(sent.substr(sent.find('y') + 1), "\x1b[1;1H") << testing::PrintToString(sent);
  }
}

TEST_F(TerminalOutput, AShortGapIsWrittenAgainAndTheLastCellNeverScrolls) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  terminal.Present();
  // Two cells apart in the attributes the terminal has: the blank between costs less than a
  // jump over it.
  ui::PutCell(10, 5, ui::Cell{'x', 0x17});
  ui::PutCell(12, 5, ui::Cell{'y', 0x17});
  std::size_t before = terminal.BytesWritten();
  terminal.Present();
  EXPECT_NE(terminal.Written().substr(before).find("x y"), std::string::npos);

  // A terminal that wraps at once at the last column would scroll if its bottom-right cell
  // were written: that cell is left alone there, and written where the terminal waits.
  for (const char* type : {"ansi", "xterm-256color"}) {
    SCOPED_TRACE(type);
    FileTerminal other(type);
    ASSERT_TRUE(other.Ready());
    other.Present();
    ui::PutCell(ui::ScreenWidth(), ui::ScreenHeight(), ui::Cell{'Z', 0x17});
    before = other.BytesWritten();
    other.Present();
    EXPECT_EQ(other.Written().substr(before).find('Z') != std::string::npos,
              std::string_view(type) != "ansi");
    ui::PutCell(ui::ScreenWidth(), ui::ScreenHeight(), ui::Cell{' ', 0x17});
  }
}

// A whole screen starts from a clear in the attributes most of its blanks have, where the
// terminal erases in them (bce, or the normal attributes); those blanks are not sent again.
TEST_F(TerminalOutput, AWholeScreenIsClearedInItsCommonestBlankWhereTheTerminalErasesInIt) {
  struct Case {
    const char* type;
    ui::terminal::RenderStyle style;
    std::uint8_t background;
    const char* clear;  // what comes before the first cell
    bool small;
  } cases[] = {
      {"xterm-256color", ui::terminal::RenderStyle::Colour, 0x17,
       "\x1b(B\x1b[m\x1b[37;44m\x1b[H\x1b[2J", true},
      // No bce: the clear is in the terminal's own colours, and every cell is sent.
      {"tmux-256color", ui::terminal::RenderStyle::Colour, 0x17, "\x1b[m\x0f\x1b[H\x1b[J", false},
      {"tmux-256color", ui::terminal::RenderStyle::Monochrome, 0x07, "\x1b[m\x0f\x1b[H\x1b[J",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ui::ClearScreen(c.background);
    ui::WriteAt("text", 5, 5, 0x1E);
    FileTerminal terminal(c.type, c.style);
    ASSERT_TRUE(terminal.Ready());
    terminal.Present();
    std::string sent = terminal.Written();
    EXPECT_EQ(sent.substr(0, std::string_view(c.clear).size()), c.clear)
        << testing::PrintToString(sent);
    EXPECT_EQ(sent.size() < 100, c.small) << sent.size();
  }
}

// A run of blanks goes out as an erase where that is shorter: to the end of the row (el), or
// so many cells (ech); a terminal without ech has the blanks written.
TEST_F(TerminalOutput, BlankRunsAreErasedWhereTheTerminalCanAndItIsShorter) {
  struct Case {
    const char* type;
    int from, to;
    const char* expected;
  } cases[] = {
      {"xterm-256color", 10, 80, "\x1b[K"},
      {"xterm-256color", 10, 40, "\x1b[31X"},
      {"tmux-256color", 10, 80, "\x1b[K"},
      {"tmux-256color", 10, 40, "                               "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.to));
    ui::ClearScreen(0x07);
    FileTerminal terminal(c.type, ui::terminal::RenderStyle::Monochrome);
    ASSERT_TRUE(terminal.Ready());
    ui::WriteAt(std::string(80, 'x'), 5, 1, 0x07);
    terminal.Present();
    ui::WriteAt(std::string(static_cast<std::size_t>(c.to - c.from + 1), ' '), 5, c.from, 0x07);
    std::size_t before = terminal.BytesWritten();
    terminal.Present();
    std::string sent = terminal.Written().substr(before);
    EXPECT_NE(sent.find(c.expected), std::string::npos) << testing::PrintToString(sent);
    EXPECT_LT(sent.size(), 50u) << testing::PrintToString(sent);
  }
}

// After the last column the terminal waits to wrap: a return and a line feed reach the next
// row's first cell for less than a jump.
TEST_F(TerminalOutput, TheNextRowIsReachedByAReturnAndALineFeed) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  terminal.Present();
  ui::PutCell(80, 5, ui::Cell{'x', 0x17});
  ui::PutCell(1, 6, ui::Cell{'y', 0x17});
  std::size_t before = terminal.BytesWritten();
  terminal.Present();
  EXPECT_NE(terminal.Written().substr(before).find("x\r\ny"), std::string::npos)
      << testing::PrintToString(terminal.Written().substr(before));
}

TEST_F(TerminalOutput, CellsGoOutAsUnicodeGlyphsAndNeverAsControlCharacters) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  terminal.Present();
  std::size_t before = terminal.BytesWritten();
  for (int code = 0; code < 256; ++code) {
    ui::PutCell(1 + code % 64, 1 + code / 64, ui::Cell{static_cast<std::uint8_t>(code), 0x17});
  }
  terminal.Present();
  std::string sent = terminal.Written().substr(before);
  for (const char* glyph : {"\u2554", "\u263a", "\u25d8", "\u2302", "\u00e9", "\u00a0"}) {
    EXPECT_NE(sent.find(glyph), std::string::npos) << glyph;
  }
  // Only the terminal's own motion and escape sequences use control bytes.
  for (unsigned char byte : sent) {
    bool allowed = byte >= 0x20 || byte == 0x1B || byte == '\r' || byte == '\n' || byte == '\b' ||
                   byte == '\t';
    EXPECT_TRUE(allowed) << "byte " << int(byte);
  }
}

TEST_F(TerminalOutput, ThePointerIsLaidOverTheScreenWithoutChangingIt) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  ui::WriteAt("pointer", 5, 5, 0x17);
  terminal.Present();
  ui::SetMouseTextCursor(0x00FF, 0x4F00);
  ui::TakeMouseEvent(6, 5, 0);
  ui::ShowMousePointer();
  std::uint64_t generation = ui::ScreenGeneration();
  EXPECT_GT(Sent(terminal), 0u);
  EXPECT_EQ(ui::CellAt(6, 5), (ui::Cell{'o', 0x17}));
  EXPECT_EQ(ui::ScreenGeneration(), generation);
  EXPECT_EQ(Sent(terminal), 0u);
  ui::HideMousePointer();
  EXPECT_GT(Sent(terminal), 0u);
}

TEST_F(TerminalOutput, ThePointerShowsFromTheFirstMouseReportOn) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  terminal.Present();
  // Shown in the middle of the screen before the mouse has moved: the terminal's own
  // pointer is all there is to see.
  ui::SetMouseTextCursor(0x00FF, 0x4F00);
  ui::ShowMousePointer();
  EXPECT_EQ(Sent(terminal), 0u);
  ui::TakeMouseEvent(41, 12, 0);
  std::size_t before = terminal.BytesWritten();
  terminal.Present();
  // A red background, alone or joined to the foreground.
  const std::string sent = terminal.Written().substr(before);
  EXPECT_TRUE(sent.find("[41m") != std::string::npos || sent.find(";41m") != std::string::npos)
      << testing::PrintToString(sent);
}

TEST_F(TerminalOutput, ACursorMoveAloneIsSent) {
  FileTerminal terminal;
  ASSERT_TRUE(terminal.Ready());
  ui::MoveCursor(10, 10);
  terminal.Present();
  ui::MoveCursor(11, 10);
  EXPECT_GT(Sent(terminal), 0u);
  EXPECT_EQ(Sent(terminal), 0u);
}

}  // namespace
