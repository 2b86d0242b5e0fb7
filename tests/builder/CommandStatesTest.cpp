// The written and empty states: which commands they disable, which shortcuts work when, and
// how the main loop turns keys into commands.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/app/Dispatch.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"

namespace buildertest {
namespace {

using builder::CtrlCode;

class CommandStatesTest : public BuilderTest {
 protected:
  static bool Enabled(C code) { return menu::FindItemByKey(Commands(), ItemKeyOf(code))->Enabled; }
  static bool Shortcut(char letter) { return Commands().ReturnKeys.Has(CtrlCode(letter)); }
};

constexpr C EmptyStateItems[] = {C::Choose,   C::New,           C::Keys,       C::Submenu,
                                 C::EditItem, C::DosCommands,   C::Key,        C::MoveItem,
                                 C::Order,    C::ItemHelp,      C::SelectChar, C::RemoveItem,
                                 C::WriteLib, C::GenerateSource};

TEST_F(CommandStatesTest, FreshMenuOffersOnlyWhatNeedsNoItems) {
  for (C code : EmptyStateItems) EXPECT_FALSE(Enabled(code)) << ItemKeyOf(code);
  for (C code : {C::Defaults, C::Redraw, C::Info, C::AddSubmenu, C::DragSubmenu, C::AddItem,
                 C::ReadLib, C::PackLib, C::Quit}) {
    EXPECT_TRUE(Enabled(code)) << ItemKeyOf(code);
  }
  for (char letter : {'A', 'C', 'D', 'E', 'G', 'N', 'O', 'S', 'W'}) {
    EXPECT_FALSE(Shortcut(letter)) << letter;
  }
  for (char letter : {'I', 'P', 'Q', 'R'}) EXPECT_TRUE(Shortcut(letter)) << letter;
  EXPECT_TRUE(builder::Builder().Written);
  EXPECT_TRUE(builder::Builder().Empty);
}

TEST_F(CommandStatesTest, FirstItemLeavesTheEmptyStateAndMarksTheMenuChanged) {
  AddItem("One");
  for (C code : EmptyStateItems) EXPECT_TRUE(Enabled(code)) << ItemKeyOf(code);
  for (char letter : {'A', 'C', 'D', 'E', 'G', 'N', 'O', 'S', 'W'}) {
    EXPECT_TRUE(Shortcut(letter)) << letter;
  }
  EXPECT_FALSE(builder::Builder().Written);
  EXPECT_FALSE(builder::Builder().Empty);
}

TEST_F(CommandStatesTest, WrittenStateTakesOnlyWriteLibAway) {
  builder::MarkNotEmpty();
  builder::MarkWritten();
  EXPECT_FALSE(Enabled(C::WriteLib));
  EXPECT_FALSE(Shortcut('W'));
  EXPECT_TRUE(Enabled(C::EditItem));
  builder::MarkChanged();
  EXPECT_TRUE(Enabled(C::WriteLib));
  EXPECT_TRUE(Shortcut('W'));
  // A second change changes nothing more.
  builder::MarkChanged();
  EXPECT_TRUE(Enabled(C::WriteLib));
}

TEST_F(CommandStatesTest, LeavingTheEmptyStateBringsWriteLibBackEvenWhenWritten) {
  builder::MarkNotEmpty();
  EXPECT_TRUE(builder::Builder().Written);
  EXPECT_TRUE(Enabled(C::WriteLib));
  EXPECT_TRUE(Shortcut('W'));
}

TEST_F(CommandStatesTest, RemovedShortcutsDoNothingAtAll) {
  // ^E, ^W, ^S and ^D also move the highlight in a menu; here they must not, and ^Q must
  // not wait for a second key.
  for (ui::KeyWord key : {ui::CtrlKey('E'), ui::CtrlKey('W'), ui::CtrlKey('S'), ui::CtrlKey('D'),
                          ui::CtrlKey('A'), ui::CtrlKey('N'), ui::KeyEsc}) {
    console_.QueueKey(key);
  }
  console_.QueueKey(ui::CtrlKey('Q'));
  EXPECT_TRUE(builder::RunCommandTurn());  // the Esc at the top level ended the first choice
}

TEST_F(CommandStatesTest, CodesWithoutACommandDoNothing) {
  // The codes of pull-downs never reach the dispatcher from the menu; nor do codes past it.
  std::string before = ui::ScreenText();
  for (C code : {C::None, C::Global, C::Defaults, C::Settings, C::File, static_cast<C>(81)}) {
    EXPECT_FALSE(builder::DispatchCommand(code)) << ItemKeyOf(code);
    EXPECT_EQ(ui::ScreenText(), before) << ItemKeyOf(code);
  }
}

TEST_F(CommandStatesTest, EscAtTheTopLevelStartsANewChoice) {
  // The first Esc closes the Item pull-down, the second ends the choice at the bar.
  EXPECT_FALSE(Turn({ui::KeyEsc, ui::KeyEsc}));
  std::string atBar = ui::ScreenText();
  EXPECT_EQ(Row(9, 44, 5), "▀▀▀▀▀") << "the pull-down is closed";
  EXPECT_FALSE(Turn({ui::KeyEsc}));
  EXPECT_EQ(ui::ScreenText(), atBar);
  // The next choice goes on from the bar.
  EXPECT_FALSE(Turn({ui::KeyEnter, ui::KeyEsc, ui::KeyEsc}));
}

TEST_F(CommandStatesTest, QuitRightAfterStartAsksNothing) {
  EXPECT_TRUE(Turn({ui::CtrlKey('Q')}));
}

TEST_F(CommandStatesTest, QuitWithChangesAsksAndEnterKeepsTheBuilder) {
  AddItem("One");
  std::string before = ui::ScreenText();
  EXPECT_FALSE(Turn({ui::CtrlKey('Q'), ui::KeyEnter}));
  EXPECT_EQ(ui::ScreenText(), before) << "the prompt row is put back";
  EXPECT_FALSE(Turn({ui::CtrlKey('Q'), ui::KeyForChar('n')}));
  EXPECT_TRUE(Turn({ui::CtrlKey('Q'), ui::KeyForChar('y')}));
}

TEST_F(CommandStatesTest, QuitWithChangesShowsTheQuestionOnThePromptRow) {
  AddItem("One");
  TurnUntilWaiting({ui::CtrlKey('Q')});
  EXPECT_EQ(Row(25),
            "Current menu not written to library. Abandon changes? [N] " + std::string(22, ' '));
}

TEST_F(CommandStatesTest, LeavingGivesTheCursorBackAndLeavesTheDesignedMenu) {
  ui::SetCursor({.Column = 40, .Row = 12, .Shape = 0x0B0C, .Hidden = false});
  menu::ResetMenuEngine();
  builder::StartBuilder();
  EXPECT_TRUE(ui::GetCursor().Hidden) << "hidden while the builder runs";
  AddItem("One");
  EXPECT_TRUE(Turn({ui::CtrlKey('Q'), ui::KeyForChar('y')}));
  builder::LeaveBuilder();
  EXPECT_EQ(ui::GetCursor(), (ui::CursorState{.Column = 1, .Row = 25, .Shape = 0x0B0C}));
  EXPECT_EQ(Row(3, 1, 7), "║ One ║");
  EXPECT_EQ(Row(7), std::string(80, ' ')) << "the command menu is gone";
  EXPECT_EQ(Row(25), std::string(80, ' ')) << "and its help line";
}

TEST_F(CommandStatesTest, ShortcutWorksWithAnotherPullDownOpen) {
  AddItem("One");
  // Open File and stand on Read lib; ^E still edits the current item.
  console_.QueueKeys({ui::KeyRight});
  console_.QueueKey(ui::CtrlKey('E'));
  console_.QueueKeys({ui::KeyEnd, ui::KeyForChar('s'), ui::KeyEnter});
  builder::RunCommandTurn();
  EXPECT_EQ(Current().FirstItem->Name.View(), "Ones");
  EXPECT_EQ(Row(7, 68, 6), " File ");
  EXPECT_EQ(AttrAt(68, 7), 0x7E) << "File stays current";
}

TEST_F(CommandStatesTest, NewClosesTheSubmenuPullDownsItTakesOutOfReach) {
  AddItem("One");
  // Open Submenu > Settings and start a new menu from there.
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::SubmenuColors));
  EXPECT_FALSE(Turn({ui::CtrlKey('N'), ui::KeyForChar('y')}));
  EXPECT_TRUE(builder::Builder().Empty);
  EXPECT_EQ(Commands().Active, Commands().Root.get()) << "the next choice starts at the bar";
  EXPECT_EQ(Row(10, 27, 12), std::string(12, ' ')) << "the Submenu pull-down is closed";
  EXPECT_EQ(Row(13, 34, 15), std::string(15, ' ')) << "and Settings with it";
}

class MouseCommandTest : public BuilderTest {
 protected:
  MouseCommandTest() : BuilderTest(true) {}
};

TEST_F(MouseCommandTest, AClickChoosesACommandAndTheRightButtonLeaves) {
  // Two right clicks: the Item pull-down closes, then the choice at the bar ends.
  console_.QueueClick(46, 9, ui::ButtonRight);
  console_.QueueClick(46, 9, ui::ButtonRight);
  EXPECT_FALSE(builder::RunCommandTurn());
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Row(9, 44, 5), "▀▀▀▀▀") << "the pull-down is closed";
  // A click on Item opens its pull-down again, one on Add chooses it.
  console_.QueueClick(49, 7, ui::ButtonLeft);
  console_.QueueClick(46, 9, ui::ButtonLeft);
  console_.QueueText("One");
  console_.QueueKeys({ui::KeyEnter, ui::KeyEnter});
  EXPECT_FALSE(builder::RunCommandTurn());
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(Items(), "One@1");
}

TEST(CommandForKeyTest, EndingKeysGiveTheirCommands) {
  struct Case {
    builder::MenuKeyCode Key;
    menu::ItemKey Chosen;
    C Code;
  };
  const Case cases[] = {
      {13, 66, C::AddItem},
      {13, 0x150, C::Quit},
      {CtrlCode('A'), 66, C::MoveItem},
      {CtrlCode('C'), 0, C::Choose},
      {CtrlCode('D'), 0, C::DragSubmenu},
      {CtrlCode('E'), 0, C::EditItem},
      {CtrlCode('G'), 0, C::GenerateSource},
      {9, 0, C::AddItem},
      {CtrlCode('N'), 0, C::New},
      {CtrlCode('O'), 0, C::Order},
      {CtrlCode('P'), 0, C::PackLib},
      {CtrlCode('Q'), 0, C::Quit},
      {CtrlCode('R'), 0, C::ReadLib},
      {CtrlCode('S'), 0, C::AddSubmenu},
      {CtrlCode('W'), 0, C::WriteLib},
      {27, 66, C::None},
      {0xED, 66, C::None},
      {CtrlCode('B'), 66, C::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemKeyOf(builder::CommandForKey(c.Key, c.Chosen)), ItemKeyOf(c.Code)) << int(c.Key);
  }
}

}  // namespace
}  // namespace buildertest
