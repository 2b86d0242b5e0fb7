// Read lib, Write lib and Pack lib on a scratch drive: the names they offer and take, the
// round trip of a menu, the library's limits, and the replacement's messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builder/files/LibraryCommands.h"
#include "builder/files/ReplaceFile.h"
#include "builder/files/SourceCommand.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "menu/LibraryFile.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "tests/builder/FilesFixture.h"

namespace {

using buildertest::C;
using buildertest::FilesTest;
namespace fs = std::filesystem;

// Runs the builder's file commands against a scripted keyboard and checks what they leave on the
// screen, in the builder's state and among the files under Root. Keys are queued before a command
// is called, in the order it will ask for them. A command that wants more keys than were queued
// ends in ui::ScriptEnded, with its last prompt or message still on row 25 to be read. One that
// returns with no events left has asked for just the keys it was given. Faults in single DOS calls
// are armed the same way, before the command runs.
class LibraryCommands : public FilesTest {
 protected:
  // The field emptied, the text typed and taken.
  void Answer(std::string_view text) {
    // Ctrl-Y comes first so that the answer does not depend on what the prompt offers.
    console_.QueueKey(ui::CtrlKey('Y'));
    console_.QueueText(text);
    console_.QueueKey(ui::KeyEnter);
  }
  // One Esc closes one message. Since the queue is read in order, these go in after the answers to
  // the prompts that come before the message.
  void Messages(int count) {
    for (int i = 0; i < count; ++i) console_.QueueKey(ui::KeyEsc);
  }
  // The prompt row as the command shows its next prompt or message (the command is left
  // there, as the script ends).
  std::string RowWhenWaiting(void (*command)()) {
    // The queue must hold only the answers to the earlier prompts: one key too many would be taken
    // by the very prompt that is to be looked at.
    EXPECT_THROW(command(), ui::ScriptEnded);
    return Row(25);
  }
  // The offer is what follows the prompt up to the last non-blank. With a prompt of 19 characters
  // and MENU.LIB behind it, the last non-blank is at index 26 and substr(19, 8) gives the name.
  // With no offer the last non-blank lies inside the prompt, below 19, and the result is empty.
  std::string OfferOf(void (*command)(), std::size_t promptLength) {
    const std::string row = RowWhenWaiting(command);
    const std::size_t end = row.find_last_not_of(' ');
    return end < promptLength ? "" : row.substr(promptLength, end + 1 - promptLength);
  }
  // Writes the current menu and requires the two prompts and one message to use up the script, so
  // a question or message too many, or one too few, fails here and not in a later step of the
  // test.
  void WriteLibAs(std::string_view file, std::string_view id) {
    Answer(file);
    Answer(id);
    Messages(1);
    builder::WriteLib();
    EXPECT_EQ(console_.EventsLeft(), 0u);
  }
  static builder::BuilderState& State() { return builder::Builder(); }
};

TEST_F(LibraryCommands, OffersNothingBeforeReadLibAndTheStandardNamesAfter) {
  AddItem("One", "first");
  EXPECT_EQ(OfferOf(builder::WriteLib, 19), "");
  EXPECT_EQ(OfferOf(builder::PackLib, 22), "");
  EXPECT_EQ(OfferOf(builder::GenerateSource, 22), "");

  // Read lib always offers MENU, even when started and left at once.
  console_.QueueKey(ui::KeyEnter);  // not to abandon the changes
  // The added item is unwritten, so Read lib first asks about the changes, and Enter keeps them.
  // The next call is to get past that question, which is why Written is set by hand before it; its
  // Esc then leaves the name prompt.
  builder::ReadLib();
  State().Written = true;
  console_.QueueKey(ui::KeyEsc);
  builder::ReadLib();
  EXPECT_EQ(State().LibraryName.View(), "MENU");
  // Read lib offers the bare name, while the other three commands add the extension that suits
  // them.
  EXPECT_EQ(OfferOf(builder::ReadLib, 19), "MENU");

  EXPECT_EQ(OfferOf(builder::WriteLib, 19), "MENU.LIB");
  EXPECT_EQ(OfferOf(builder::PackLib, 22), "MENU.LIB");
  EXPECT_EQ(OfferOf(builder::GenerateSource, 22), "MENU.CFG");
  // Whatever was typed the time before.
  WriteLibAs("OTHER", "main");
  EXPECT_EQ(State().LastFileName.View(), "OTHER.LIB");
  // LastFileName has moved on to OTHER.LIB, but the offer does not follow it.
  EXPECT_EQ(OfferOf(builder::WriteLib, 19), "MENU.LIB");
  // The ID offered is the last accepted by either command.
  Answer("OTHER");
  // The file name is answered beforehand, so the command stops one prompt later, at the ID, whose
  // prompt is 17 characters long.
  EXPECT_EQ(OfferOf(builder::ReadLib, 17), "main");
}

// A name typed at Read lib's offer of MENU takes its place, as at every prompt: TOOLS is
// TOOLS.LIB, not MENUTOOLS.LIB; the ID offered is typed over alike.
TEST_F(LibraryCommands, ANameTypedAtAnOfferReplacesIt) {
  AddItem("One", "first");
  WriteLibAs("TOOLS", "tools");
  // New empties the menu in memory, so the item found at the end can only have come from the
  // library.
  ChooseCommand(C::New, {});
  // These keys go in without the Ctrl-Y that Answer sends: the typing itself has to clear the
  // offer.
  for (const char* typed : {"TOOLS", "tools"}) {
    console_.QueueText(typed);
    console_.QueueKey(ui::KeyEnter);
  }
  builder::ReadLib();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Items(), "One@1");
  EXPECT_EQ(State().LibraryName.View(), "TOOLS.LIB");
}

TEST_F(LibraryCommands, AnswersGetTheLibraryExtensionUnlessTheyHaveOne) {
  // The dot in the directory's name must not be taken for the extension of MENU, or the third case
  // would get no .LIB.
  std::filesystem::create_directory(Root / "A.B");
  AddItem("One", "first");
  const struct {
    const char* answer;
    const char* file;
    const char* remembered;
  } cases[] = {
      {"menu", "MENU.LIB", "MENU.LIB"},
      {"MENU.", "MENU", "MENU."},  // stored as DOS stores it
      {"C:\\A.B\\MENU", "A.B/MENU.LIB", "C:\\A.B\\MENU.LIB"},
  };
  for (const auto& c : cases) {
    builder::MarkChanged();
    WriteLibAs(c.answer, "main");
    EXPECT_TRUE(Exists(c.file)) << c.answer;
    EXPECT_EQ(State().LastFileName.View(), c.remembered);
  }
}

TEST_F(LibraryCommands, AMenuWrittenAndReadBackIsAsItWasWithItsSettingsAsDefaults) {
  AddItem("One", "first");
  AddItem("Two", "second");
  menu::Submenu& root = Current();
  root.Window.Shadow = true;
  root.Window.Delay = 40;
  root.HelpRow = 24;
  root.Frame = builder::FrameStyle(2);
  WriteLibAs("MENU", "main");
  EXPECT_EQ(Row(25, 1, 14), " Generate *.CF") << "Generate source is current";
  EXPECT_TRUE(State().Written);
  EXPECT_EQ(State().CurrentMenu->ReturnKeys, builder::EditReturnKeys);
  // Reading the file directly, past Read lib, shows what was stored. The menu in memory has its
  // editing keys while the stored one has none, so Write lib takes them off for the writing and
  // puts them back afterwards.
  menu::MenuHandle stored = menu::ReadMenu("MENU.LIB", "main", nullptr);
  ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
  EXPECT_EQ(stored->ReturnKeys, menu::KeySet{}) << "a library receives no keys";
  menu::FreeMenu(stored);

  ChooseCommand(C::New, {});
  EXPECT_EQ(Items(), "");
  Answer("MENU");
  Answer("main");
  builder::ReadLib();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Items(), "One@1 Two@2");
  EXPECT_EQ(Current().Window.Shadow, true);
  EXPECT_EQ(State().CurrentMenu->ReturnKeys, builder::EditReturnKeys);
  EXPECT_TRUE(State().Written);
  EXPECT_FALSE(State().Empty);
  EXPECT_EQ(State().LibraryName.View(), "MENU.LIB");
  // The settings came in with the menu and now stand as defaults for later submenus too; the delay
  // is kept a second time in SavedDelay.
  const builder::MenuDefaults& defaults = State().Defaults;
  EXPECT_EQ(defaults.HelpRow, 24);
  EXPECT_EQ(defaults.Frame, builder::FrameStyle(2));
  EXPECT_TRUE(defaults.Shadow);
  EXPECT_EQ(defaults.Delay, 40);
  EXPECT_EQ(State().SavedDelay, 40);
  EXPECT_EQ(Row(3, 1, 7), "│ One │");
  // Read over an empty menu, it can be written at once as a copy under another ID.
  EXPECT_TRUE(menu::FindItemByKey(Commands(), builder::ItemKeyOf(C::WriteLib))->Enabled);
  // Ctrl-W reaches the command only as a return key of the command menu. Without this check, a
  // missing key would show up below as a confusing script failure.
  ASSERT_TRUE(Commands().ReturnKeys.Has(builder::CtrlCode('W')));
  console_.QueueKey(ui::CtrlKey('W'));
  Answer("MENU");
  Answer("copy");
  Messages(1);
  // Going through the command menu instead of calling WriteLib puts the item's enabled state and
  // its shortcut on the tested path as well.
  builder::RunCommandTurn();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  stored = menu::ReadMenu("MENU.LIB", "copy", nullptr);
  ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
  EXPECT_EQ(stored->Root->LastItem->Name.View(), "Two");
  menu::FreeMenu(stored);
}

TEST_F(LibraryCommands, TheShortcutsRunTheFileCommands) {
  AddItem("One", "first");
  console_.QueueKey(ui::CtrlKey('W'));
  Answer("MENU");
  Answer("main");
  Messages(1);
  builder::RunCommandTurn();
  EXPECT_TRUE(Exists("MENU.LIB"));
  console_.QueueKey(ui::CtrlKey('G'));
  Answer("MENU");
  Messages(1);
  builder::RunCommandTurn();
  EXPECT_TRUE(Exists("MENU.CFG"));
  console_.QueueKey(ui::CtrlKey('P'));
  Answer("MENU");
  // No Esc is queued, so the message stays up to be read. The library holds a single copy of a
  // single menu and there is nothing to pack out of it.
  EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 47), "Unable to pack library, or no packing required.");
  // The exception has already abandoned the message, so this Esc is read by the next turn, ahead
  // of Ctrl-R. That one turn must use up all the keys.
  console_.QueueKey(ui::KeyEsc);
  console_.QueueKey(ui::CtrlKey('R'));
  Answer("MENU");
  Answer("main");
  builder::RunCommandTurn();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Items(), "One@1");
}

// Written, the menu has nothing to write: the label says so at once, not at the next redraw.
TEST_F(LibraryCommands, WriteLibIsDrawnDisabledAsSoonAsTheMenuIsWritten) {
  AddItem("One", "first");
  console_.QueueKey(ui::CtrlKey('W'));
  Answer("MENU");
  Answer("main");
  Messages(1);
  builder::RunCommandTurn();
  ASSERT_TRUE(State().Written);
  // The colours are read through Active below, so a null pointer has to end the test here.
  ASSERT_NE(Commands().Active, nullptr);
  int found = 0;
  for (int row = 1; row <= ui::ScreenHeight(); ++row) {
    // The index found counts from 0 and the screen's columns from 1, hence the one added for
    // CellAt.
    const std::size_t at = ui::RowText(row).find("Write lib");
    if (at == std::string::npos) continue;
    ++found;
    EXPECT_EQ(ui::CellAt(static_cast<int>(at) + 1, row).Attr,
              Commands().Active->Colors.DisabledColor)
        << ui::ScreenText();
  }
  // Without the count, a label missing from the screen would let the loop pass with nothing
  // compared.
  EXPECT_EQ(found, 1) << ui::ScreenText();
}

TEST_F(LibraryCommands, AMenuThatCannotBeReadGivesWayToAFreshOne) {
  AddItem("One", "first");
  // Marked as written, the menu raises no question about its changes, and the first answer goes to
  // the file name.
  builder::MarkWritten();
  Answer("NONE");
  Answer("main");
  EXPECT_EQ(RowWhenWaiting(builder::ReadLib).substr(0, 21), "Unable to read menu. ");
  EXPECT_FALSE(State().CurrentMenu) << "the menu is gone before the message";
}

// Here the message is answered and the command runs to its end: the menu it gave up is replaced by
// an empty one that counts as written, with nothing to generate from it.
TEST_F(LibraryCommands, AFailedReadLeavesTheEmptyState) {
  Answer("NONE");
  Answer("main");
  Messages(1);
  builder::ReadLib();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_TRUE(State().Empty);
  EXPECT_TRUE(State().Written);
  EXPECT_EQ(Items(), "");
  EXPECT_FALSE(menu::FindItemByKey(Commands(), builder::ItemKeyOf(C::GenerateSource))->Enabled);
}

TEST_F(LibraryCommands, TheEleventhMenuFindsTheDirectoryFull) {
  AddItem("One", "first");
  // The IDs m1 to m10 are all different, so each write takes a directory entry of its own and the
  // tenth fills it.
  for (int i = 1; i <= 10; ++i) {
    std::string id = "m";
    id += std::to_string(i);
    WriteLibAs("MENU", id);
  }
  // Taken before the refused write, so that the comparison shows the library unchanged to the
  // byte.
  const std::string full = FileBytes("MENU.LIB");
  builder::MarkChanged();
  Answer("MENU");
  Answer("m11");
  EXPECT_EQ(RowWhenWaiting(builder::WriteLib).substr(0, 24), "Library directory full. ");
  EXPECT_EQ(FileBytes("MENU.LIB"), full);
  EXPECT_FALSE(State().Written);
  // The return keys come off before the write and go back only once the message is closed, which
  // this script never does.
  EXPECT_EQ(State().CurrentMenu->ReturnKeys, menu::KeySet{}) << "still inside the message";
}

TEST_F(LibraryCommands, AFailedWriteSaysSoAndLeavesTheMenuUnwritten) {
  AddItem("One", "first");
  Answer("MENU");
  Answer("main");
  // The library does not exist yet, so the command has to create it, and the first Create call is
  // the one that fails.
  ui::DosFailCall(ui::DosCall::Create, 1, ui::DosError::AccessDenied);
  EXPECT_EQ(RowWhenWaiting(builder::WriteLib).substr(0, 22), "Unable to write menu. ");
  EXPECT_FALSE(Exists("MENU.LIB"));
  EXPECT_FALSE(State().Written);
}

TEST_F(LibraryCommands, PackingKeepsTheOldLibraryAsTheBackup) {
  AddItem("One", "first");
  WriteLibAs("MENU", "main");
  Answer("MENU");
  // One current copy leaves nothing to drop, and the attempt must not leave its new file behind.
  EXPECT_EQ(RowWhenWaiting(builder::PackLib).substr(0, 48),
            "Unable to pack library, or no packing required. ");
  EXPECT_FALSE(Exists("MENU.$$$"));

  builder::MarkChanged();
  WriteLibAs("MENU", "main");  // the first copy now obsolete
  // A backup from an earlier time must give way; it may not stop the packing or survive it.
  PutFile("MENU.BAK", "older");
  const std::string library = FileBytes("MENU.LIB");
  Answer("MENU");
  Messages(1);
  builder::PackLib();
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(FileBytes("MENU.BAK"), library);
  // The packed library lacks the obsolete copy and is therefore smaller than the one now kept as
  // MENU.BAK.
  EXPECT_LT(FileBytes("MENU.LIB").size(), library.size());
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_EQ(State().LibraryName.View(), "MENU.LIB");
  EXPECT_EQ(State().LastFileName.View(), "MENU.LIB");
}

// A name that is its own backup or new file is refused before anything is written, and the
// refusal is the command's last word.
TEST_F(LibraryCommands, NamesOfTheBackupOrTheNewFileAreRefused) {
  AddItem("One", "first");
  // Write lib accepts this name; it is Pack lib and Generate source that refuse it.
  WriteLibAs("X.$$$", "main");
  const std::string library = FileBytes("X.$$$");
  PutFile("OUT.BAK", "keep");
  const struct {
    void (*command)();
    const char* name;
  } cases[] = {
      {builder::PackLib, "X.$$$"},          {builder::PackLib, "x.bak"},
      {builder::GenerateSource, "X.$$$"},   {builder::GenerateSource, "out.bak"},
      {builder::GenerateSource, "Out.Bak"}, {builder::GenerateSource, "C:\\out.$$$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.name);
    // "Invalid name used: " has 19 characters and " Press " has 7, so for X.$$$ the first 31
    // characters are compared.
    EXPECT_EQ(RowWhenWaiting(c.command).substr(0, 19 + std::strlen(c.name) + 7),
              "Invalid name used: " + std::string(c.name) + " Press ");
    Answer(c.name);
    Messages(1);
    // The first run was cut off at the message. This one has a single Esc, so any further message
    // would find the queue empty and throw.
    c.command();  // no second message
    EXPECT_EQ(console_.EventsLeft(), 0u);
    EXPECT_EQ(FileBytes("X.$$$"), library);
    EXPECT_EQ(FileBytes("OUT.BAK"), "keep");
    EXPECT_FALSE(Exists("OUT.$$$"));
    EXPECT_FALSE(Exists("X.BAK"));
  }
}

// After a failed replacement the command ends on the failure: no "Library packed." or
// "Menu source code generated." follows it, and the new file does not stay behind.
TEST_F(LibraryCommands, AFailedReplacementIsNotReportedAsSuccess) {
  AddItem("One", "first");
  WriteLibAs("MENU", "main");
  // The second copy makes the first obsolete. Without it Pack lib would stop at "no packing
  // required" and never reach the replacement.
  builder::MarkChanged();
  WriteLibAs("MENU", "main");
  const std::string library = FileBytes("MENU.LIB");
  const struct {
    void (*command)();
    const char* name;
    const char* message;
  } cases[] = {
      {builder::PackLib, "MENU", "Unable to rename new \"MENU.$$$\" to \"MENU.LIB\" Press "},
      {builder::GenerateSource, "MENU", "Unable to rename new \"MENU.$$$\" to \"MENU.CFG\" Press "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Answer(c.name);
    ui::DosFailCall(ui::DosCall::Rename, 1, ui::DosError::AccessDenied);
    EXPECT_EQ(RowWhenWaiting(c.command).substr(0, std::strlen(c.message)), c.message);
    // The fault is cleared and armed anew, so that the second run again fails at its own first
    // Rename.
    ui::DosClearFaults();
    Answer(c.name);
    Messages(1);
    ui::DosFailCall(ui::DosCall::Rename, 1, ui::DosError::AccessDenied);
    c.command();
    ui::DosClearFaults();
    EXPECT_EQ(console_.EventsLeft(), 0u);
    EXPECT_FALSE(Exists("MENU.$$$"));
  }
  // The packing had got as far as the rename, yet the old library stands under its name with its
  // old bytes.
  EXPECT_EQ(FileBytes("MENU.LIB"), library);
  EXPECT_FALSE(Exists("MENU.CFG"));
}

TEST_F(LibraryCommands, EachFailingReplacementStepHasItsMessage) {
  const struct {
    // The call that fails and, in n, which one of its kind. The first Commit fails while the old
    // file still has the name; the second comes after the rename, so there the new file stands
    // although an error is reported.
    ui::DosCall call;
    std::size_t n;
    const char* message;
    const char* lib;  // what stands under the name after
  } cases[] = {
      {ui::DosCall::Delete, 1, "Unable to delete old backup \"MENU.BAK\"", "old"},
      {ui::DosCall::Link, 1, "Unable to rename old \"MENU.LIB\" to \"MENU.BAK\"", "old"},
      {ui::DosCall::Rename, 1, "Unable to rename new \"MENU.$$$\" to \"MENU.LIB\"", "old"},
      {ui::DosCall::Commit, 1, "Unable to rename new \"MENU.$$$\" to \"MENU.LIB\"", "old"},
      {ui::DosCall::Commit, 2, "Unable to commit the folder of \"MENU.LIB\"", "new"},
  };
  for (const auto& c : cases) {
    // All three files are laid out afresh, since a pass uses up MENU.$$$ and may leave the new
    // text in MENU.LIB.
    PutFile("MENU.LIB", "old");
    PutFile("MENU.BAK", "older");
    PutFile("MENU.$$$", "new");
    ui::DosFailCall(c.call, c.n, ui::DosError::AccessDenied);
    // The call is not expected to return: its message finds no key waiting. The cast drops the
    // result it would otherwise give.
    EXPECT_THROW(static_cast<void>(builder::ReplaceFile("MENU.LIB")), ui::ScriptEnded);
    ui::DosClearFaults();
    EXPECT_EQ(Row(25).substr(0, std::string_view(c.message).size() + 6),
              std::string(c.message) + " Press");
    EXPECT_EQ(FileBytes("MENU.LIB"), c.lib);
    EXPECT_FALSE(Exists("MENU.$$$"));
    // Whether a backup is left depends on the step that failed; removing a file that is absent is
    // no error.
    fs::remove(Root / "MENU.BAK");
  }
}

}  // namespace
