// Undo and redo: random runs of the command table's commands taken back and done again, the
// states, the defaults and the DOS command files that come back with a change, and what a
// memory failure leaves.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "builder/app/CommandHandlers.h"
#include "builder/app/Dispatch.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/CommandTable.h"
#include "builder/undo/ChangePlaces.h"
#include "builder/undo/UndoHistory.h"
#include "menu/LibraryFile.h"
#include "menu/LibraryRecords.h"
#include "menu/MenuTree.h"
#include "tests/builder/FilesFixture.h"
#include "ui/dos/DosFault.h"
#include "ui/memory/Heap.h"

namespace buildertest {
namespace {

// The span's size is passed along, so zero bytes inside a record stay in the string and count when
// two records are compared.
std::string Text(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The current menu's library record.
std::string Record() {
  // With no current menu the buffer stays empty and the result is "", which still compares as a
  // value of its own. The record is always written in the V2 form, so two calls differ only when
  // the menu does.
  menu::MenuRecordBuffer out;
  if (builder::Builder().CurrentMenu) {
    menu::WriteMenuRecords(out, *builder::Builder().CurrentMenu, menu::SubmenuRecordSizeV2);
  }
  return Text(out.Bytes());
}

// Where the builder stands in it: the current items and the open path.
std::string Places() {
  // Kept apart from Record() because browsing moves these places without being a change: a test
  // can ask for the same menu while allowing another current item.
  menu::MenuRecordBuffer out;
  builder::WriteMenuPlaces(builder::Builder().CurrentMenu.get(), out);
  return Text(out.Bytes());
}

// Run goes through the real dispatcher, while Undo and Redo call the history directly and return
// its message, so a test can check what was taken back without reading the screen.
class UndoTest : public FilesTest {
 protected:
  // Runs the command as the dispatcher does, with the keys it reads.
  void Run(C code, const std::vector<ui::KeyWord>& keys = {}) {
    // All keys are queued before the dispatch, because the command reads them before it returns.
    for (ui::KeyWord key : keys) console_.QueueKey(key);
    try {
      builder::DispatchCommand(code);
    } catch (const ui::ScriptEnded&) {
      // A script that runs out means the command asked more than the test expected. FAIL returns
      // from Run alone, so the calling test goes on and the check for unread keys is skipped.
      FAIL() << "command " << ItemKeyOf(code) << " waits for more keys:\n" << ui::ScreenText(1, 25);
    }
    EXPECT_EQ(console_.EventsLeft(), 0u) << "keys left unread by " << ItemKeyOf(code);
  }
  static std::string Undo() { return std::string(builder::UndoChange().View()); }
  static std::string Redo() { return std::string(builder::RedoChange().View()); }
  // The DOS command files (their backup aside), by name.
  std::string CommandFiles() {
    // The map sorts by name, since a directory is listed in no fixed order. Two calls give the
    // same text for the same files, such as "OMENUDOS.1=c\r\n;" for one file with one command.
    std::map<std::string, std::string> files;
    for (const auto& file : fs::directory_iterator(Root)) {
      const std::string name = file.path().filename().string();
      // rfind from position 0 is a prefix test. The backup is left out because a redo rewrites the
      // file as a save does and so leaves a backup the first state did not have.
      if (name.rfind("OMENUDOS.", 0) == 0 && name != "OMENUDOS.BAK") {
        files[name] = FileBytes(name);
      }
    }
    std::string text;
    for (const auto& [name, bytes] : files) text += name + "=" + bytes + ";";
    return text;
  }
  // The result of the search is used without a null test, so the code must be one that has an item
  // in the command menu.
  static bool Enabled(C code) { return menu::FindItemByKey(Commands(), ItemKeyOf(code))->Enabled; }
  // Both menus drawn afresh, the command menu back on Item > Add (where it stands is not the
  // current menu's).
  void DrawAfresh() {
    menu::MakeItemCurrent(Commands(), ItemKeyOf(C::AddItem));
    Run(C::Redraw);
  }
};

// Keys that answer a command's questions, chosen at random but always what it will read.
class Script {
 public:
  // The seed alone decides the choices, so the seed named in a failing trace repeats the same run
  // with the same standard library.
  explicit Script(unsigned seed) : random_(seed) {}

  // Both bounds of the distribution are included, hence n - 1: Below(4) gives 0 to 3. n must be at
  // least 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // The keys for `code` as the builder stands, or false when the command would only show a
  // message here (the property is about changes, not about messages).
  bool KeysFor(C code, std::vector<ui::KeyWord>& keys) {
    // The caller reuses one vector for all steps. On a false return it may already hold keys,
    // which the caller must not queue.
    keys.clear();
    // This may be null. The cases for Kill and RemoveItem read through it unchecked, so they must
    // be asked for only while an item is current; ReachableCommands drops the rows whose guard
    // fails.
    const menu::MenuItem* item = builder::CurrentItem();
    const builder::BuilderState& state = builder::Builder();
    switch (code) {
      case C::Choose:
        // Up to four moves, then the Space that ends browsing; without it the command would wait
        // for more keys and Run would fail.
        for (int n = Below(5); n > 0; --n) {
          keys.push_back(
              Pick({ui::KeyUp, ui::KeyDown, ui::KeyLeft, ui::KeyRight, ui::KeyEnter, ui::KeyEsc}));
        }
        keys.push_back(ui::KeySpace);
        return true;
      case C::New:
        // New asks for a confirmation only when the menu is unwritten. A 'y' queued in the other
        // case would stay unread and fail Run's check.
        if (!state.Written) keys.push_back(ui::KeyForChar('y'));
        return true;
      case C::DefaultHelpRow:
      case C::SubmenuHelpRow:
        Number(keys, Below(4));
        return true;
      case C::DefaultDelay:
        Number(keys, Below(30));
        return true;
      case C::Info:
        keys.push_back(ui::KeyEsc);
        return true;
      case C::Keys:
        keys = {ui::KeyForChar('y'), ui::KeyEsc};
        return true;
      case C::AddSubmenu:
        return item != nullptr && !item->Child;
      case C::Title:
      case C::EditItem:
      case C::ItemHelp:
        // About one time in three the text is empty, so that clearing a text is undone and redone
        // as well as setting one.
        Line(keys, Below(3) == 0 ? "" : "T" + std::to_string(Below(100)));
        return true;
      case C::Kill:
        keys = {ui::KeyForChar('y'), ui::KeyEsc};
        return item->Child != nullptr;
      case C::AddItem:
        Line(keys, "I" + std::to_string(Below(1000)));
        // The help text is asked for only when the submenu has a help row, so the second line is
        // queued under the same condition.
        if (builder::CurrentSubmenu()->HelpRow != 0) Line(keys, "help");
        return true;
      case C::DosCommands:
        // The text goes in before what the file already holds: "echo 3" typed over a file with
        // "echo 7" gives "echo 3echo 7" on one line. The file therefore grows with each edit in a
        // run.
        for (char ch : "echo " + std::to_string(Below(10))) keys.push_back(ui::KeyForChar(ch));
        keys.push_back(ui::KeyCtrlF2);
        return true;
      case C::Key:
        // The keys run from 1 to 20, so an item may get the key another one has, and with it the
        // same command file.
        Number(keys, 1 + Below(20));
        return true;
      case C::Order:
        // A single item has no other place to go, and the command then reads no keys.
        if (builder::CurrentSubmenu()->FirstItem.get() != builder::CurrentSubmenu()->LastItem) {
          Loop(keys);
        }
        return true;
      case C::RemoveItem:
        keys.push_back(ui::KeyForChar('y'));
        return !item->Child;
      case C::ReadLib:
        if (!state.Written) keys.push_back(ui::KeyForChar('y'));
        keys.push_back(ui::KeyEnter);
        Line(keys, "MAIN");
        return true;
      case C::WriteLib:
        Line(keys, "MENU");
        Line(keys, "MAIN");
        keys.push_back(ui::KeyEsc);
        return true;
      // These are never run here; the caller skips the step, which still counts towards its forty.
      case C::GenerateSource:
      case C::PackLib:
      case C::Quit:
        return false;
      default:
        break;
    }
    // The two ranges go by the numeric values of C, so they must be moved along when its codes are
    // renumbered.
    const auto n = static_cast<int>(code);
    const bool colour = (n >= 6 && n <= 13) || (n >= 40 && n <= 47);
    const bool loop = code == C::DragSubmenu || code == C::MoveSubmenu || code == C::Resize ||
                      code == C::MoveItem || code == C::SelectChar;
    // A command that is in neither group gets no keys at all. A new command that asks something
    // needs a case above, or Run fails because it waits for more.
    if (colour || loop) Loop(keys);
    return true;
  }

 private:
  ui::KeyWord Pick(std::initializer_list<ui::KeyWord> keys) {
    return keys.begin()[Below(static_cast<int>(keys.size()))];
  }
  void Loop(std::vector<ui::KeyWord>& keys) {
    // Zero to three moves before Enter, so a run also meets commands that are ended with nothing
    // moved.
    for (int n = Below(4); n > 0; --n) {
      keys.push_back(Pick({ui::KeyLeft, ui::KeyRight, ui::KeyUp, ui::KeyDown, ui::KeyHome,
                           ui::KeyPgUp, ui::KeyEnd, ui::KeyPgDn}));
    }
    keys.push_back(ui::KeyEnter);
  }
  static void Line(std::vector<ui::KeyWord>& keys, const std::string& text) {
    // Ctrl-Y empties the field first, so the text replaces the one offered instead of joining it;
    // with an empty text the field is left empty.
    keys.push_back(ui::CtrlKey('Y'));
    for (char ch : text) keys.push_back(ui::KeyForChar(static_cast<std::uint8_t>(ch)));
    keys.push_back(ui::KeyEnter);
  }
  static void Number(std::vector<ui::KeyWord>& keys, int value) {
    Line(keys, std::to_string(value));
  }

  std::mt19937 random_;
};

// A row the user can reach in the command menu as it stands: its item and every item that
// opens a pull-down above it are enabled.
std::vector<C> ReachableCommands() {
  std::vector<C> codes;
  // Only open[0] starts true. open[n] tells whether the last row seen at level n was reachable, so
  // the table must list a pull-down's row before the rows inside it, and levels must stay below 8.
  bool open[8] = {true};
  for (const builder::CommandRow& row : builder::CommandTable()) {
    const menu::MenuItem* item =
        menu::FindItemByKey(*builder::Builder().CommandMenu, ItemKeyOf(row.Code));
    const bool reachable = (row.Level == 0 || open[row.Level - 1]) && item->Enabled;
    // Set before the guard and the handler are looked at: a row that is no command itself still
    // opens the rows beneath it. A disabled row at level 0 shuts those at level 1 until the next
    // row of level 0.
    open[row.Level] = reachable;
    // A guard that fails only shows its message.
    const bool passes = row.Needs == builder::Guard::None ||
                        (row.Needs == builder::Guard::Submenu && builder::CurrentSubmenu()) ||
                        (row.Needs == builder::Guard::Item && builder::CurrentItem());
    const builder::CommandHandler* handler = builder::FindHandler(row.Code);
    if (reachable && passes && handler != nullptr && handler->Runs()) codes.push_back(row.Code);
  }
  return codes;
}

TEST_F(UndoTest, UndoingEveryChangeGivesTheStartBackAndRedoingThemTheEnd) {
  // A library to read from, with a menu unlike the one the run starts from.
  AddItem("Lib");
  menu::WriteMenu(*builder::Builder().CurrentMenu, "MENU.LIB", "MAIN");
  ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Each run's DOS command files start afresh, so that none grows past the editor's limit.
    for (const auto& file : fs::directory_iterator(Root)) {
      if (file.path().stem() == "OMENUDOS") fs::remove(file.path());
    }
    // Forgotten twice: here for the changes of the previous seed, and again after One and Two are
    // added, so that undoing everything stops at these two items and not at an empty menu.
    builder::ForgetChanges();
    Run(C::New, builder::Builder().Written ? std::vector<ui::KeyWord>{}
                                           : std::vector<ui::KeyWord>{ui::KeyForChar('y')});
    AddItem("One");
    AddItem("Two");
    builder::ForgetChanges();
    const std::string startRecord = Record(), initialPlaces = Places();
    // Messages and the command menu's position would differ between two moments with the same
    // menu, so each screen is drawn afresh before it is read.
    DrawAfresh();
    const std::string startScreen = ui::ScreenText(1, 25);
    const bool startWritten = builder::Builder().Written;
    const std::uint32_t startEpoch = builder::Builder().History.LibraryEpoch;

    Script script(seed);
    std::string ran;
    std::vector<ui::KeyWord> keys;
    // Browsing is no change: the first change's places are where undoing all of them ends.
    std::string startPlaces;
    for (int step = 0; step < 40; ++step) {
      // Asked anew at each step, because the command before may have enabled or disabled items or
      // changed what is current.
      const std::vector<C> codes = ReachableCommands();
      const C code = codes[static_cast<std::size_t>(script.Below(static_cast<int>(codes.size())))];
      if (!script.KeysFor(code, keys)) continue;
      ran += std::to_string(ItemKeyOf(code)) + " ";
      // Taken before the command runs, since the command may itself move to another item or
      // submenu.
      const std::string places = Places();
      Run(code, keys);
      if (startPlaces.empty() && builder::ChangesToUndo() == 1) startPlaces = places;
    }
    SCOPED_TRACE("commands " + ran);
    const std::string endRecord = Record(), endPlaces = Places(), endFiles = CommandFiles();
    const bool endWritten = builder::Builder().Written, endEmpty = builder::Builder().Empty;
    DrawAfresh();
    const std::string endScreen = ui::ScreenText(1, 25);

    // Counted before the undoing, to be compared with the redo count later. The loop asserts on
    // each message, so a step that is refused ends the test instead of repeating without end.
    const std::size_t changes = builder::ChangesToUndo();
    while (builder::ChangesToUndo() > 0) ASSERT_EQ(Undo().substr(0, 8), "Undone: ");
    EXPECT_EQ(Undo(), "Nothing to undo.");
    EXPECT_EQ(Record(), startRecord);
    // The command files were removed before this run, so the start had none.
    EXPECT_EQ(CommandFiles(), "");
    // With no change made there is nothing to lead back from where browsing ended, and startPlaces
    // was never set.
    if (changes > 0) {
      EXPECT_EQ(Places(), startPlaces);
    }
    EXPECT_FALSE(builder::Builder().Empty);
    // Back at the start the menu is the one last written only while no library was touched.
    if (builder::Builder().History.LibraryEpoch == startEpoch) {
      EXPECT_EQ(builder::Builder().Written, startWritten);
    }
    // Browsing before the first change is not undone and may leave another item drawn as current,
    // so the screens are comparable only when the places agree.
    if (Places() == initialPlaces) {
      DrawAfresh();
      EXPECT_EQ(ui::ScreenText(1, 25), startScreen);
    }

    EXPECT_EQ(builder::ChangesToRedo(), changes);
    while (builder::ChangesToRedo() > 0) ASSERT_EQ(Redo().substr(0, 8), "Redone: ");
    EXPECT_EQ(Redo(), "Nothing to redo.");
    EXPECT_EQ(Record(), endRecord);
    EXPECT_EQ(CommandFiles(), endFiles);
    EXPECT_EQ(Places(), endPlaces);
    EXPECT_EQ(builder::Builder().Written, endWritten);
    EXPECT_EQ(builder::Builder().Empty, endEmpty);
    DrawAfresh();
    EXPECT_EQ(ui::ScreenText(1, 25), endScreen);
  }
}

}  // namespace
}  // namespace buildertest

namespace buildertest {
namespace {

const ui::KeyWord UndoKey = ui::AltKey('U');
const ui::KeyWord RedoKey = ui::AltKey('E');

// Pads the message to the full row, so a comparison also shows that nothing of an older message is
// left behind it. The text must not be longer than the row, as the subtraction is unsigned.
std::string Note(std::string_view text) {
  return std::string(text) + std::string(ui::StandardWidth - text.size(), ' ');
}

TEST_F(UndoTest, AltUAndAltESayWhatTheyTookBackAndDidAgain) {
  AddItem("Keep");
  AddItem("Backup");
  Run(C::RemoveItem, {ui::KeyForChar('y')});
  ASSERT_EQ(Items(), "Keep@1");
  // This one goes through the key and the screen; the steps after it call the history directly.
  TurnUntilWaiting({UndoKey});
  EXPECT_EQ(Row(25), Note("Undone: Remove item 'Backup'"));
  EXPECT_EQ(Items(), "Keep@1 Backup@2");
  EXPECT_EQ(builder::CurrentItem()->Name.View(), "Backup") << "the item current then is again";
  EXPECT_EQ(Redo(), "Redone: Remove item 'Backup'");
  EXPECT_EQ(Items(), "Keep@1");
  EXPECT_EQ(Redo(), "Nothing to redo.");
  EXPECT_EQ(Undo(), "Undone: Remove item 'Backup'");
  EXPECT_EQ(Undo(), "Undone: Add item 'Backup'");
  EXPECT_EQ(Undo(), "Undone: Add item 'Keep'");
  EXPECT_EQ(Undo(), "Nothing to undo.");
}

TEST_F(UndoTest, TheNextChangeEndsTheRedoHistory) {
  AddItem("A");
  AddItem("B");
  Undo();
  EXPECT_EQ(builder::ChangesToRedo(), 1u);
  // Adding B is now undone but could still be redone. Once Title is recorded, that step is gone
  // from both directions: the undos below go from Title straight to A.
  Run(C::Title, {ui::KeyForChar('T'), ui::KeyEnter});
  EXPECT_EQ(builder::ChangesToRedo(), 0u);
  EXPECT_EQ(Redo(), "Nothing to redo.");
  EXPECT_EQ(Undo(), "Undone: Title");
  EXPECT_EQ(Undo(), "Undone: Add item 'A'");
}

TEST_F(UndoTest, BackToAFreshMenuTheEmptyAndWrittenStatesReturn) {
  AddItem("A");
  ASSERT_FALSE(builder::Builder().Empty);
  Undo();
  EXPECT_TRUE(builder::Builder().Empty);
  EXPECT_TRUE(builder::Builder().Written);
  EXPECT_FALSE(Enabled(C::EditItem));
  EXPECT_FALSE(Enabled(C::WriteLib));
  // The command menu's return keys are not part of the menu's record, so an undo has to bring them
  // into line separately.
  EXPECT_FALSE(Commands().ReturnKeys.Has(builder::CtrlCode('E')));
  Redo();
  EXPECT_FALSE(builder::Builder().Empty);
  EXPECT_FALSE(builder::Builder().Written);
  EXPECT_TRUE(Enabled(C::EditItem));
  EXPECT_TRUE(Enabled(C::WriteLib));
}

TEST_F(UndoTest, OnlyTheMenuAsLastWrittenCountsAsWritten) {
  AddItem("A");
  AddItem("B");
  Run(C::WriteLib,
      {ui::KeyForChar('M'), ui::KeyEnter, ui::KeyForChar('X'), ui::KeyEnter, ui::KeyEsc});
  ASSERT_TRUE(builder::Builder().Written);
  Undo();
  EXPECT_FALSE(builder::Builder().Written) << "the library holds B, this menu has not";
  EXPECT_TRUE(Enabled(C::WriteLib));
  Redo();
  EXPECT_TRUE(builder::Builder().Written);
  EXPECT_FALSE(Enabled(C::WriteLib));
  // New does not write: undoing it gives back the menu as written.
  Run(C::New);
  // New ran without keys because the menu was written. The undo has to bring back the written
  // state together with the items.
  Undo();
  EXPECT_EQ(Items(), "A@1 B@2");
  EXPECT_TRUE(builder::Builder().Written);
}

TEST_F(UndoTest, TheDefaultsAChangeSetComeBackWithIt) {
  AddItem("A");
  Run(C::DefaultFrameStyle2);
  ASSERT_EQ(builder::Builder().Defaults.Frame, builder::FrameStyle(2));
  // The command set both the default and the current menu's frame, and one undo must take back
  // both.
  EXPECT_EQ(Undo(), "Undone: Default frame");
  EXPECT_EQ(builder::Builder().Defaults.Frame, builder::FrameStyle(1));
  EXPECT_EQ(Current().Frame, builder::FrameStyle(1));
  Redo();
  EXPECT_EQ(builder::Builder().Defaults.Frame, builder::FrameStyle(2));
  EXPECT_EQ(Current().Frame, builder::FrameStyle(2));
  // A default that reaches no menu is no change, and an undo leaves it alone.
  Run(C::DefaultDelay, {ui::CtrlKey('Y'), ui::KeyForChar('7'), ui::KeyEnter});
  Run(C::Restore);
  Undo();
  EXPECT_EQ(builder::Builder().Defaults.Delay, 10);
  EXPECT_EQ(builder::Builder().Defaults.Frame, builder::FrameStyle(1));
}

TEST_F(UndoTest, DosCommandsPutsTheFileBackOrRemovesIt) {
  AddItem("A");
  PutFile("OMENUDOS.1", "old\r\n");
  Run(C::DosCommands, {ui::KeyForChar('x'), ui::KeyCtrlF2});
  ASSERT_EQ(FileBytes("OMENUDOS.1"), "xold\r\n");
  EXPECT_EQ(Undo(), "Undone: Dos Commands of item 'A'");
  EXPECT_EQ(FileBytes("OMENUDOS.1"), "old\r\n");
  // No temporary file may remain once the old text is back in place.
  EXPECT_FALSE(Exists("OMENUDOS.$$$"));
  Redo();
  EXPECT_EQ(FileBytes("OMENUDOS.1"), "xold\r\n");
  EXPECT_EQ(FileBytes("OMENUDOS.BAK"), "old\r\n") << "put back as a save puts it";

  AddItem("B");
  Run(C::DosCommands, {ui::KeyForChar('c'), ui::KeyCtrlF2});
  ASSERT_EQ(FileBytes("OMENUDOS.2"), "c\r\n");
  Undo();
  // Item B had no command file before the edit, so its undo removes the file rather than leaving
  // an empty one.
  EXPECT_FALSE(Exists("OMENUDOS.2"));
  Redo();
  EXPECT_EQ(FileBytes("OMENUDOS.2"), "c\r\n");
}

TEST_F(UndoTest, AFileTheDiskRefusesLeavesTheStepUntaken) {
  AddItem("A");
  Run(C::DosCommands, {ui::KeyForChar('c'), ui::KeyCtrlF2});
  // The undo has to delete the new file, and the first delete is made to fail. The step then stays
  // in the history, which still counts two changes, and the same step succeeds once the fault is
  // cleared.
  ui::DosFailCall(ui::DosCall::Delete, 1, ui::DosError::AccessDenied);
  EXPECT_EQ(Undo(), "Unable to put back OMENUDOS.1.");
  ui::DosClearFaults();
  EXPECT_EQ(FileBytes("OMENUDOS.1"), "c\r\n");
  EXPECT_EQ(builder::ChangesToUndo(), 2u);
  EXPECT_EQ(Undo(), "Undone: Dos Commands of item 'A'");
  EXPECT_FALSE(Exists("OMENUDOS.1"));
}

TEST_F(UndoTest, WithoutMemoryForTheChangeTheCommandWorksAndTheHistoryIsCut) {
  // Every allocation from the command's start fails in turn.
  for (std::size_t n = 1; n <= 12; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    builder::StartBuilder();
    AddItem("Keep");
    AddItem("Backup");
    // Armed only now, so the allocations of the two added items are not counted, and disarmed with
    // 0 right after the command so that the undos run with memory.
    ui::FailAllocationAfter(n);
    Run(C::RemoveItem, {ui::KeyForChar('y')});
    ui::FailAllocationAfter(0);
    menu::MenuError();  // as the main loop takes it after every command
    EXPECT_EQ(Items(), "Keep@1") << "the command still works";
    std::string text = Undo();
    while (text.rfind("Undone: ", 0) == 0) text = Undo();
    // Which way it goes depends on whether the allocation that failed was one the history needed.
    // After a cut it is open how far back the undos reach, so the items are checked only without
    // one.
    const bool cut = builder::Builder().History.Cut;
    EXPECT_EQ(text, cut ? "Nothing more to undo: older changes were dropped for memory."
                        : "Nothing to undo.");
    if (!cut) {
      EXPECT_EQ(Items(), "") << "the history reaches the fresh menu";
    }
  }
}

TEST_F(UndoTest, TheHistoryLeavesTheMenuAsMuchMemoryAsItHolds) {
  AddItem("A");
  // The budget is set from what is in use now, which leaves 24 KiB for the menu and its history
  // together, however much the fixture took.
  ui::SetHeapBudget(ui::HeapInUse() + 24 * 1024);
  const std::string title(120, 'T');
  for (int n = 0; n < 60; ++n) {
    console_.QueueKey(ui::CtrlKey('Y'));
    // The lengths run from 60 to 119, so no title equals the one before it.
    console_.QueueText(title.substr(0, 60 + n));  // each change keeps its old title
    Run(C::Title, {ui::KeyEnter});
  }
  const builder::ChangeHistory& history = builder::Builder().History;
  // Free memory shrinks as the history grows, so the history may hold at most about half of what
  // the two share. It must drop old changes to keep to this, yet still have more than ten left.
  EXPECT_LE(history.HeldBytes, ui::HeapTotalFree());
  EXPECT_TRUE(history.Cut);
  EXPECT_GT(builder::ChangesToUndo(), 10u);
  AddItem("B");
  EXPECT_EQ(Items(), "A@1 B@2") << "commands still have their memory";
  while (builder::ChangesToUndo() > 0) ASSERT_EQ(Undo().substr(0, 8), "Undone: ");
  EXPECT_EQ(Undo(), "Nothing more to undo: older changes were dropped for memory.");
}

TEST_F(UndoTest, TheOldestChangesGoFirst) {
  AddItem("A");
  // The keys alternate 1, 2, 1, and so on. The first sets 1 on an item that has 1 already and
  // still counts, so with Add item there is one change more than MaxChanges.
  for (std::size_t n = 0; n < builder::MaxChanges; ++n) {
    Run(C::Key,
        {ui::CtrlKey('Y'), ui::KeyForChar(static_cast<std::uint8_t>('1' + n % 2)), ui::KeyEnter});
  }
  EXPECT_EQ(builder::ChangesToUndo(), builder::MaxChanges);
  while (builder::ChangesToUndo() > 0) Undo();
  EXPECT_EQ(Items(), "A@1") << "the first change, Add item, went";
  EXPECT_EQ(builder::CurrentItem()->Key, 1);
}

TEST_F(UndoTest, AltUWhileBrowsingUndoesAndBrowsingGoesOn) {
  AddItem("A");
  AddItem("B");
  console_.QueueKeys({ui::KeyUp, UndoKey});
  // Choose goes on reading after the undo, so the script ends inside it and the note is still on
  // the row.
  EXPECT_THROW(builder::DispatchCommand(C::Choose), ui::ScriptEnded);
  EXPECT_EQ(Row(25), Note("Undone: Add item 'B'"));
  EXPECT_EQ(Items(), "A@1");
  // The next key goes on browsing; Space ends it with the command menu back.
  builder::StartBuilder();
  AddItem("A");
  AddItem("B");
  Run(C::Choose, {UndoKey, RedoKey, ui::KeySpace});
  EXPECT_EQ(Items(), "A@1 B@2");
  EXPECT_EQ(Row(6, 7, 1), "╔") << "the command menu is back";
  // Browsing must leave no trace of the undo key in the menu's own set of return keys.
  EXPECT_FALSE(builder::Builder().CurrentMenu->ReturnKeys.Has(builder::UndoCode));
}

}  // namespace
}  // namespace buildertest
