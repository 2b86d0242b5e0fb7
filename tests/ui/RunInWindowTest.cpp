// The command runner: the output rules of its window, the bad windows, a scripted COMSPEC
// program (its output kept off the real terminal, no keys, no terminal, no shell between),
// and the built-in processor standing in when COMSPEC names nothing that runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/dos/DosEnvironment.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/command/CommandWindow.h"
#include "ui/widgets/command/RunInWindow.h"

namespace {

// Columns `left` to `right` of rows `top` to `bottom`, one line each.
std::string Rows(int left, int top, int right, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    text += ui::RowText(row, left, right - left + 1) + "|\n";
  }
  return text;
}

TEST(CommandWindow, OutputRules) {
  struct Case {
    const char* What;
    std::string Bytes;
    const char* Rows;  // columns 5 to 14, rows 2 to 4
    int Column, Row;   // the cursor after
  };
  const Case cases[] = {
      {"plain text", "abc", "abc       |\n          |\n          |\n", 8, 2},
      {"a bell is ignored", "a\ab", "ab        |\n          |\n          |\n", 7, 2},
      {"carriage return to the left edge", "abc\rX", "Xbc       |\n          |\n          |\n", 6,
       2},
      {"line feed keeps the column", "ab\ncd", "ab        |\n  cd      |\n          |\n", 9, 3},
      {"backspace blanks the cell left", "abc\b", "ab        |\n          |\n          |\n", 7, 2},
      {"backspace stops at the left edge", "a\b\b\bZ", "Z         |\n          |\n          |\n", 6,
       2},
      {"tab to the next multiple of 8", "a\tb", "a       b |\n          |\n          |\n", 14, 2},
      {"tab with none left on the row", "a\tb\tc", "a       b |\nc         |\n          |\n", 6, 3},
      {"wrap at the right edge", "0123456789ab", "0123456789|\nab        |\n          |\n", 7, 3},
      {"scroll on a line feed at the bottom", "one\r\ntwo\r\nthree\r\nfour",
       "two       |\nthree     |\nfour      |\n", 9, 4},
      {"scroll on a wrap at the bottom", "\n\n0123456789x",
       "          |\n0123456789|\nx         |\n", 6, 4},
  };
  for (const Case& c : cases) {
    ui::InstallHeadless();
    ui::MoveCursor(1, 1);
    ui::CommandWindow window;
    ASSERT_TRUE(ui::OpenCommandWindow(window, {5, 2, 14, 4}, 0x1A));
    ui::WriteToCommandWindow(window, c.Bytes);
    EXPECT_EQ(Rows(5, 2, 14, 4), c.Rows) << c.What;
    EXPECT_EQ(ui::GetCursor().Column, c.Column) << c.What;
    EXPECT_EQ(ui::GetCursor().Row, c.Row) << c.What;
  }
}

TEST(CommandWindow, WritesInItsAttributeAndScrollsOnlyItsOwnCells) {
  ui::InstallHeadless();
  screentest::PaintBackground();
  const ui::Cell outside = ui::CellAt(4, 3);
  const ui::Cell right = ui::CellAt(15, 3);
  ui::MoveCursor(7, 3);  // inside: the cursor starts there
  ui::CommandWindow window;
  ASSERT_TRUE(ui::OpenCommandWindow(window, {5, 2, 14, 4}, 0x1A));
  ui::WriteToCommandWindow(window, "x\n\ny");
  EXPECT_EQ(ui::CellAt(4, 3), outside);
  EXPECT_EQ(ui::CellAt(15, 3), right);
  EXPECT_EQ(ui::CellAt(8, 4), (ui::Cell{'y', 0x1A}));
  EXPECT_EQ(ui::CellAt(7, 2).Char, 'x');  // scrolled up from row 3
  EXPECT_EQ(ui::CellAt(5, 4), (ui::Cell{' ', 0x1A}));
  // A cursor below and right of the window starts at its bottom right corner.
  ui::MoveCursor(40, 20);
  ASSERT_TRUE(ui::OpenCommandWindow(window, {5, 2, 14, 4}, 0x1A));
  EXPECT_EQ(window.Column, 14);
  EXPECT_EQ(window.Row, 4);
}

class RunInWindowTest : public dostest::DosDriveFixture {
 protected:
  void SetUp() override {
    ui::InstallHeadless();
    DosDriveFixture::SetUp();
    ASSERT_EQ(ui::DosMapDrive('T', ORLAN_RUNCHILD_DIR), ui::DosError::None);
    saved_ = ui::DosGetEnv("COMSPEC", comspec_);
    ui::DosSetEnv("COMSPEC", "T:\\RUNCHILD");
    ui::MoveCursor(1, 1);
  }
  void TearDown() override {
    if (saved_) {
      ui::DosSetEnv("COMSPEC", comspec_.View());
    } else {
      ui::DosUnsetEnv("COMSPEC");
    }
    DosDriveFixture::TearDown();
  }

  // Runs the line in the installer's copy window on a blank screen, the cursor at the top
  // left, and gives the window's first row without its trailing blanks.
  std::string Run(std::string_view line, int expected = 0) {
    ui::ClearScreen();
    ui::MoveCursor(1, 1);
    EXPECT_EQ(ui::RunInWindow(line, true, {5, 2, 70, 4}, 0x1A), expected) << line;
    return ui::RowText(2, 5, 66).substr(0, ui::RowText(2, 5, 66).find_last_not_of(' ') + 1);
  }

  bool saved_ = false;
  ui::DosEnvValue comspec_;
};

TEST_F(RunInWindowTest, TheComspecProgramGetsSlashCAndTheLine) {
  EXPECT_EQ(Run("hello\\r\\nworld"), "hello");
  // Its error stream comes into the window too.
  EXPECT_EQ(ui::RowText(3, 5, 8), "worlderr");
  EXPECT_EQ(ui::CellAt(5, 3).Attr, 0x1A);
  // Words reach it as they stand: nothing between interprets them.
  EXPECT_EQ(Run("$(echo x) `id` ;|&>z"), "$(echo x) `id` ;|&>zerr");
  EXPECT_FALSE(dostest::fs::exists(Root / "z"));
}

TEST_F(RunInWindowTest, TheCommandReadsNoKeysAndHasNoTerminal) {
  EXPECT_EQ(Run("@stdin"), "stdin:empty");
  EXPECT_EQ(Run("@tty"), "tty:none");
}

TEST_F(RunInWindowTest, TheCommandRunsInTheCurrentDirectory) {
  dostest::fs::create_directories(Root / "work");
  ASSERT_EQ(ui::DosChangeDir("C:\\WORK"), ui::DosError::None);
  EXPECT_EQ(Run("@cwd"), "cwd:work");
}

TEST_F(RunInWindowTest, ItsExitCodeIsNotTheResult) {
  EXPECT_EQ(Run("@exit=3"), "bye");
}

TEST_F(RunInWindowTest, NothingReachesTheRealTerminal) {
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(1);
  const int savedErr = dup(2);
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  dup2(fileno(capture), 1);
  dup2(fileno(capture), 2);
  const int result = ui::RunInWindow("words", true, {5, 2, 70, 4}, 0x1A);
  dup2(savedOut, 1);
  dup2(savedErr, 2);
  close(savedOut);
  close(savedErr);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::ftell(capture), 0L);
  std::fseek(capture, 0, SEEK_END);
  EXPECT_EQ(std::ftell(capture), 0L);
  std::fclose(capture);
  EXPECT_EQ(ui::RowText(2, 5, 8), "wordserr");
}

TEST_F(RunInWindowTest, ABadWindowGives99AndAnOverlongLineRunsNothing) {
  const ui::BoxRect windows[] = {{10, 2, 9, 4}, {5, 4, 70, 3}, {0, 2, 70, 4}, {5, 0, 70, 4}};
  for (const ui::BoxRect& window : windows) {
    const std::vector<ui::Cell> before = ui::ScreenCells();
    EXPECT_EQ(ui::RunInWindow("@exit=0", true, window, 0x1A), ui::RunBadWindow);
    EXPECT_EQ(ui::ScreenCells(), before);
  }
  // A line longer than DOS takes is not run at all, rather than run cut short.
  const std::vector<ui::Cell> before = ui::ScreenCells();
  EXPECT_EQ(ui::RunInWindow(std::string(256, 'a'), true, {5, 2, 70, 4}, 0x1A), 1);
  EXPECT_EQ(ui::ScreenCells(), before);
  // A one-cell window is fine.
  EXPECT_EQ(ui::RunInWindow("ab", true, {5, 2, 5, 2}, 0x1A), 0);
}

TEST_F(RunInWindowTest, TheBuiltInProcessorStandsInForAComspecThatDoesNotRun) {
  PutFile(Root / "NOTES.TXT", "not a program");
  // A DOS program may be executable on the host, yet the host cannot run it.
  PutFile(Root / "COMMAND.COM", "MZ\x90\x00\x03");
  dostest::fs::permissions(Root / "COMMAND.COM", dostest::fs::perms::owner_exec,
                           dostest::fs::perm_options::add);
  for (const char* comspec :
       {"", "C:\\NOTES.TXT", "C:\\COMMAND.COM", "C:\\MISSING.EXE", "Q:\\COMMAND.COM"}) {
    if (*comspec == 0) {
      ui::DosUnsetEnv("COMSPEC");
    } else {
      ui::DosSetEnv("COMSPEC", comspec);
    }
    EXPECT_EQ(Run("DIR"), "Bad command or file name") << comspec;
  }
  PutFile(Root / "A.TXT", "abc");
  EXPECT_EQ(Run("COPY A.TXT B.TXT"), "        1 file(s) copied");
  EXPECT_EQ(FileBytes(Root / "B.TXT"), "abc");
}

TEST_F(RunInWindowTest, WithoutTheSecondProcessorTheFirstWordIsTheProgram) {
  EXPECT_EQ(ui::RunInWindow("T:\\RUNCHILD /C direct", false, {5, 2, 70, 4}, 0x1A), 0);
  EXPECT_EQ(ui::RowText(2, 5, 6), "direct");
  const std::vector<ui::Cell> before = ui::ScreenCells();
  EXPECT_EQ(ui::RunInWindow("COPY A B", false, {5, 2, 70, 4}, 0x1A), 2);
  EXPECT_EQ(ui::ScreenCells(), before);
}

}  // namespace
