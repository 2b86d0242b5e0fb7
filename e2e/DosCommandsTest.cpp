// The real orlanbld's Dos Commands in tmux at 80 x 25, on a scratch drive C:: the first edit
// of key 5, F2's save with the shared backup, the editor's screen cell by cell, the lines in
// Generate source's DOS section, the line limit's message, and Esc and Alt-F2 on changed and
// unchanged text.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/ScratchDrive.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

constexpr int Blue = 4;          // PC blue (1)
constexpr int BrightWhite = 15;  // PC 15
constexpr int Yellow = 11;       // PC bright yellow (14)

class DosCommandsE2e : protected e2e::ScratchDrive, public e2e::BuilderE2eTest {
 protected:
  DosCommandsE2e() : BuilderE2eTest({"ORLAN_DRIVE_C=" + Dir.string()}) {}

  // Items One to Five get the keys 1 to 5; the last one added is current.
  void AddFiveItems() {
    for (const char* name : {"One", "Two", "Three", "Four", "Five"}) AddItem(name);
  }
  // Dos Commands from the Item pull-down, which is open on Add at first and on Dos Commands
  // after it.
  void OpenEditor() {
    if (!opened_) Keys({"Down", "Down"});
    opened_ = true;
    Keys({"Enter"});
    ASSERT_TRUE(session_.WaitForText("Dont renumber keys.")) << session_.Text();
  }
  void ExpectClosed() {
    EXPECT_TRUE(session_.WaitFor([&] { return Row(25, 1, 8) != "Saved fi"; })) << session_.Text();
    EXPECT_EQ(Row(9, 43, 16), "║ Add       ^I ║") << session_.Text();
  }

  bool opened_ = false;
};

TEST_F(DosCommandsE2e, FirstEditSavesTwiceAndTheScreenAroundIt) {
  AddFiveItems();
  OpenEditor();
  EXPECT_EQ(Row(7, 8, 66), " Line: 1      Column: 1    Insert: On         File: OMENUDOS.5    ");
  e2e::ScreenCell status = session_.CellAt(8, 7);
  EXPECT_EQ(status.Style.Foreground, BrightWhite);
  EXPECT_EQ(status.Style.Background, Blue);
  EXPECT_EQ(Row(9, 7, 2), "╔═");
  EXPECT_EQ(Row(9, 74, 2), "═╗");
  EXPECT_EQ(Row(23, 7, 2), "╚═");
  EXPECT_EQ(Row(23, 74, 2), "═╝");
  EXPECT_EQ(Row(16, 7, 1), "║");
  EXPECT_EQ(Row(16, 75, 1), "║");
  EXPECT_EQ(session_.CellAt(7, 9).Style.Foreground, Yellow);
  EXPECT_EQ(Row(10, 8, 67), std::string(67, ' '));
  EXPECT_EQ(session_.CellAt(8, 10).Style.Background, Blue);
  EXPECT_EQ(Row(2, 45, 35), "OMENUDOS.n {n=KEY #}               ");
  EXPECT_EQ(Row(3, 45, 35), "[F2]       Save file and continue. ");
  EXPECT_EQ(Row(4, 45, 35), "[Ctrl-F2]  Save and Exit.          ");
  EXPECT_EQ(Row(5, 45, 35), "[Alt-F2]   Abandon file.           ");
  EXPECT_EQ(session_.CellAt(45, 2).Style.Foreground, Yellow);
  EXPECT_EQ(Row(25, 1, 64), "Saved files are used later by the generator. Dont renumber keys.");
  EXPECT_EQ(Row(8, 43, 1), "═");
  EXPECT_EQ(Row(8, 58, 1), "═");
  EXPECT_EQ(session_.Cursor(), std::make_pair(8, 10));

  Type("echo one");
  EXPECT_NE(Row(7, 8, 66).find("SAVE"), std::string::npos);
  Keys({"F2"});
  EXPECT_EQ(Bytes("OMENUDOS.5"), "echo one\r\n");
  EXPECT_FALSE(Exists("OMENUDOS.BAK"));
  EXPECT_EQ(Row(7, 8, 66).find("SAVE"), std::string::npos);
  Keys({"Enter"});
  Type("echo two");
  Keys({"F2"});
  EXPECT_EQ(Bytes("OMENUDOS.5"), "echo one\r\necho two\r\n");
  EXPECT_EQ(Bytes("OMENUDOS.BAK"), "echo one\r\n");
  Keys({"Escape"});  // unchanged since the save
  ExpectClosed();

  // Generate source copies the lines into the item's DOS section.
  Keys({"C-g"});
  ASSERT_TRUE(session_.WaitForText("Source file to write:")) << session_.Text();
  Type("MENU.CFG");
  Keys({"Enter"});
  ASSERT_TRUE(session_.WaitForText("Menu source code generated.")) << session_.Text();
  Keys({"Escape"});
  const std::string source = Bytes("MENU.CFG");
  const std::size_t item = source.find("KEY=5\r\n");
  ASSERT_NE(item, std::string::npos) << source;
  const std::string section = source.substr(source.find("!DOS", item));
  EXPECT_EQ(section.substr(0, section.find("!ENDDOS") + 7),
            "!DOS;REM {Enter you DOS commands starting here} \r\n"
            "     echo one\r\n"
            "     echo two\r\n"
            "!ENDDOS");
}

TEST_F(DosCommandsE2e, QuittingTheLineLimitAndCtrlF2) {
  AddFiveItems();
  OpenEditor();
  Keys({"M-F2"});  // unchanged: closes at once
  ExpectClosed();

  OpenEditor();
  Type("dir");
  Keys({"Escape"});
  EXPECT_EQ(Row(24, 1, 28), "File modified. Quit anyway? ");
  Keys({"n"});
  EXPECT_EQ(Row(24, 1, 28), std::string(28, ' '));
  Keys({"M-F2"});
  EXPECT_EQ(Row(24, 1, 28), "File modified. Quit anyway? ");
  Keys({"y"});
  ExpectClosed();
  EXPECT_FALSE(Exists("OMENUDOS.5"));

  OpenEditor();
  for (int line = 1; line <= 20; ++line) {
    Type("line " + std::to_string(line));
    Keys({"Enter"});
  }
  EXPECT_EQ(Row(7, 8, 12), " Line: 21   ");
  Type("x");
  EXPECT_EQ(Row(24, 1, 59), "Limit on number of lines has been reached. Press any key...");
  Keys({"Space"});
  EXPECT_EQ(Row(24, 1, 59), std::string(59, ' '));
  Keys({"C-F2"});
  ExpectClosed();
  std::string expected;
  for (int line = 1; line <= 20; ++line) expected += "line " + std::to_string(line) + "\r\n";
  EXPECT_EQ(Bytes("OMENUDOS.5"), expected);
}

}  // namespace

#endif
