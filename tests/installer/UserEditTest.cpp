// User Edit in the memo editor: the screen while it edits, saving twice, leaving with and
// without changes, the save question, and the ways it cannot edit or must not save.
#include "installer/setup/UserEdit.h"
#include "installer/shell/InstallerScreen.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosFault.h"
#include "ui/memory/Heap.h"
#include "ui/screen/VideoMode.h"

namespace installertest {
namespace {

// The prompt in row 3 while the text is being edited. Seeing it again after a save shows that the
// editor went on.
constexpr std::string_view Help =
    "Press <ESC> To Abort,  <F2> To Save & Continue,  <ALT-F2> To Save & Exit";

// The editor borrows rows 3 and 4 of the title box for its prompt and status and lays its window
// over the shade below, so both must be drawn before it runs.
class UserEditTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    installer::DrawBackground();
    installer::DrawTitleBox();
  }
  // The keys are queued first because UserEditAutoexec returns only when the editing is over. No
  // key may be left: one still queued would mean that the editor ended sooner than the test meant
  // it to.
  void Run(std::initializer_list<ui::KeyWord> keys) {
    for (ui::KeyWord key : keys) Key(key);
    installer::UserEditAutoexec();
    EXPECT_EQ(Console().EventsLeft(), 0u);
  }
};

TEST_F(UserEditTest, TheEditorBetweenTheTitleBoxAndTheLastRows) {
  PutFile(Root / "AUTOEXEC.BAT", "@ECHO OFF\r\nPATH=C:\\DOS\r\n");
  std::vector<ui::Cell> before = ui::ScreenCells();
  Run({ui::KeyEsc});
  const Snapshot& editing = Wait(0);
  EXPECT_EQ(editing.Span(3, 2, std::string(Help)), Help);
  EXPECT_TRUE(editing.AttrIs(3, 2, 78, 0x30));
  EXPECT_EQ(editing.Cursor.Row, 5);  // the editor's cursor, at the start of its text
  EXPECT_EQ(editing.Span(4, 1, "│"), "│");
  EXPECT_EQ(editing.Span(4, 80, "│"), "│");
  // The status row lies between the title box's bars: columns 2 to 79 take the editor's attribute,
  // columns 1 and 80 keep the frame's.
  EXPECT_TRUE(editing.AttrIs(4, 1, 1, 0x1E) && editing.AttrIs(4, 80, 1, 0x1E));
  EXPECT_TRUE(editing.AttrIs(4, 2, 78, 0x30));
  // The blank after the text shows that the line end itself is not drawn.
  EXPECT_EQ(editing.Span(5, 1, "@ECHO OFF "), "@ECHO OFF ");
  EXPECT_EQ(editing.Span(6, 1, "PATH=C:\\DOS "), "PATH=C:\\DOS ");
  // The window is rows 5 to 22. Its first and last rows are checked, and row 23 must still show
  // the shade.
  EXPECT_TRUE(editing.AttrIs(5, 1, 80, 0x3E));
  EXPECT_TRUE(editing.AttrIs(22, 1, 80, 0x3E));
  EXPECT_EQ(editing.Span(23, 1, "░"), "░");
  // Esc on an unchanged text leaves at once, the screen under the window put back.
  EXPECT_EQ(Console().Waits.size(), 1u);
  for (int row = 5; row <= 22; ++row) {
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(ui::CellAt(column, row), before[(row - 1) * 80 + column - 1]) << column << row;
  }
  EXPECT_FALSE(fs::exists(Root / "AUTOEXEC.BAK"));
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "@ECHO OFF\r\nPATH=C:\\DOS\r\n");
}

// Each save keeps the file before it: after two saves the backup is the first one's text.
TEST_F(UserEditTest, SavingTwiceKeepsTheFirstSavedVersionAsBackup) {
  PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  // The cursor starts at the beginning of the text, so the first save writes APATH and keeps PATH
  // as the backup. B then goes in after the A, and the second save moves APATH to the backup in
  // place of PATH.
  Run({ui::KeyForChar('A'), ui::KeyF(2), ui::KeyForChar('B'), ui::KeyCtrlF2});
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "ABPATH=C:\\DOS\r\n");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "APATH=C:\\DOS\r\n");
  EXPECT_EQ(Console().Waits.size(), 4u);
  // Waits count from 0: A is wait 0, F2 wait 1, and wait 2 is the first one after the save, with
  // the prompt back in its row.
  EXPECT_EQ(Wait(2).Span(3, 2, std::string(Help)), Help);
}

TEST_F(UserEditTest, TheSecondKeysOfTheBindingsSaveAndLeave) {
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  // Each command is two keys, Ctrl-K and then a letter: S saves and goes on editing, X saves and
  // leaves. The 1 in the backup and the 12 in the file show that both of them saved.
  Run({ui::KeyForChar('1'), ui::CtrlKey('K'), ui::CtrlKey('S'), ui::KeyForChar('2'),
       ui::CtrlKey('K'), ui::CtrlKey('X')});
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "12REM\r\n");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "1REM\r\n");
}

TEST_F(UserEditTest, LeavingAChangedTextAsksFirst) {
  // Bat is the file's text at the end. Backup tells whether AUTOEXEC.BAK is there, which happens
  // only if a save was made.
  struct Case {
    const char* What;
    std::vector<ui::KeyWord> Keys;
    const char* Bat;
    bool Backup;
    std::size_t AskedAt;  // the wait at the question
  };
  // With X at wait 0 and Esc at wait 1 the question comes at wait 2; ^K^Q takes two keys, so there
  // it is wait 3. In the second case Esc closes the question, and the Y after it is text again and
  // not an answer, which is why the file ends up with XYREM.
  const Case cases[] = {
      {"Esc, then N leaves unsaved",
       {ui::KeyForChar('X'), ui::KeyEsc, ui::KeyForChar('n')},
       "REM\r\n",
       false,
       2},
      {"Esc at the question goes on editing",
       {ui::KeyForChar('X'), ui::KeyEsc, ui::KeyEsc, ui::KeyForChar('Y'), ui::KeyAltF2,
        ui::KeyForChar('y')},
       "XYREM\r\n",
       true,
       2},
      {"^K^Q, then Y saves and leaves",
       {ui::KeyForChar('X'), ui::CtrlKey('K'), ui::CtrlKey('Q'), ui::KeyForChar('Y')},
       "XREM\r\n",
       true,
       3},
      {"other keys at the question are ignored",
       {ui::KeyForChar('X'), ui::KeyEsc, ui::KeyForChar('q'), ui::KeyEnter, ui::KeyForChar('N')},
       "REM\r\n",
       false,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TearDown();
    SetUp();
    PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
    for (ui::KeyWord key : c.Keys) Key(key);
    installer::UserEditAutoexec();
    EXPECT_EQ(Console().EventsLeft(), 0u);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), c.Bat);
    EXPECT_EQ(fs::exists(Root / "AUTOEXEC.BAK"), c.Backup);
    const Snapshot& asked = Wait(c.AskedAt);
    EXPECT_EQ(asked.Span(3, 2, "File modified. Save it?  "), "File modified. Save it?  ");
    // The question starts in column 2 and its 23 characters end in column 24, so the answer is
    // awaited right behind it.
    EXPECT_EQ(asked.Cursor.Column, 25);
    EXPECT_EQ(asked.Cursor.Row, 3);
  }
}

// F1 at the question shows its three answers over the editor; a key closes the window and
// the question still waits.
TEST_F(UserEditTest, F1AtTheSaveQuestionShowsItsAnswers) {
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  Run({ui::KeyForChar('X'), ui::KeyEsc, ui::KeyF(1), ui::KeyEsc, ui::KeyForChar('n')});
  const Snapshot& help = Wait(3);
  std::string screen;
  for (int row = 1; row <= 25; ++row) screen += help.Text(row) + "\n";
  EXPECT_NE(screen.find(" Keys: the question "), std::string::npos) << screen;
  EXPECT_NE(screen.find("leave the editor without saving"), std::string::npos);
  EXPECT_TRUE(Wait(4).Cells == Wait(2).Cells) << "the question as it was";
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "REM\r\n");
}

// A missing file is no error: the editor opens on an empty text. There is nothing to back up, and
// the saved line gets its line end although only P was typed.
TEST_F(UserEditTest, WithoutAutoexecTheFirstSaveCreatesItWithoutBackup) {
  Run({ui::KeyForChar('P'), ui::KeyCtrlF2});
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "P\r\n");
  EXPECT_FALSE(fs::exists(Root / "AUTOEXEC.BAK"));
}

TEST_F(UserEditTest, AFailedSaveSaysSoAndEditingGoesOn) {
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  // Only the first Create fails, so the first save goes wrong and the second can succeed.
  ui::DosFailCall(ui::DosCall::Create, 1, ui::DosError::AccessDenied);
  // X is wait 0, F2 wait 1, the message wait 2, which Enter ends, and at wait 3 the X is still in
  // the text. The backup must hold the original REM even after the failed attempt.
  Run({ui::KeyForChar('X'), ui::KeyF(2), ui::KeyEnter, ui::KeyCtrlF2});
  EXPECT_EQ(Wait(2).Span(3, 2, "Error saving C:\\AUTOEXEC.BAT (Access denied). Press any key..."),
            "Error saving C:\\AUTOEXEC.BAT (Access denied). Press any key...");
  EXPECT_EQ(Wait(3).Span(5, 1, "XREM "), "XREM ");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "XREM\r\n");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "REM\r\n");
}

// The text of a file that could not be read is not the file's: it is never saved over it.
TEST_F(UserEditTest, AFileThatCouldNotBeReadIsNotSavedOver) {
  PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  ui::DosFailCall(ui::DosCall::Read, 1, ui::DosError::ReadFault);
  // Both ways to save are tried: F2, and Y at the question that Esc brings up. Each is followed by
  // an Enter for the message that refuses it, and the file must keep its bytes with no backup
  // made.
  Run({ui::KeyForChar('X'), ui::KeyF(2), ui::KeyEnter, ui::KeyEsc, ui::KeyForChar('Y'),
       ui::KeyEnter});
  EXPECT_EQ(Wait(0).Span(1, 1, "Error reading C:\\AUTOEXEC.BAT "),
            "Error reading C:\\AUTOEXEC.BAT ");
  // Nothing of the file is shown; the editor starts on an empty text, and saving that would wipe
  // out the user's PATH.
  EXPECT_EQ(Wait(0).Span(5, 1, "  "), "  ");
  EXPECT_EQ(Wait(2).Span(3, 2, "C:\\AUTOEXEC.BAT could not be read"),
            "C:\\AUTOEXEC.BAT could not be read");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
  EXPECT_FALSE(fs::exists(Root / "AUTOEXEC.BAK"));
}

// A file that is there but cannot be opened is no new empty file: it is an error too.
TEST_F(UserEditTest, AFileThatCannotBeOpenedIsAReadErrorNotANewFile) {
  PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  // The file exists and only its opening fails. Taken for a missing file, it would be replaced at
  // the first save.
  ui::DosFailCall(ui::DosCall::Open, 1, ui::DosError::AccessDenied);
  Run({ui::KeyForChar('X'), ui::KeyF(2), ui::KeyEnter, ui::KeyEsc, ui::KeyForChar('Y'),
       ui::KeyEnter});
  EXPECT_EQ(Wait(0).Span(1, 1, "Error reading C:\\AUTOEXEC.BAT "),
            "Error reading C:\\AUTOEXEC.BAT ");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
  EXPECT_FALSE(fs::exists(Root / "AUTOEXEC.BAK"));
}

// On a monochrome screen the prompt and status rows take the second half of their pairs;
// the two frame bars stay as the title box draws them.
TEST_F(UserEditTest, MonochromePromptAndStatusRows) {
  // Mode 7 is the monochrome text mode. It has to be set before the editor runs, as that is when
  // the attributes are chosen: 0x07 in place of 0x30 for the prompt and status rows, 0x0F in place
  // of 0x3E for the text.
  ui::SetVideoMode(7);
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  Run({ui::KeyEsc});
  const Snapshot& editing = Wait(0);
  EXPECT_EQ(editing.Span(3, 2, std::string(Help)), Help);
  EXPECT_TRUE(editing.AttrIs(3, 2, 78, 0x07));
  EXPECT_TRUE(editing.AttrIs(4, 2, 78, 0x07));
  EXPECT_TRUE(editing.AttrIs(4, 1, 1, 0x1E) && editing.AttrIs(4, 80, 1, 0x1E));
  EXPECT_TRUE(editing.AttrIs(5, 1, 80, 0x0F));
}

TEST_F(UserEditTest, WithoutMemoryForAnyBufferTheInstallationGoesOnUnedited) {
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  // The budget is set from what is already in use, so the 8000 bytes are all that the editor can
  // still get, too little for it to start. The Enter answers the message.
  ui::SetHeapBudget(ui::HeapInUse() + 8000);
  Run({ui::KeyEnter});
  EXPECT_EQ(Wait(0).Span(3, 5, "Not enough memory to edit AUTOEXEC.BAT. Press any key..."),
            "Not enough memory to edit AUTOEXEC.BAT. Press any key...");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "REM\r\n");
}

TEST_F(UserEditTest, WithoutMemoryForTheWindowItSaysSoAndReturns) {
  PutFile(Root / "AUTOEXEC.BAT", "REM\r\n");
  ui::FailAllocationAfter(1);
  // Called directly, with no keys queued: here the message goes to the cursor in the top left
  // corner and nothing waits for a key, unlike the case where only the buffer is lacking.
  installer::UserEditAutoexec();
  EXPECT_EQ(Row(1, 1, 20), "Insufficient memory ");
  EXPECT_TRUE(Console().Waits.empty());
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "REM\r\n");
}

}  // namespace
}  // namespace installertest
