#include <gtest/gtest.h>

#include <vector>

#include "MenuFixture.h"
#include "menu/MenuCommandKeys.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuLoop.h"
#include "menu/MenuTree.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Mouse.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Screen.h"

namespace {

using menu::ItemKey;
using menutest::MenuTest;

constexpr std::uint8_t TabCode = 9;
constexpr std::uint8_t EscCode = 27;
constexpr std::uint8_t EnterCode = 13;

struct Choice {
  ItemKey Key;
  std::uint8_t LastKey;
  bool operator==(const Choice&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Choice& choice) {
  return out << "key " << choice.Key << ", last key " << static_cast<int>(choice.LastKey);
}

menu::KeySet TabReturns() {
  menu::KeySet keys;
  keys.Add(TabCode);
  return keys;
}

class LoopTest : public MenuTest {
 protected:
  explicit LoopTest(bool mouse = false) : MenuTest(mouse) {
    screentest::PaintBackground();
    original_ = ui::ScreenCells();
    bar_ = BuildBar(TabReturns());
  }

  Choice Choose(menu::Menu& m) {
    std::uint8_t lastKey = 0xAA;
    ItemKey key = menu::ChooseFromMenu(m, lastKey);
    EXPECT_EQ(console_.EventsLeft(), 0u) << "the loop ended before the script did";
    return {key, lastKey};
  }
  Choice Choose() { return Choose(*bar_); }
  void Keys(std::initializer_list<ui::KeyWord> keys) { console_.QueueKeys(keys); }

  menu::Submenu& Root() { return *bar_->Root; }
  menu::Submenu& File() { return ChildOf(Root(), 1); }
  menu::Submenu& Edit() { return ChildOf(Root(), 2); }

  std::vector<ui::Cell> original_;
  menu::MenuHandle bar_;
};

TEST_F(LoopTest, BarAndListWrapRoundAndSkipDisabledItems) {
  menu::DisableItemByKey(*bar_, 2);
  Keys({ui::KeyRight, ui::KeyRight, ui::KeyLeft, ui::KeyTab});  // Help, File, Help
  EXPECT_EQ(Choose(), (Choice{3, TabCode}));

  menu::DisableItemByKey(*bar_, 12);
  Keys({ui::KeyHome, ui::KeyEnter, ui::KeyUp, ui::KeyTab});  // File, open it, up to Exit
  EXPECT_EQ(Choose().Key, 13);
  Keys({ui::KeyUp, ui::KeyTab});  // past the disabled Save
  EXPECT_EQ(Choose().Key, 11);
  Keys({ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(Choose(), (Choice{13, EnterCode}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandSelect);
}

// Left and Right walk the bar with its pull-down open; at bar level they only move the
// highlight, and Down opens the highlighted item's pull-down.
TEST_F(LoopTest, NavigationBetweenTheBarAndItsPullDowns) {
  Keys({ui::KeyEnter, ui::KeyRight, ui::KeyTab});
  EXPECT_EQ(Choose(), (Choice{21, TabCode}));
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &Edit()}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandChar);

  Keys({ui::KeyRight, ui::KeyTab});  // Help opens nothing: only highlighted
  EXPECT_EQ(Choose().Key, 3);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root()}));

  Keys({ui::KeyLeft, ui::KeyTab});  // at bar level: Edit highlighted, not opened
  EXPECT_EQ(Choose().Key, 2);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root()}));

  Keys({ui::KeyDown, ui::KeyDown, ui::KeyLeft, ui::KeyTab});  // open Edit, Copy, back to File
  EXPECT_EQ(Choose().Key, 11);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File()}));
  EXPECT_EQ(Edit().CurrentItem->Key, 22);  // kept for the next time Edit opens

  Keys({ui::KeyEsc, ui::KeyEsc});
  EXPECT_EQ(Choose(), (Choice{1, EscCode}));
  EXPECT_TRUE(bar_->Visible);
  menu::EraseMenuTree(*bar_, false);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

TEST_F(LoopTest, InAListOpenedFromAListLeftAndRightOnlyOpenChildren) {
  menu::MenuHandle list = menu::CreateMenu(TabReturns(), nullptr);
  AddVertical(1, 1);
  menu::AddMenuItem("A", 1, 1, 1, {});
  AddVertical(10, 1);
  menu::AddMenuItem("B", 1, 1, 10, {});
  AddVertical(20, 1);
  menu::AddMenuItem("C", 1, 1, 100, {});
  menu::EndSubmenu();
  menu::AddMenuItem("B2", 2, 2, 11, {});
  menu::EndSubmenu();
  menu::EndSubmenu();
  menu::ResetCurrentItems(*list);

  Keys({ui::KeyEnter, ui::KeyRight, ui::KeyRight, ui::KeyLeft, ui::KeyTab});
  EXPECT_EQ(Choose(*list).Key, 100);
  EXPECT_EQ(OpenPath(*list).size(), 3u);
  Keys({ui::KeyEsc, ui::KeyDown, ui::KeyRight, ui::KeyLeft, ui::KeyTab});
  EXPECT_EQ(Choose(*list).Key, 11);
  EXPECT_EQ(OpenPath(*list).size(), 2u);
}

TEST_F(LoopTest, UpAndDownWalkAListWhoseItemsOpenBars) {
  menu::MenuHandle list = menu::CreateMenu(TabReturns(), nullptr);
  AddVertical(1, 1);
  menu::AddMenuItem("X", 1, 1, 1, {});
  AddHorizontal(10, 1);
  menu::AddMenuItem("h1", 1, 1, 10, {});
  AddVertical(10, 4);
  menu::AddMenuItem("deep", 1, 1, 100, {});
  menu::EndSubmenu();
  menu::AddMenuItem("h2", 5, 2, 11, {});
  menu::EndSubmenu();
  menu::AddMenuItem("Y", 2, 1, 2, {});
  AddHorizontal(10, 2);
  menu::AddMenuItem("y1", 1, 1, 20, {});
  menu::EndSubmenu();
  menu::EndSubmenu();
  menu::ResetCurrentItems(*list);

  Keys({ui::KeyEnter, ui::KeyDown, ui::KeyTab});  // h1 has a child: Down opens it
  EXPECT_EQ(Choose(*list).Key, 100);
  Keys({ui::KeyEsc, ui::KeyRight, ui::KeyDown, ui::KeyTab});  // h2: close and move on to Y
  EXPECT_EQ(Choose(*list).Key, 20);
  EXPECT_EQ(OpenPath(*list).back()->FirstItem->Key, 20);
  Keys({ui::KeyUp, ui::KeyTab});  // back to X, whose bar reopens on h2
  EXPECT_EQ(Choose(*list).Key, 11);
  EXPECT_EQ(OpenPath(*list).size(), 2u);
}

TEST_F(LoopTest, EscClosesOneLevelAndLeavesAtTheRoot) {
  Keys({ui::KeyEnter, ui::KeyEnter, ui::KeyEsc, ui::KeyTab});  // File, Open, then close Open
  EXPECT_EQ(Choose().Key, 11);
  EXPECT_EQ(OpenPath(*bar_).size(), 2u);
  EXPECT_EQ(ui::RowText(25, 1, 11), "Open a file");  // the parent's help is back

  Keys({ui::KeyEsc, ui::KeyEsc});
  EXPECT_EQ(Choose(), (Choice{1, EscCode}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandQuit);

  menu::MenuHandle empty = menu::CreateMenu({}, nullptr);
  AddVertical(40, 10);
  Keys({ui::KeyDown, ui::KeyHome, ui::KeyEnter, ui::KeyEsc});
  EXPECT_EQ(Choose(*empty), (Choice{0, EscCode}));
}

TEST_F(LoopTest, ReturnKeyEndsAtOnceEvenOnAnItemWithAChild) {
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose(), (Choice{1, TabCode}));
  EXPECT_EQ(OpenPath(*bar_).size(), 1u);

  menu::KeySet keys = TabReturns();
  keys.Add(ui::KeyCode(ui::KeyDown));  // bound to Down as well: the return key wins
  menu::SetMenuReturnKeys(*bar_, keys);
  Keys({ui::KeyDown});
  EXPECT_EQ(Choose(), (Choice{1, 0xD0}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandChar);
}

TEST_F(LoopTest, PickCharactersAreMatchedWithoutCase) {
  console_.QueueText("ep");  // Edit opens, Paste is chosen
  EXPECT_EQ(Choose(), (Choice{23, EnterCode}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandSelect);

  Keys({ui::KeyEsc});        // out of Edit: pick characters work in the active submenu only
  console_.QueueText("fX");  // Exit's pick character is its second
  EXPECT_EQ(Choose().Key, 13);

  // A character that matches nothing still comes back as Enter.
  std::uint8_t lastKey = 0;
  console_.QueueText("z");
  EXPECT_THROW(menu::ChooseFromMenu(*bar_, lastKey), ui::ScriptEnded);
  EXPECT_EQ(lastKey, EnterCode);
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandSelect);
}

TEST_F(LoopTest, DisabledItemsAreNotPickedAndHomeAndEndSkipThem) {
  menu::DisableItemByKey(*bar_, 11);
  menu::DisableItemByKey(*bar_, 13);
  Keys({ui::KeyEnter});
  console_.QueueText("ox");  // both disabled: nothing happens
  Keys({ui::KeyEnd, ui::KeyHome, ui::KeyTab});
  EXPECT_EQ(Choose().Key, 12);
}

TEST_F(LoopTest, TwoKeySequencesWaitForTheirSecondKey) {
  Keys({ui::KeyEnter, ui::CtrlKey('Q'), ui::CtrlKey('C'), ui::KeyTab});
  EXPECT_EQ(Choose().Key, 13);
  console_.QueueKey(ui::CtrlKey('Q'));
  console_.QueueText("r");  // a plain r counts as Ctrl-R after Ctrl-Q
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, 11);
  console_.QueueKey(ui::KeyEnd);
  console_.QueueKey(ui::CtrlKey('Q'));
  console_.QueueText("x");  // no such pair: None, nothing happens
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, 13);
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandChar);
}

TEST_F(LoopTest, ChooseCodesEndWithTheCurrentItemWhateverItOpens) {
  ASSERT_TRUE(menu::BindMenuKey(menu::CommandChoose, 1, ui::KeyF(9), 0));
  Keys({ui::KeyF(9)});
  EXPECT_EQ(Choose().Key, 1);
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandChoose);
  EXPECT_EQ(OpenPath(*bar_).size(), 1u);
  ASSERT_TRUE(menu::BindMenuKey(4, 1, ui::KeyF(8), 0));
  Keys({ui::KeyRight, ui::KeyF(8)});
  EXPECT_EQ(Choose().Key, 2);
}

TEST_F(LoopTest, HelpKeysShowTheKeysAndChooseAgainUntilAnotherEnd) {
  menu::EndChoiceOnHelpKeys();
  Keys({ui::KeyF(1), ui::KeyRight, ui::KeyF(1), ui::KeyTab});
  int shown = 0;
  const ItemKey key = menu::ChooseShowingKeyHelp(*bar_, [&] { ++shown; });
  EXPECT_EQ(console_.EventsLeft(), 0u);
  EXPECT_EQ(shown, 2);
  EXPECT_NE(menu::LastMenuCommand(), menu::CommandChoose);
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, key);
}

TEST_F(LoopTest, AHighlightStepRedrawsTwoItemsAndTheHelpRowOnly) {
  Keys({ui::KeyEnter, ui::KeyTab});
  Choose();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  Keys({ui::KeyDown, ui::KeyTab});
  EXPECT_EQ(Choose().Key, 12);
  EXPECT_EQ(ChangedRows(before), (std::vector<int>{4, 5, 25}));
}

TEST_F(LoopTest, CursorIsHiddenInTheLoopAndPutBackAfterIt) {
  ui::MoveCursor(40, 12);
  const ui::CursorState cursor = ui::GetCursor();
  Keys({ui::KeyEnter});
  console_.QueueText("s");
  EXPECT_EQ(Choose().Key, 12);
  EXPECT_EQ(ui::GetCursor(), cursor);
}

TEST_F(LoopTest, ErrorAtEntryOrWhileOpeningEndsTheLoopWithNothing) {
  menu::SetMenuError(menu::ErrorMemory);
  std::uint8_t lastKey = 0x55;
  EXPECT_EQ(menu::ChooseFromMenu(*bar_, lastKey), 0);
  EXPECT_EQ(lastKey, 0x55);
  EXPECT_EQ(ui::ScreenCells(), original_);
  menu::MenuError();

  // Root: stack node, help row and box save; File's stack node fails.
  ui::FailAllocationAfter(4);
  Keys({ui::KeyEnter});
  EXPECT_EQ(Choose(), (Choice{0, 0}));
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
  EXPECT_EQ(OpenPath(*bar_).size(), 1u);

  // File's box save fails: it is on the stack half drawn and erases cleanly.
  ui::FailAllocationAfter(3);
  Keys({ui::KeyEnter});
  EXPECT_EQ(Choose(), (Choice{0, 0}));
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
  EXPECT_EQ(OpenPath(*bar_).size(), 2u);
  menu::EraseMenuTree(*bar_, false);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

TEST_F(MenuTest, BindMenuKeyChangesRemovesAndAddsBindings) {
  menu::MenuHandle bar = BuildBar();
  const std::vector<std::uint8_t> defaults(menu::MenuCommandKeys().begin(),
                                           menu::MenuCommandKeys().end());
  auto table = [] {
    return std::vector<std::uint8_t>(menu::MenuCommandKeys().begin(),
                                     menu::MenuCommandKeys().end());
  };
  EXPECT_FALSE(menu::BindMenuKey(menu::CommandHome, 3, ui::KeyF(2), 0));
  // A single Ctrl-Q clashes with the Ctrl-Q pairs; a Ctrl-Q pair with Ctrl-Q alone elsewhere.
  EXPECT_FALSE(menu::BindMenuKey(menu::CommandHome, 1, ui::CtrlKey('Q'), 0));
  EXPECT_FALSE(menu::BindMenuKey(menu::CommandHome, 2, ui::KeyEsc, ui::KeyEnter));
  EXPECT_EQ(table(), defaults);

  // Remove Ctrl-E: it reads as None and the vertical list no longer moves.
  EXPECT_TRUE(menu::BindMenuKey(menu::CommandNone, 1, ui::CtrlKey('E'), 0));
  console_.QueueKeys({ui::KeyEnter, ui::KeyDown, ui::CtrlKey('E')});
  console_.QueueText("\t");
  menu::KeySet keys;
  keys.Add('\t');
  menu::SetMenuReturnKeys(*bar, keys);
  std::uint8_t lastKey = 0;
  EXPECT_EQ(menu::ChooseFromMenu(*bar, lastKey), 12);

  // In ReturnKeys, the removed key ends the loop.
  keys.Add(0x05);
  menu::SetMenuReturnKeys(*bar, keys);
  console_.QueueKey(ui::CtrlKey('E'));
  EXPECT_EQ(menu::ChooseFromMenu(*bar, lastKey), 12);
  EXPECT_EQ(lastKey, 0x05);

  // A new single key takes the removed entry's place; the table does not grow.
  const std::vector<std::uint8_t> removed = table();
  EXPECT_TRUE(menu::BindMenuKey(menu::CommandUp, 1, ui::CtrlKey('T'), 0));
  EXPECT_EQ(table().size(), removed.size());
  EXPECT_NE(table(), removed);
  console_.QueueKeys({ui::CtrlKey('T'), ui::KeyTab});
  EXPECT_EQ(menu::ChooseFromMenu(*bar, lastKey), 11);

  // Change a binding in place: Up moves down now.
  EXPECT_TRUE(menu::BindMenuKey(menu::CommandDown, 1, ui::KeyUp, 0));
  console_.QueueKeys({ui::KeyUp, ui::KeyTab});
  EXPECT_EQ(menu::ChooseFromMenu(*bar, lastKey), 12);
}

TEST_F(MenuTest, BindMenuKeyRefusesWhatDoesNotFitIn89Bytes) {
  // The defaults take 73 bytes with their end mark: four more extended keys fit.
  for (int n = 2; n <= 5; ++n) {
    EXPECT_TRUE(menu::BindMenuKey(menu::CommandHome, 1, ui::KeyF(n), 0)) << n;
  }
  EXPECT_FALSE(menu::BindMenuKey(menu::CommandHome, 1, ui::KeyF(6), 0));
  EXPECT_TRUE(menu::BindMenuKey(menu::CommandEnd, 1, ui::KeyF(5), 0));  // changing still works
  std::size_t end = 0;
  const auto keys = menu::MenuCommandKeys();
  while (keys[end] != 0) end += keys[end] + 1u;
  EXPECT_EQ(end, 88u);
  menu::ResetMenuEngine();
  EXPECT_TRUE(menu::BindMenuKey(menu::CommandHome, 1, ui::KeyF(6), 0));
}

class MouseLoopTest : public LoopTest {
 protected:
  MouseLoopTest() : LoopTest(true) { menu::SetMenuMouse(); }
  void Click(int column, int row, std::uint8_t buttons = ui::ButtonLeft) {
    console_.QueueClick(column, row, buttons);
  }
};

TEST_F(MouseLoopTest, ClicksChooseInTheActiveSubmenu) {
  EXPECT_TRUE(menu::MenuMouse());
  Click(3, 2);  // File, the current item: opens it
  Click(4, 5);  // Save: made current, then chosen
  EXPECT_EQ(Choose(), (Choice{12, EnterCode}));
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandSelect);
  EXPECT_EQ(File().CurrentItem->Key, 12);
  EXPECT_FALSE(ui::MousePointerShown());
  EXPECT_FALSE(ui::MouseReleaseOption());
}

TEST_F(MouseLoopTest, ClicksInTheParent) {
  Keys({ui::KeyEnter});
  Click(5, 2);    // File, which opened the active pull-down: nothing
  Click(50, 20);  // nowhere: nothing
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, 11);
  EXPECT_EQ(OpenPath(*bar_).size(), 2u);

  Click(10, 2);  // Edit: File closes, Edit opens
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, 21);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &Edit()}));

  Click(16, 2);                  // Help has no child: only made current
  Click(1, 1, ui::ButtonRight);  // Quit at the root
  EXPECT_EQ(Choose(), (Choice{3, 0xEE}));
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root()}));
}

TEST_F(MouseLoopTest, ClicksOnDisabledItemsDoNothing) {
  menu::DisableItemByKey(*bar_, 2);
  Click(10, 2);
  Keys({ui::KeyTab});
  EXPECT_EQ(Choose().Key, 1);
  EXPECT_EQ(OpenPath(*bar_).size(), 1u);
}

TEST_F(MenuTest, SetMenuMouseWithoutAMouseDoesNothing) {
  menu::SetMenuMouse();
  EXPECT_FALSE(menu::MenuMouse());
  EXPECT_FALSE(ui::MouseEventsEnabled());
}

}  // namespace
