// The question boxes: their look while they wait, the keys they take and ignore, the answer
// in the answer cell, the beep, and the screen and Config data row after them.
#include <string>

#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/Questions.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/input/Keyboard.h"
#include "ui/memory/Heap.h"

namespace installertest {
namespace {

// Each question is asked on a screen that already holds the later labels, so a picture taken at
// the start of a test includes them and can be compared with the screen once the box has closed.
class QuestionsTest : public InstallerScreenTest {
 protected:
  void SetUp() override {
    InstallerScreenTest::SetUp();
    installer::WriteLaterLabels();
  }
  // The beep after the answer: the tone, silence 50 ms later, then a second's pause.
  void ExpectBeep() {
    // The two entries are indexed next, so a wrong count has to stop here. ASSERT leaves only this
    // helper; the calling test runs on. Since the count is exact, a second beep would fail as
    // well.
    ASSERT_EQ(Console().Tones().size(), 2u);
    EXPECT_EQ(Console().Tones()[0].Hz, 120u);
    EXPECT_EQ(Console().Tones()[1].Hz, 0u);
    EXPECT_EQ(Console().Tones()[1].AtMs - Console().Tones()[0].AtMs, 50u);
    EXPECT_EQ(Console().Pauses(), (std::vector<unsigned>{50, 1000}));
  }
};

// Keys are typed one character at a time. Before is put in the answer's flag ahead of the question
// and After is what it must hold when the box has closed; Answer is the text expected in the
// answer cell.
struct YesNoCase {
  const char* Keys;
  bool Before;
  bool After;
  const char* Answer;
};

// In the Y and N rows Before is the opposite of After, so a question that changed nothing would
// fail. Esc is tried with both values because it must keep either one. "No " ends in a blank to be
// as wide as "Yes". In the last row x, Enter, space and 1 are ignored and n answers.
const YesNoCase YesNoCases[] = {
    {"y", false, true, "Yes"},      {"Y", false, true, "Yes"},     {"n", true, false, "No "},
    {"N", true, false, "No "},      {"\x1b", true, true, "<ESC>"}, {"\x1b", false, false, "<ESC>"},
    {"x\r 1n", true, false, "No "},
};

TEST_F(QuestionsTest, AdvancedDosTakesYNOrEscAndIgnoresOtherKeys) {
  for (const YesNoCase& c : YesNoCases) {
    SCOPED_TRACE(c.Keys);
    // The counts of waits, tones and pauses below are for one question, so each case needs a fresh
    // console. Tearing down first keeps the calls paired with the SetUp before the test and the
    // TearDown after it.
    TearDown();
    SetUp();
    std::vector<ui::Cell> before = ui::ScreenCells();
    installer::Installer().AdvancedDos = c.Before;
    Keys(c.Keys);
    installer::AskAdvancedDos();
    EXPECT_EQ(installer::Installer().AdvancedDos, c.After);
    // An ignored key costs a wait of its own: "x\r 1n" gives five waits, with the box still up
    // until the n.
    EXPECT_EQ(Console().Waits.size(), std::string(c.Keys).size());
    EXPECT_EQ(Console().EventsLeft(), 0u);
    // While it waits: the label in the Config data box, the box, the cursor in its cell.
    const Snapshot& box = Wait(0);
    EXPECT_EQ(box.Text(12, 7, 18), "Use Advanced DOS: ");
    EXPECT_TRUE(box.AttrIs(12, 7, 18, 0x13));
    EXPECT_EQ(box.Text(18, 30, 24), "╒" + Repeat("═", 22) + "╕");
    EXPECT_EQ(box.Text(19, 30, 24), "│                      │");
    EXPECT_EQ(box.Text(20, 30, 24), "│Use Advanced DOS      │");
    EXPECT_EQ(box.Text(21, 30, 24), "│ Commands (Y/N)?      │");
    EXPECT_EQ(box.Text(22, 30, 24), "│                      │");
    EXPECT_EQ(box.Text(23, 30, 24), "╘" + Repeat("═", 22) + "╛");
    for (int row = 18; row <= 23; ++row) {
      EXPECT_TRUE(box.AttrIs(row, 30, 1, 0x13) && box.AttrIs(row, 53, 1, 0x13)) << row;
    }
    // The bright text fills columns 31 to 47 and the answer cell columns 48 to 52, five columns,
    // just enough for "<ESC>" before the frame in column 53.
    EXPECT_TRUE(box.AttrIs(20, 31, 17, 0x1F) && box.AttrIs(21, 31, 17, 0x1F));
    EXPECT_TRUE(box.AttrIs(21, 48, 5, 0x13));
    EXPECT_EQ(box.Cursor.Column, 48);
    EXPECT_EQ(box.Cursor.Row, 21);
    // The answer in its cell while the beep sounds.
    ASSERT_FALSE(Console().PauseShots.empty());
    const Snapshot& answered = Console().PauseShots[0];
    EXPECT_EQ(answered.Text(21, 48, std::string(c.Answer).size()), c.Answer);
    EXPECT_TRUE(answered.AttrIs(21, 48, static_cast<int>(std::string(c.Answer).size()), 0x1E));
    ExpectBeep();
    // After: the screen under the box back, the answer in the Config data box.
    EXPECT_EQ(Row(12, 25, 5), (c.Answer + std::string("     ")).substr(0, 5));
    EXPECT_TRUE((Snapshot{ui::ScreenCells(), {}}.AttrIs(12, 25, 3, 0x1E)));
    for (int row = 18; row <= 23; ++row) {
      // Cells are stored row by row from index 0, while rows and columns count from 1: row 18,
      // column 30 is cell 17 * 80 + 29 = 1389. The answer's own row, 12, lies outside this area,
      // so no cell here may differ.
      for (int column = 30; column <= 53; ++column)
        EXPECT_EQ(ui::CellAt(column, row), before[(row - 1) * 80 + column - 1]) << column << row;
    }
    EXPECT_EQ(ui::GetCursor().Column, 1);
    EXPECT_EQ(ui::GetCursor().Row, 1);
  }
}

// Comparing the whole screen with the one before is what proves that no Config data row was
// written. BuildNow is false at the start, so the true value comes from the Y; the q before it is
// ignored.
TEST_F(QuestionsTest, RunBuilderAsksInItsOwnWordsAndWritesNoConfigRow) {
  std::vector<ui::Cell> before = ui::ScreenCells();
  Keys("qY");
  installer::AskRunBuilder();
  EXPECT_TRUE(installer::Installer().BuildNow);
  EXPECT_EQ(Wait(0).Text(20, 31, 22), "Do You Want To Run    ");
  EXPECT_EQ(Wait(0).Text(21, 31, 22), "OrlanBuild (Y/N)?     ");
  EXPECT_EQ(Console().PauseShots[0].Text(21, 48, 3), "Yes");
  EXPECT_EQ(ui::ScreenCells(), before);
}

// The box covers columns 39 to 75 of rows 7 to 24 and so lies over part of the Config data box,
// including the row in which its own answer is shown later.
TEST_F(QuestionsTest, EditChoiceBoxOffersThreeWaysAndEsc) {
  struct Case {
    const char* Keys;
    const char* Answer;
    installer::PathEdit Choice;
    const char* Shown;
  };
  using installer::PathEdit;
  // Answer is what appears in the box and Shown what the Edit PATH row says afterwards. In the
  // last case y, 4 and Enter are ignored, so 3 is the fourth key and the box waits four times.
  const Case cases[] = {
      {"1", "1", PathEdit::AutoEdit, "Auto Edit"},
      {"2", "2", PathEdit::UserEdit, "User Edit"},
      {"3", "3", PathEdit::DontEdit, "Dont Edit"},
      {"\x1b", "<ESC>", PathEdit::Aborted, "Aborted"},
      {"y4\r3", "3", PathEdit::DontEdit, "Dont Edit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Keys);
    TearDown();
    SetUp();
    std::vector<ui::Cell> before = ui::ScreenCells();
    Keys(c.Keys);
    installer::AskEditChoice();
    EXPECT_EQ(installer::Installer().EditChoice, c.Choice);
    EXPECT_EQ(Console().Waits.size(), std::string(c.Keys).size());
    const Snapshot& box = Wait(0);
    EXPECT_EQ(box.Text(7, 39, 37), "╒" + Repeat("═", 35) + "╕");
    EXPECT_EQ(box.Text(8, 39, 37), "│Your AUTOEXEC.BAT file in C:\\      │");
    EXPECT_EQ(box.Text(9, 40, 35), "needs to be editted.  Specifically,");
    EXPECT_EQ(box.Text(14, 40, 35), std::string(35, ' '));
    EXPECT_EQ(box.Text(16, 40, 35), "  1) Have the install edit the     ");
    EXPECT_EQ(box.Text(21, 40, 35), "     some other editor.            ");
    EXPECT_EQ(box.Text(23, 39, 37), "│Select 1, 2, 3 or [ESC] >          │");
    EXPECT_EQ(box.Text(24, 39, 37), "╘" + Repeat("═", 35) + "╛");
    for (int row = 8; row <= 22; ++row) EXPECT_TRUE(box.AttrIs(row, 40, 35, 0x1F)) << row;
    EXPECT_TRUE(box.AttrIs(23, 40, 35, 0x1E));
    EXPECT_TRUE(box.AttrIs(7, 39, 37, 0x1E) && box.AttrIs(15, 75, 1, 0x1E));
    // The prompt starts in column 40 and its 25 characters end with the > in column 64; one blank
    // follows, and the answer goes in column 66.
    EXPECT_EQ(box.Cursor.Column, 66);
    EXPECT_EQ(box.Cursor.Row, 23);
    EXPECT_EQ(Console().PauseShots.at(0).Text(23, 66, std::string(c.Answer).size()), c.Answer);
    ExpectBeep();
    for (int row = 7; row <= 24; ++row) {
      for (int column = 39; column <= 75; ++column) {
        // The answer written in the Edit PATH row starts in column 25, so row 19 may rightly
        // differ from the earlier picture. It is left out here and its text is checked after the
        // loops.
        if (row == 19 && column >= 25) continue;
        EXPECT_EQ(ui::CellAt(column, row), before[(row - 1) * 80 + column - 1]) << column << row;
      }
    }
    EXPECT_EQ(Row(19, 25, std::string(c.Shown).size()), c.Shown);
  }
}

// Without memory to save the screen under it, a box asks nothing: the key stays unread and
// the answer keeps its starting value.
TEST_F(QuestionsTest, ABoxThatCannotSaveTheScreenAsksNothing) {
  std::vector<ui::Cell> before = ui::ScreenCells();
  Keys("y");
  ui::FailAllocationAfter(1);
  installer::AskAdvancedDos();
  EXPECT_FALSE(installer::Installer().AdvancedDos);
  // The label is written although the box cannot open; the five columns after it, where an answer
  // would go, stay blank.
  EXPECT_EQ(Row(12, 7, 23), "Use Advanced DOS:      ");
  ui::FailAllocationAfter(1);
  installer::AskEditChoice();
  // None is the starting value and differs from Aborted, which Esc gives, so a question never
  // asked can be told from one that was refused.
  EXPECT_EQ(installer::Installer().EditChoice, installer::PathEdit::None);
  ui::FailAllocationAfter(1);
  installer::AskRunBuilder();
  EXPECT_FALSE(installer::Installer().BuildNow);
  EXPECT_TRUE(Console().Waits.empty());
  EXPECT_TRUE(Console().Tones().empty());
  // The unread key may still be in the console's queue or already be waiting at the keyboard;
  // either place counts as unread.
  EXPECT_TRUE(ui::KeyWaiting() || Console().EventsLeft() == 1u);
}

}  // namespace
}  // namespace installertest
