// The Settings commands, Title and Kill on the current submenu: what they change in the
// records, what the screen shows afterwards, and when the menu counts as changed.
#include <gtest/gtest.h>

#include "SubmenuFixture.h"
#include "builder/items/ItemPlacement.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/undo/UndoHistory.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"

namespace buildertest {
namespace {

// Runs builder commands on a small menu built afresh for each test, then checks both the submenu's
// fields and the screen cells drawn from them. The constructor makes a root of two items and ends
// by marking the menu written, so a false Written() later comes from what the test itself ran.
// Tests that check the flag again after a change call MarkWritten in between. Keys are queued
// before the command that reads them, so their order is the script of the user's answers.
class BoxSettingsTest : public SubmenuCommandTest {
 protected:
  BoxSettingsTest() {
    // Below the command bar, so that the whole box shows.
    builder::Builder().Defaults.FirstTopRow = 10;
    // New places the root by the defaults as they stand, so FirstTopRow has to be set before it.
    builder::DispatchCommand(C::New);
    // Two frame columns, a blank on each side and three letters make 7 columns; two items between
    // two frame lines fill rows 10 to 13.
    AddItem("One");
    AddItem("Two");  // the root is (1, 10) to (7, 13)
    builder::MarkWritten();
  }

  static bool Written() { return builder::Builder().Written; }
};

TEST_F(BoxSettingsTest, AnotherFramedStyleKeepsPositionsAndSize) {
  RunCommand(C::Resize, {ui::KeyPgDn, ui::KeyPgDn, ui::KeyEnter});  // now (1, 10) to (9, 15)
  RunCommand(C::SubmenuFrameStyle2);
  // One framed style replaces another without a new fit, so the two columns and two rows gained by
  // Resize stay.
  EXPECT_EQ(Corners(Current()), "1,10-9,15");
  EXPECT_EQ(Items(), "One@1 Two@2");
  EXPECT_EQ(Current().Frame, builder::FrameStyle(2));
  EXPECT_EQ(Row(10, 1, 9), "┌───────┐");
  EXPECT_EQ(Row(12, 1, 9), "│ Two   │");
  RunCommand(C::SubmenuFrameStyle6);
  EXPECT_EQ(Row(10, 1, 9), "╒═══════╕");
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, FramelessAndBackPacksTheItemsAndFitsTheBoxToThem) {
  RunCommand(C::Resize, {ui::KeyPgDn, ui::KeyPgDn, ui::KeyEnter});
  RunCommand(C::SubmenuFrameStyle3);
  EXPECT_TRUE(Current().NoFrame);
  // Without a frame the side blanks go as well: three letters give columns 1 to 3, two items give
  // rows 10 and 11.
  EXPECT_EQ(Corners(Current()), "1,10-3,11");
  EXPECT_EQ(Current().Window.Right, 3);
  // The fourth column, blank here, shows that the old, wider box is gone from the screen.
  EXPECT_EQ(Row(10, 1, 4), "One ");
  EXPECT_EQ(Row(11, 1, 4), "Two ");
  RunCommand(C::SubmenuFrameStyle1);
  EXPECT_FALSE(Current().NoFrame);
  // The size given by Resize is not remembered: the box returns to the least fit, not to 9,15.
  EXPECT_EQ(Corners(Current()), "1,10-7,13");
  EXPECT_EQ(Row(10, 1, 7), "╔═════╗");
}

TEST_F(BoxSettingsTest, ABarPacksItsItemsFromTheSecondColumnInsideAFrameAndTheFirstWithout) {
  RunCommand(C::SubmenuHorizontal);
  EXPECT_EQ(Current().Orientation, menu::Orientation::Horizontal);
  // A name is followed by two blanks, so Two stands 3 + 2 = 5 places after One: 2 and 7 in a
  // frame, 1 and 6 without.
  EXPECT_EQ(Items(), "One@2 Two@7");
  EXPECT_EQ(Corners(Current()), "1,10-12,12");
  EXPECT_EQ(Row(11, 1, 12), "║ One  Two ║");
  RunCommand(C::SubmenuFrameStyle3);
  EXPECT_EQ(Items(), "One@1 Two@6");
  EXPECT_EQ(Corners(Current()), "1,10-8,10");
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, OrientationPacksAgainEvenWhenItStaysTheSame) {
  RunCommand(C::Resize, {ui::KeyPgDn, ui::KeyPgDn, ui::KeyEnter});
  Current().FirstItem->Position = 4;  // as Move item leaves it
  RunCommand(C::SubmenuVertical);
  EXPECT_EQ(Items(), "One@1 Two@2");
  EXPECT_EQ(Corners(Current()), "1,10-7,13");
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, ExplodeOnGivesEverySubmenuTheDefaultDelay) {
  Turn({ui::CtrlKey('S')});
  AddItem("Alpha");
  // A delay other than the expected 10, so that the checks on child and root prove the command set
  // it in both.
  menu::SetExplodeDelay(*builder::Builder().CurrentMenu, 15);
  builder::MarkWritten();
  RunCommand(C::SubmenuExplode);
  EXPECT_TRUE(Current().Window.Explode);
  EXPECT_EQ(Current().Window.Delay, 10);
  EXPECT_EQ(builder::Builder().CurrentMenu->Root->Window.Delay, 10);
  EXPECT_FALSE(Written()) << "the effect is part of the menu";
  // Off again: the delays stay as they were before the command.
  RunCommand(C::SubmenuExplode);
  EXPECT_FALSE(Current().Window.Explode);
  EXPECT_EQ(builder::Builder().CurrentMenu->Root->Window.Delay, 10);
}

TEST_F(BoxSettingsTest, ShadowTogglesAndIsDrawnAtOnce) {
  RunCommand(C::SubmenuShadow);
  EXPECT_TRUE(Current().Window.Shadow);
  // The box ends at column 7 and row 13, so these two cells lie just outside it; 0x78 is the
  // submenu's shadow colour.
  EXPECT_EQ(AttrAt(8, 11), 0x78) << "two columns right of the box, recoloured";
  EXPECT_EQ(AttrAt(3, 14), 0x78) << "and the row below it";
  EXPECT_FALSE(Written());
  RunCommand(C::SubmenuShadow);
  EXPECT_FALSE(Current().Window.Shadow);
  EXPECT_EQ(AttrAt(8, 11), 0x07);
}

TEST_F(BoxSettingsTest, HelpRowMovesTheHelpLineAndEscKeepsItButCountsAsAChange) {
  // Ctrl-Y empties the field first, so that 5 replaces the old number instead of being added to
  // it.
  RunCommand(C::SubmenuHelpRow, {ui::CtrlKey('Y'), ui::KeyForChar('5'), ui::KeyEnter});
  EXPECT_EQ(Current().HelpRow, 5);
  EXPECT_EQ(AttrAt(1, 5), 0x0E) << "the current item's help line is on row 5";
  EXPECT_FALSE(Written());
  builder::MarkWritten();
  RunCommand(C::SubmenuHelpRow, {ui::KeyForChar('9'), ui::KeyEsc});
  EXPECT_EQ(Current().HelpRow, 5);
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, HelpRowRefusesRowsPastSixty) {
  // Neither Enter stores 61. The text stays in the field, so Backspace leaves 6, which the last
  // Enter stores.
  RunCommand(C::SubmenuHelpRow, {ui::CtrlKey('Y'), ui::KeyForChar('6'), ui::KeyForChar('1'),
                                 ui::KeyEnter, ui::KeyEnter, ui::KeyBackspace, ui::KeyEnter});
  EXPECT_EQ(Current().HelpRow, 6);
}

TEST_F(BoxSettingsTest, TitleIsStoredAndDrawnCentredOnTheTopLine) {
  console_.QueueText("Main");
  RunCommand(C::Title, {ui::KeyEnter});
  EXPECT_EQ(Current().Header.View(), "Main");
  // Four letters in the five columns between the corners leave one over, and it goes to the right.
  EXPECT_EQ(Row(10, 1, 7), "╔Main═╗");
  EXPECT_EQ(AttrAt(2, 10), 0x2E);
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, TitleEscKeepsTheTitleAndAnEmptyOneRemovesIt) {
  console_.QueueText("Main");
  RunCommand(C::Title, {ui::KeyEnter});
  builder::MarkWritten();
  RunCommand(C::Title, {ui::KeyBackspace, ui::KeyEsc});
  EXPECT_EQ(Current().Header.View(), "Main");
  EXPECT_FALSE(Written()) << "Esc still counts as a change";
  // An emptied field taken with Enter is a real answer, unlike Esc: it clears the header and the
  // frame line closes again.
  RunCommand(C::Title, {ui::CtrlKey('Y'), ui::KeyEnter});
  EXPECT_TRUE(Current().Header.Empty());
  EXPECT_EQ(Row(10, 1, 7), "╔═════╗");
}

// A title that cannot be stored must leave the header empty, not partly filled, and the user gets
// a message.
TEST_F(BoxSettingsTest, ATitleWithoutMemoryLeavesNone) {
  console_.QueueText("Main");
  console_.QueueKey(ui::KeyEnter);
  ui::FailAllocationAfter(1);
  EXPECT_EQ(MessageOf(C::Title), Message("Unable to store header string."));
  ui::FailAllocationAfter(0);
  // The menus are off the screen while the message waits.
  EXPECT_TRUE(builder::Builder().CurrentMenu->Root->Header.Empty());
}

TEST_F(BoxSettingsTest, AColourChosenInTheCommandMenuIsDrawnAndShownInItsLabel) {
  // The command is reached through the menu itself, because its label there is checked too.
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::SubmenuBodyColor));  // Settings > Colors > Body
  EXPECT_FALSE(Turn({ui::KeyEnter, ui::KeyRight, ui::KeyEnter}));
  // The colour is held in the submenu's colours and in its window; both have to change together.
  EXPECT_EQ(Current().Colors.BodyColor, 0x04);
  EXPECT_EQ(Current().Window.BodyAttr, 0x04);
  // Two, added last, is the current item and has its own colour, so the body colour is looked for
  // on One.
  EXPECT_EQ(AttrAt(2, 11), 0x04) << "One is drawn in the new body colour";
  EXPECT_EQ(Row(17, 53, 2), "04") << "the Body label shows the value";
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, TheSameColourAgainChangesNothing) {
  // Enter at once takes the colour already set. Unlike the help row and the title, neither this
  // nor Esc counts as a change.
  RunCommand(C::SubmenuShadowColor, {ui::KeyEnter});
  EXPECT_EQ(Current().Colors.ShadowColor, 0x78);
  EXPECT_TRUE(Written());
  RunCommand(C::SubmenuShadowColor, {ui::KeyDown, ui::KeyEsc});
  EXPECT_EQ(Current().Colors.ShadowColor, 0x78);
  EXPECT_TRUE(Written());
}

TEST_F(BoxSettingsTest, KillRemovesTheWholeChildTreeAndFreesItsKeys) {
  builder::ForgetChanges();  // the changes kept for undo hold memory of their own
  const std::size_t inUse = ui::HeapInUse();
  Turn({ui::CtrlKey('S')});
  AddItem("A");
  AddItem("B");
  Turn({ui::CtrlKey('S')});
  AddItem("X");
  Turn({ui::CtrlKey('S')});
  AddItem("Y");  // keys: One 1, Two 2, A 3, B 4, X 5, Y 6
  // One step back for each of the three levels opened, which ends on Two, the item that holds the
  // whole tree.
  BackToParent();
  BackToParent();
  BackToParent();
  // The reference stays valid across Kill, which frees what hangs below the item but not the item.
  menu::MenuItem& two = *Current().CurrentItem;
  ASSERT_EQ(two.Name.View(), "Two");
  builder::MarkWritten();

  EXPECT_EQ(MessageOf(C::Kill, {ui::KeyForChar('y')}), Message("Child submenu(s) removed."));
  EXPECT_EQ(two.Child, nullptr);
  // Keys 3 to 6 went with the tree; One and Two keep 1 and 2, so 3 is the lowest free.
  EXPECT_EQ(builder::LowestFreeKey(*builder::Builder().CurrentMenu), 3);
  // The removal is itself kept for undo, so it has to be forgotten before the heap can be compared
  // with the first reading.
  builder::ForgetChanges();
  EXPECT_EQ(ui::HeapInUse(), inUse) << "all three levels are freed";
  EXPECT_FALSE(Written());
}

TEST_F(BoxSettingsTest, KillAsksFirstAndNeedsAChild) {
  Turn({ui::CtrlKey('S')});
  BackToParent();
  builder::MarkWritten();
  // Both refusals must leave the child in place and the menu unchanged.
  RunCommand(C::Kill, {ui::KeyEnter});  // the default answer N
  RunCommand(C::Kill, {ui::KeyForChar('n')});
  EXPECT_NE(Current().CurrentItem->Child, nullptr);
  EXPECT_TRUE(Written());
  // One has no child, so the command ends with a message; no answer is queued because no question
  // comes first.
  Current().CurrentItem = Current().FirstItem.get();
  EXPECT_EQ(MessageOf(C::Kill), Message("No submenu attached to current item."));
}

TEST_F(BoxSettingsTest, TheSettingsNeedASubmenu) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  for (C code : {C::DragSubmenu, C::MoveSubmenu, C::SubmenuFrameColor, C::SubmenuFrameStyle1,
                 C::SubmenuHelpRow, C::SubmenuHorizontal, C::SubmenuExplode, C::SubmenuShadow,
                 C::Title, C::Resize, C::Kill}) {
    // No keys are passed, so each command has to refuse before it asks for anything; the item key
    // tells which one failed.
    EXPECT_EQ(MessageOf(code), Message("Create new menu first.")) << ItemKeyOf(code);
  }
}

}  // namespace
}  // namespace buildertest
