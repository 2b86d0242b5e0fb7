// F1 in the builder: every key that works in a place stands on a line of that place's help,
// and the window comes and goes wherever the builder reads keys, leaving the screen and the
// loop as they were.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/doscommands/DosCommandEditor.h"
#include "builder/shell/KeyHelpTable.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MoveKeys.h"
#include "menu/MenuCommandKeys.h"
#include "tests/KeyHelpRepeats.h"
#include "tests/builder/FilesFixture.h"
#include "ui/widgets/LineEditor.h"
#include "ui/widgets/memo/MemoEditor.h"

namespace buildertest {
namespace {

using builder::HelpPlace;

// A menu key code (the character, or 128 + the scan code) as a key word.
ui::KeyWord KeyOfCode(std::uint8_t code) {
  // From 128 up, the low seven bits are the scan code, which a key word holds in its high byte:
  // 187 is 128 + 59 and becomes 0x3B00.
  return code < 128 ? code : static_cast<ui::KeyWord>((code & 0x7F) << 8);
}

// A zero `then` stands for a single key, otherwise it is the second key of a pair. The shortcut
// lines count only for the command menu, so a key of another place can't pass by standing on a
// line that place doesn't show. F1's own line counts everywhere.
bool Covered(HelpPlace place, ui::KeyWord key, char then = 0) {
  return ui::KeyHelpCovers({builder::KeyHelpLines(place),
                            place == HelpPlace::CommandMenu ? builder::ShortcutHelpLines()
                                                            : std::span<const ui::KeyHelpLine>{},
                            std::span(&ui::HelpKeyLine, 1)},
                           key, then);
}

// Every live binding of the engine's table, as the builder leaves it.
template <typename Visit>
void ForEachBinding(const Visit& visit) {
  // Each entry is a length byte, the key bytes and a command byte, and a zero length ends the
  // table. The length covers keys and command but not itself, hence the step of length + 1 and the
  // key count of length - 1.
  std::span<const std::uint8_t> table = menu::MenuCommandKeys();
  for (std::size_t at = 0; table[at] != 0; at += table[at] + 1u) {
    const std::uint8_t* keys = &table[at + 1];
    const std::size_t count = table[at] - 1u;
    // The byte after the keys is the command; an entry without one does nothing and needs no help
    // line.
    if (keys[count] == menu::CommandNone) continue;
    // A leading zero byte marks an extended key, with its scan code in the next byte. The first
    // key then takes two bytes, and firstLength keeps that scan code from being read as a second
    // key.
    const ui::KeyWord first = keys[0] != 0 ? keys[0] : static_cast<ui::KeyWord>(keys[1] << 8);
    const std::size_t firstLength = keys[0] != 0 ? 1 : 2;
    // The second key of a pair is stored as a control code; adding 0x40 gives the letter the help
    // lines use, so 0x13 becomes 'S'.
    const char then = count > firstLength ? static_cast<char>(keys[firstLength] + 0x40) : 0;
    visit(first, then);
  }
}

TEST_F(BuilderTest, EveryKeyOfTheMenusStandsOnAHelpLine) {
  for (HelpPlace place : {HelpPlace::CommandMenu, HelpPlace::Browse}) {
    ForEachBinding([&](ui::KeyWord key, char then) {
      EXPECT_TRUE(Covered(place, key, then))
          << "place " << int(place) << " key " << std::hex << key << " " << then;
    });
  }
  // The return keys are sets of byte codes outside the binding table, so the loop above doesn't
  // reach them. Trying all 256 codes finds each member, and KeyOfCode turns it into the key word
  // the help lines are searched for.
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    if (Commands().ReturnKeys.Has(c)) {
      EXPECT_TRUE(Covered(HelpPlace::CommandMenu, KeyOfCode(c))) << "return key " << code;
    }
    if (builder::EditReturnKeys.Has(c)) {
      EXPECT_TRUE(Covered(HelpPlace::Browse, KeyOfCode(c))) << "return key " << code;
    }
  }
}

// Every place's window shows its lines whole: all of them, no text cut at the edge.
TEST_F(BuilderTest, EveryPlacesLinesFitTheWindow) {
  // Counts through the enumeration by value, which relies on QuitEditor being the last place: one
  // added after it would go unchecked here and in EveryWindowListsEachKeyOnce.
  for (int p = 0; p <= static_cast<int>(HelpPlace::QuitEditor); ++p) {
    const auto place = static_cast<HelpPlace>(p);
    std::vector<ui::KeyHelpLine> lines(builder::KeyHelpLines(place).begin(),
                                       builder::KeyHelpLines(place).end());
    // Two places show more than their own lines, the command menu its shortcuts and Try the menu
    // engine's default keys. These are added before measuring, since they share the window's width
    // and height.
    if (place == HelpPlace::CommandMenu) {
      lines.insert(lines.end(), builder::ShortcutHelpLines().begin(),
                   builder::ShortcutHelpLines().end());
    }
    if (place == HelpPlace::Try) {
      lines.insert(lines.end(), menu::DefaultMenuKeyHelp().begin(),
                   menu::DefaultMenuKeyHelp().end());
    }
    std::size_t keys = 2;  // F1
    std::size_t texts = 0;
    for (const ui::KeyHelpLine& line : lines) {
      keys = std::max(keys, line.Keys.size());
      texts = std::max(texts, line.Text.size());
    }
    // The texts start in one column behind the widest key label, so the widest label and the
    // longest text are added even when they come from different lines.
    EXPECT_LE(keys + texts, ui::KeyHelpRoom) << "place " << p;
    // The window adds F1's line, and ^L's on a terminal; what does not fit it leaves out.
    EXPECT_LE(lines.size() + 2, static_cast<std::size_t>(ui::StandardHeight - 2)) << "place " << p;
  }
}

TEST(KeyHelpTableTest, EveryKeyOfTheCursorKeyLoopsStandsOnAHelpLine) {
  const HelpPlace loops[] = {HelpPlace::MoveItem, HelpPlace::Order,  HelpPlace::MoveBox,
                             HelpPlace::Resize,   HelpPlace::Colors, HelpPlace::SelectChar};
  for (HelpPlace place : loops) {
    for (int scan = 1; scan < 256; ++scan) {
      const builder::Step step = builder::KeyToStep(static_cast<std::uint8_t>(scan));
      // Choosing a character moves only sideways, so there a step with Dx of 0, such as up or
      // down, needs no help line. In the other loops a step in either direction does.
      const bool acts = place == HelpPlace::SelectChar ? step.Dx != 0 : step != builder::Step{};
      if (acts) {
        EXPECT_TRUE(Covered(place, static_cast<ui::KeyWord>(scan << 8)))
            << "place " << int(place) << " scan " << scan;
      }
    }
    for (int ch = 1; ch < 256; ++ch) {
      if (builder::IsLoopEndKey(static_cast<std::uint8_t>(ch))) {
        EXPECT_TRUE(Covered(place, static_cast<ui::KeyWord>(ch))) << int(place) << " " << ch;
      }
    }
    // The reader turns the buttons into Enter and Esc.
    EXPECT_TRUE(Covered(place, ui::MouseLeft) && Covered(place, ui::MouseRight)) << int(place);
  }
}

// No window of the builder lists a key on two lines: the places', the prompts' editor and the
// DOS command editor with the builder's lines before its own.
TEST_F(BuilderTest, EveryWindowListsEachKeyOnce) {
  for (int p = 0; p <= static_cast<int>(HelpPlace::QuitEditor); ++p) {
    // KeysOnTwoLines returns the repeated keys as text, so an empty string means none and a
    // failure names the culprits.
    EXPECT_EQ(keyhelptest::KeysOnTwoLines(builder::KeyHelpWindowLines(static_cast<HelpPlace>(p))),
              "")
        << "place " << p;
  }
  EXPECT_EQ(keyhelptest::KeysOnTwoLines(ui::KeyHelpMerge({}, ui::LineEditorKeyHelp()).Lines), "")
      << "prompts";
  EXPECT_EQ(keyhelptest::KeysOnTwoLines(
                ui::KeyHelpMerge(builder::DosCommandKeyHelp(), ui::MemoEditorKeyHelp()).Lines),
            "")
      << "DOS commands";
}

class KeyHelpWindowTest : public BuilderTest {
 protected:
  // A fresh builder after a test that left one waiting.
  static void Restart() {
    // The engine is reset first, as the builder's start creates its menus in it anew.
    menu::ResetMenuEngine();
    builder::StartBuilder();
  }
};

TEST_F(KeyHelpWindowTest, F1InTheCommandMenuShowsItsKeysAndPutsTheScreenBack) {
  // Serves both halves of the test: the restarted builder draws the same screen, so the second run
  // can be held to this copy too.
  const std::vector<ui::Cell> before = ui::ScreenCells();
  TurnUntilWaiting({ui::KeyF(1)});
  EXPECT_EQ(Row(1, 1, 3), "╔══") << ui::ScreenText();
  EXPECT_NE(Row(1).find(" Keys: the command menu "), std::string::npos);
  EXPECT_EQ(Row(2, 1, 31), "║ Left Right     along the bar;");
  EXPECT_NE(ui::ScreenText().find("Tab ^I         Add a new item to the current submenu"),
            std::string::npos);
  // Column 3 is the L of "Left" and column 18 the a of "along", the starts of the two columns of
  // the line checked above.
  EXPECT_EQ(AttrAt(3, 2), 0x1E) << "keys in the look's pick colour";
  EXPECT_EQ(AttrAt(18, 2), 0x1B) << "texts in its body colour";

  Restart();
  // The x only closes the window; it is used up there and does not reach the menu.
  EXPECT_FALSE(Turn({ui::KeyF(1), ui::KeyForChar('x')}));
  // Compared inside EXPECT_TRUE so that a failure prints the readable screen text instead of a
  // list of cells.
  EXPECT_TRUE(ui::ScreenCells() == before) << ui::ScreenText();
  // The menu goes on where it was: Enter still adds an item.
  TurnUntilWaiting({ui::KeyEnter});
  EXPECT_EQ(Row(25, 1, 11), "Item name: ");
}

TEST_F(KeyHelpWindowTest, F1InsideALoopLeavesTheLoopRunning) {
  AddItem("One");
  const std::vector<ui::Cell> before = ui::ScreenCells();
  // Move item: F1, a key to close the window, then a step and Enter.
  console_.QueueKeys({ui::CtrlKey('A'), ui::KeyF(1), ui::KeyEsc, ui::KeyDown, ui::KeyEnter});
  builder::RunCommandTurn();
  // An empty queue shows that the loop read the step and the Enter after the window had taken Esc.
  // Had Esc ended the loop, the item would have stayed at position 1.
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Current().FirstItem->Position, 2) << "Esc closed the window, not the loop";
  EXPECT_FALSE(ui::ScreenCells() == before);
}

TEST_F(KeyHelpWindowTest, EachPlaceHasItsWindow) {
  // The key lists refer to arrays that live as long as `cases`, because it is initialised in
  // place. Copies of a Case kept beyond that would refer to arrays that are gone.
  struct Case {
    std::initializer_list<ui::KeyWord> Keys;
    std::string_view Title;
  };
  const Case cases[] = {
      {{ui::CtrlKey('C'), ui::KeyF(1)}, " Keys: choosing the item to edit "},
      {{ui::CtrlKey('A'), ui::KeyF(1)}, " Keys: moving the item "},
      {{ui::CtrlKey('D'), ui::KeyF(1)}, " Keys: moving the submenu "},
      {{ui::CtrlKey('Q'), ui::KeyF(1)}, " Keys: the question "},
      {{ui::KeyTab, ui::KeyF(1)}, " Keys: the text "},
  };
  for (const Case& c : cases) {
    // The round before ended with its window still waiting for a key, so each one needs a fresh
    // builder. The item is needed as well, since a command such as moving an item stops at its
    // guard on an empty submenu.
    Restart();
    AddItem("One");
    TurnUntilWaiting(c.Keys);
    EXPECT_NE(ui::ScreenText().find(c.Title), std::string::npos) << c.Title << "\n"
                                                                 << ui::ScreenText();
  }
}

TEST_F(KeyHelpWindowTest, BrowsingGoesOnAfterTheWindow) {
  AddItem("One");
  AddItem("Two");
  // Adding leaves "Two" current. The first Space closes the window, Up goes to "One" and the
  // second Space chooses it; had the first one reached the browsing, "Two" would have been chosen.
  EXPECT_FALSE(Turn({ui::CtrlKey('C'), ui::KeyF(1), ui::KeySpace, ui::KeyUp, ui::KeySpace}));
  EXPECT_EQ(Current().CurrentItem->Name.View(), "One") << "the first Space closed the window";
}

class MouseKeyHelpTest : public BuilderTest {
 protected:
  MouseKeyHelpTest() : BuilderTest(true) {}
};

TEST_F(MouseKeyHelpTest, BothButtonsInTheCommandMenuShowItsKeys) {
  console_.QueueClick(40, 15, ui::ButtonLeft | ui::ButtonRight);
  // The click is the whole script, so the opened window finds no key to close it and the turn ends
  // by exception, with the window still on the screen for the next check.
  EXPECT_THROW(builder::RunCommandTurn(), ui::ScriptEnded);
  EXPECT_NE(Row(1).find(" Keys: the command menu "), std::string::npos) << ui::ScreenText();
}

TEST(KeyHelpTableTest, EveryKeyOfTheDosCommandEditorStandsOnAHelpLineThatFits) {
  // A key may stand in either part, the builder's lines or the memo editor's, because the editor's
  // window shows both together.
  const auto covered = [](ui::KeyWord key, char then) {
    return ui::KeyHelpCovers(
        {builder::DosCommandKeyHelp(), ui::MemoEditorKeyHelp(), std::span(&ui::HelpKeyLine, 1)},
        key, then);
  };
  for (const ui::KeyBinding& binding : builder::DosCommandKeys()) {
    EXPECT_TRUE(covered(binding.Key, binding.Then)) << std::hex << binding.Key << binding.Then;
  }
  for (const ui::KeyBinding& binding : ui::MemoEditorKeys()) {
    EXPECT_TRUE(covered(binding.Key, binding.Then)) << std::hex << binding.Key << binding.Then;
  }
  std::size_t keys = 0;
  std::size_t texts = 0;
  // The widths are taken over both parts at once, as they share one window and so one key column.
  for (auto part : {builder::DosCommandKeyHelp(), ui::MemoEditorKeyHelp()}) {
    for (const ui::KeyHelpLine& line : part) {
      keys = std::max(keys, line.Keys.size());
      texts = std::max(texts, line.Text.size());
    }
  }
  EXPECT_LE(keys + texts, ui::KeyHelpRoom);
}

using DosCommandsKeyHelpTest = FilesTest;

TEST_F(DosCommandsKeyHelpTest, F1InTheEditorShowsTheBuildersKeysBeforeTheEditors) {
  AddItem("One");
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::DosCommands));
  TurnUntilWaiting({ui::KeyEnter, ui::KeyF(1)});
  const std::string screen = ui::ScreenText();
  const std::size_t builders = screen.find("save the commands and go on");
  const std::size_t editors = screen.find("mark the block's start and end");
  EXPECT_NE(screen.find(" Keys: the DOS commands "), std::string::npos) << screen;
  EXPECT_NE(builders, std::string::npos);
  // Must be checked before the comparison: npos is the largest value, so a missing editor line
  // would still pass as coming after the builder's.
  EXPECT_NE(editors, std::string::npos);
  EXPECT_LT(builders, editors);
}

// The question after a change waits for Y or N; F1 there shows its two answers over it.
TEST_F(DosCommandsKeyHelpTest, F1AtQuitAnywayShowsItsAnswers) {
  AddItem("One");
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::DosCommands));
  // The typed x makes the change that has Esc ask before leaving; F1 is then read by the question,
  // not by the editor.
  TurnUntilWaiting({ui::KeyEnter, ui::KeyForChar('x'), ui::KeyEsc, ui::KeyF(1)});
  const std::string screen = ui::ScreenText();
  EXPECT_NE(screen.find(" Keys: the question "), std::string::npos) << screen;
  EXPECT_NE(screen.find("leave the editor; the changes are lost"), std::string::npos);
  EXPECT_NE(screen.find("go on editing"), std::string::npos);
  // The question must stay readable on row 24 while the window with its answers is open.
  EXPECT_EQ(ui::RowText(24, 1, 27), "File modified. Quit anyway?");
}

}  // namespace
}  // namespace buildertest
