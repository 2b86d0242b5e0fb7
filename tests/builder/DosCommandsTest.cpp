// Dos Commands on the headless screen, in a scratch drive: the name rule and the status line,
// the editor's screen, the first and second save with the shared backup, quitting on changed
// and unchanged text, the line limit, each load outcome, the buffer's size and its return on
// closing, and the two mends: a failed save keeps the editor open, and a file that could not
// be loaded is never saved over.
#include <filesystem>
#include <string>

#include "builder/doscommands/DosCommandLook.h"
#include "builder/undo/UndoHistory.h"
#include "menu/source/DosCommandFile.h"
#include "tests/builder/BuilderFixture.h"
#include "tests/ui/DosTestDrive.h"
#include "ui/console/KeyWord.h"
#include "ui/dos/DosFault.h"
#include "ui/memory/Heap.h"

namespace {

namespace fs = std::filesystem;
using buildertest::BuilderTest;
using buildertest::C;
using buildertest::ItemKeyOf;
using ui::DosCall;
using ui::DosError;

TEST(DosCommandFile, NameIsTheKeyCutTo12Characters) {
  EXPECT_EQ(menu::DosCommandFileName(5).View(), "OMENUDOS.5");
  EXPECT_EQ(menu::DosCommandFileName(999).View(), "OMENUDOS.999");
  EXPECT_EQ(menu::DosCommandFileName(1000).View(), "OMENUDOS.100");
  EXPECT_EQ(menu::DosCommandFileName(123456).View(), "OMENUDOS.123");
  EXPECT_EQ(menu::DosCommandFileName(-42).View(), "OMENUDOS.-42");
  EXPECT_EQ(menu::DosCommandFileName(-4200).View(), "OMENUDOS.-42");
}

TEST(DosCommandFile, StatusLine) {
  struct Case {
    std::size_t Line, Column;
    bool Insert, Modified;
    menu::ItemKey Key;
    const char* Text;
  };
  const Case cases[] = {
      {1, 1, true, false, 5, " Line: 1      Column: 1    Insert: On         File: OMENUDOS.5    "},
      {20, 72, false, true, 1000,
       " Line: 20     Column: 72   Insert: Off  SAVE  File: OMENUDOS.100  "},
      {123456, 1234, true, true, -7,
       " Line: 12345  Column: 123  Insert: On   SAVE  File: OMENUDOS.-7   "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(builder::DosCommandStatusText(c.Line, c.Column, c.Insert, c.Modified, c.Key).View(),
              c.Text);
  }
}

class DosCommandsTest : public BuilderTest, public dostest::ScratchDrives {
 protected:
  explicit DosCommandsTest(std::uint8_t videoMode = 3) : BuilderTest(false, videoMode) {
    Start();
    AddItem("One");
  }
  ~DosCommandsTest() override { Stop(); }

  // Chooses Dos Commands; what is queued next goes to the editor.
  void Open() {
    menu::MakeItemCurrent(Commands(), ItemKeyOf(C::DosCommands));
    console_.QueueKey(ui::KeyEnter);
  }
  // Opens the editor on the current item and runs the keys, which must close it.
  void Edit(std::initializer_list<ui::KeyWord> keys) {
    Open();
    Turn(keys);
  }
  // Runs the keys queued after Open; the editor must close.
  void Run() { Turn({}); }
  // Opens it and runs the keys; the editor still waits when they run out.
  void EditUntilWaiting(std::initializer_list<ui::KeyWord> keys) {
    Open();
    TurnUntilWaiting(keys);
  }
  void Type(std::string_view text) { console_.QueueText(text); }
  void Keys(std::initializer_list<ui::KeyWord> keys) { console_.QueueKeys(keys); }
  void Put(const std::string& name, const std::string& bytes) { PutFile(Root / name, bytes); }
  std::string Bytes(const std::string& name) { return FileBytes(Root / name); }
  bool Exists(const std::string& name) { return fs::exists(Root / name); }

  static std::string Status(const char* line, const char* column, bool modified,
                            const char* key = "1  ") {
    return std::string(" Line: ") + line + "  Column: " + column + "  Insert: On   " +
           (modified ? "SAVE" : "    ") + "  File: OMENUDOS." + key + "  ";
  }
  static ui::KeyWord F2() { return ui::KeyF(2); }
};

TEST_F(DosCommandsTest, TheFirstSaveMakesNoBackupAndTheSecondKeepsTheFirst) {
  ASSERT_EQ(builder::CurrentItem()->Key, 1);
  Open();
  Type("echo one");
  Keys({F2(), ui::KeyEnter});
  Type("echo two");
  Keys({F2(), ui::KeyEsc});
  Run();
  EXPECT_EQ(Bytes("OMENUDOS.1"), "echo one\r\necho two\r\n");
  EXPECT_EQ(Bytes("OMENUDOS.BAK"), "echo one\r\n");
  // Opening again deletes the backup, whoever's it was.
  Edit({ui::KeyEsc});
  EXPECT_FALSE(Exists("OMENUDOS.BAK"));
}

TEST_F(DosCommandsTest, TheEditorsScreen) {
  Put("OMENUDOS.1", "echo\x01\r\n");
  EditUntilWaiting({ui::KeyEnd, ui::KeyForChar('!')});
  EXPECT_EQ(Row(7, 8, 66), Status("1    ", "7  ", true));
  EXPECT_EQ(AttrAt(8, 7), 0x1F);
  EXPECT_EQ(Row(9, 7, 3), "╔══");
  EXPECT_EQ(Row(9, 74, 2), "═╗");
  EXPECT_EQ(Row(23, 7, 2), "╚═");
  EXPECT_EQ(Row(23, 75, 1), "╝");
  EXPECT_EQ(AttrAt(7, 9), 14);
  EXPECT_EQ(Row(10, 8, 8), "echo☺!  ");
  EXPECT_EQ(AttrAt(8, 10), 0x1E);
  EXPECT_EQ(AttrAt(12, 10), 0x1C);
  EXPECT_EQ(AttrAt(74, 22), 0x1E);  // the window's last cell
  EXPECT_EQ(Row(2, 45, 35), "OMENUDOS.n {n=KEY #}               ");
  EXPECT_EQ(Row(3, 45, 35), "[F2]       Save file and continue. ");
  EXPECT_EQ(Row(4, 45, 35), "[Ctrl-F2]  Save and Exit.          ");
  EXPECT_EQ(Row(5, 45, 35), "[Alt-F2]   Abandon file.           ");
  EXPECT_EQ(AttrAt(45, 2), 14);
  EXPECT_EQ(Row(25, 1, 64), "Saved files are used later by the generator. Dont renumber keys.");
  EXPECT_EQ(AttrAt(1, 25), 14);
  EXPECT_EQ(CharAt(43, 8), 0xCD);
  EXPECT_EQ(CharAt(58, 8), 0xCD);
  EXPECT_EQ(AttrAt(43, 8), builder::Builder().Look.Menu.FrameColor);
  EXPECT_EQ(Row(24), std::string(80, ' '));
  EXPECT_EQ(AttrAt(1, 24), 0x1F);
  EXPECT_EQ(ui::GetCursor().Column, 14);
  EXPECT_EQ(ui::GetCursor().Row, 10);
}

class MonochromeDosCommandsTest : public DosCommandsTest {
 protected:
  MonochromeDosCommandsTest() : DosCommandsTest(7) {}
};

TEST_F(MonochromeDosCommandsTest, TheMonochromeAttributes) {
  Put("OMENUDOS.1", "a\x02\r\n");
  EditUntilWaiting({});
  EXPECT_EQ(AttrAt(8, 7), 0x70);
  EXPECT_EQ(AttrAt(1, 24), 0x0F);
  EXPECT_EQ(AttrAt(8, 10), 0x07);
  EXPECT_EQ(AttrAt(9, 10), 0x0F);
}

TEST_F(DosCommandsTest, QuittingAsksOnlyAboutChangedText) {
  Put("OMENUDOS.1", "old\r\n");
  Edit({ui::KeyEsc});  // unchanged: closes at once
  Edit({ui::KeyAltF2});
  EditUntilWaiting({ui::KeyForChar('x'), ui::KeyEsc});
  EXPECT_EQ(Row(24), "File modified. Quit anyway?" + std::string(53, ' '));
  EXPECT_EQ(ui::GetCursor().Column, 29);
  // N goes on editing, other keys are not an answer, Y closes without saving.
  Edit({ui::KeyForChar('x'), ui::KeyAltF2, ui::KeyForChar('q'), ui::KeyForChar('n'),
        ui::KeyForChar('y'), ui::KeyEsc, ui::KeyForChar('Y')});
  EXPECT_EQ(Bytes("OMENUDOS.1"), "old\r\n");
}

TEST_F(DosCommandsTest, CtrlKCommandsAndCtrlF2) {
  Open();
  Type("dir");
  Keys({ui::CtrlKey('K'), ui::CtrlKey('S')});
  Type("/w");
  Keys({ui::CtrlKey('K'), ui::CtrlKey('Q'), ui::KeyForChar('y')});
  Run();
  EXPECT_EQ(Bytes("OMENUDOS.1"), "dir\r\n");
  Open();
  Type("x");
  Keys({ui::CtrlKey('K'), ui::CtrlKey('X')});
  Run();
  EXPECT_EQ(Bytes("OMENUDOS.1"), "xdir\r\n");
  Open();
  Type("y");
  Keys({ui::KeyCtrlF2});
  Run();
  EXPECT_EQ(Bytes("OMENUDOS.1"), "yxdir\r\n");
}

TEST_F(DosCommandsTest, ATwentyFirstLineIsRefused) {
  Open();
  for (int line = 1; line <= 20; ++line) {
    Type("line " + std::to_string(line));
    Keys({ui::KeyEnter});
  }
  TurnUntilWaiting({ui::KeyForChar('x')});
  EXPECT_EQ(Row(24, 1, 60), "Limit on number of lines has been reached. Press any key... ");
  EXPECT_EQ(Row(7, 8, 14), " Line: 21     ");
}

TEST_F(DosCommandsTest, LoadOutcomes) {
  struct Case {
    const char* What;
    DosCall Fails;
    DosError Error;
    std::string Bytes;
    const char* Message;  // row 1
    const char* Text;     // row 10
  };
  const Case cases[] = {
      {"read error", DosCall::Read, DosError::ReadFault, "old\r\n", "Error reading OMENUDOS.1",
       "   "},
      {"close error", DosCall::Close, DosError::InvalidHandle, "old\r\n",
       "Error closing OMENUDOS.1", "old"},
      {"too large", DosCall::Open, DosError::None, std::string(70000, 'a'),
       "OMENUDOS.1 is too large to edit", "   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Put("OMENUDOS.1", c.Bytes);
    // The first call is undo's copy of the file; the second the editor's.
    if (c.Error != DosError::None) ui::DosFailCall(c.Fails, 2, c.Error);
    EditUntilWaiting({});
    ui::DosClearFaults();
    EXPECT_EQ(Row(1), c.Message + std::string(80 - std::string(c.Message).size(), ' '));
    EXPECT_EQ(Row(10, 8, 3), c.Text);
    EXPECT_EQ(Row(9, 7, 1), "╔");  // the editor opens all the same
  }
}

TEST_F(DosCommandsTest, TheBufferTakesAFileOfUpTo65518Bytes) {
  // 65521 bytes with the heap budget's plenty, three of them spare.
  std::string lines;
  while (lines.size() < 65519) lines += std::string(60, 'x') + "\r\n";
  Put("OMENUDOS.1", lines.substr(0, 65518));
  EditUntilWaiting({});
  EXPECT_EQ(Row(24, 1, 43), "Limit on number of lines has been exceeded.");
  EXPECT_EQ(Row(10, 8, 3), "xxx");
  Put("OMENUDOS.1", lines.substr(0, 65519));
  EditUntilWaiting({});
  EXPECT_EQ(Row(1, 1, 31), "OMENUDOS.1 is too large to edit");
}

TEST_F(DosCommandsTest, AFileThatCouldNotBeLoadedIsNeverSavedOver) {
  // Too large, unreadable, or there but refused on opening: the empty text is not the file's.
  struct Case {
    const char* What;
    std::string Bytes;
    DosCall Fails;
    DosError Error;
  };
  const Case cases[] = {
      {"too large", std::string(70000, 'a'), DosCall::Open, DosError::None},
      {"read error", "keep\r\n", DosCall::Read, DosError::ReadFault},
      {"not opened", "keep\r\n", DosCall::Open, DosError::AccessDenied},
  };
  const std::string refused =
      "OMENUDOS.1 could not be loaded and is left as it is. Press any key...";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Put("OMENUDOS.1", c.Bytes);
    // The first call is undo's copy of the file; the second the editor's.
    if (c.Error != DosError::None) ui::DosFailCall(c.Fails, 2, c.Error);
    Open();
    Type("echo");
    TurnUntilWaiting({F2()});
    EXPECT_EQ(Row(24), refused + std::string(80 - refused.size(), ' '));
    // Save and exit neither saves nor closes; abandoning does.
    if (c.Error != DosError::None) ui::DosFailCall(c.Fails, 2, c.Error);
    Open();
    Type("echo");
    Keys({F2(), ui::KeySpace, ui::KeyCtrlF2, ui::KeySpace, ui::KeyAltF2, ui::KeyForChar('y')});
    Run();
    ui::DosClearFaults();
    EXPECT_EQ(Bytes("OMENUDOS.1"), c.Bytes);
    EXPECT_FALSE(Exists("OMENUDOS.BAK"));
  }
}

TEST_F(DosCommandsTest, AFailedSaveAndExitKeepsTheEditorOpen) {
  Put("OMENUDOS.1", "old\r\n");
  ui::DosFailCall(DosCall::Create, 1, DosError::AccessDenied);
  EditUntilWaiting({ui::KeyEnd, ui::KeyForChar('!'), ui::KeyCtrlF2});
  EXPECT_EQ(Row(1, 1, 26), "Error creating OMENUDOS.1 ");
  EXPECT_EQ(Row(10, 8, 5), "old! ");  // the text is still there, in its frame
  EXPECT_EQ(Row(9, 7, 1), "╔");
  EXPECT_EQ(Row(7, 8, 66), Status("1    ", "5  ", true));
  EXPECT_EQ(Bytes("OMENUDOS.1"), "old\r\n");
  // The next try saves, and the editor closes.
  Edit({ui::KeyEnd, ui::KeyForChar('!'), ui::KeyCtrlF2});
  EXPECT_EQ(Bytes("OMENUDOS.1"), "old!\r\n");
}

TEST_F(DosCommandsTest, AKeyAbove999EditsTheFileOfItsFirstThreeDigits) {
  builder::CurrentItem()->Key = 1000;
  Open();
  Type("cls");
  Keys({F2(), ui::KeyEsc});
  Run();
  EXPECT_EQ(Bytes("OMENUDOS.100"), "cls\r\n");
}

TEST_F(DosCommandsTest, ClosingDrawsTheMenusAgainAndGivesTheBufferBack) {
  const std::string before = ui::ScreenText(1, 24);
  builder::ForgetChanges();  // the change kept for undo holds memory of its own
  const std::size_t inUse = ui::HeapInUse();
  Edit({ui::KeyEsc});
  EXPECT_EQ(ui::ScreenText(1, 24), before);
  builder::ForgetChanges();
  EXPECT_EQ(ui::HeapInUse(), inUse);
  EXPECT_FALSE(builder::Builder().Written);
}

}  // namespace
