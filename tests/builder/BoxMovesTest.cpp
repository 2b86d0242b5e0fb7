// Drag, Move and Resize through the main loop on a menu of three levels built with the
// keyboard: where the boxes end up, on the screen and in the records.
#include <gtest/gtest.h>

#include "SubmenuFixture.h"
#include "builder/shell/CommandStates.h"
#include "menu/SubmenuGeometry.h"
#include "ui/input/Mouse.h"

namespace buildertest {
namespace {

class BoxMovesTest : public SubmenuCommandTest {
 protected:
  explicit BoxMovesTest(bool mouse = false) : SubmenuCommandTest(mouse) {
    // Below the command bar and left of the open Item pull-down, so that every box shows.
    builder::Builder().Defaults.FirstTopRow = 10;
    builder::DispatchCommand(C::New);
    AddItem("One");  // root (1, 10) to (7, 12)
    Turn({ui::CtrlKey('S')});
    child = &Current();
    AddItem("Alpha");  // child (4, 12) to (12, 14)
    Turn({ui::CtrlKey('S')});
    grandchild = &Current();
    AddItem("X");  // grandchild (8, 14) to (12, 16)
    // Browsing ends in the child: Esc closes the grandchild, Space takes the child.
    Turn({ui::CtrlKey('C'), ui::KeyEsc, ui::KeySpace});
  }

  menu::Submenu* child = nullptr;
  menu::Submenu* grandchild = nullptr;
};

TEST_F(BoxMovesTest, TheTreeIsBuiltWhereTheRulesPutIt) {
  EXPECT_EQ(Corners(*builder::Builder().CurrentMenu->Root), "1,10-7,12");
  EXPECT_EQ(Corners(*child), "4,12-12,14");
  EXPECT_EQ(Corners(*grandchild), "8,14-12,16");
  ASSERT_EQ(&Current(), child);
  EXPECT_EQ(Row(13, 4, 9), "║ Alpha ║");
  EXPECT_EQ(AttrAt(5, 13), 0x1E) << "Alpha is current";
}

TEST_F(BoxMovesTest, DragTakesTheDescendantsAlongAndRedrawsOnlyTheCurrentBox) {
  builder::MarkWritten();
  EXPECT_FALSE(Turn({ui::CtrlKey('D'), ui::KeyRight, ui::KeyRight, ui::KeyDown, ui::KeyEnter}));
  EXPECT_EQ(Corners(*child), "6,13-14,15");
  EXPECT_EQ(Corners(*grandchild), "10,15-14,17");
  EXPECT_EQ(Row(14, 6, 9), "║ Alpha ║");
  EXPECT_EQ(CharAt(6, 13), 0xC9);
  EXPECT_EQ(Row(12, 1, 7), "╚═════╝") << "the root's lower line is given back";
  EXPECT_EQ(Row(16, 10, 5), "     ") << "the grandchild is not open";
  EXPECT_FALSE(builder::Builder().Written);
  EXPECT_EQ(Row(7, 7, 3), "║  ") << "the command menu is back";
}

TEST_F(BoxMovesTest, MoveTakesTheBoxAloneAndEscKeepsTheSteps) {
  RunCommand(C::MoveSubmenu, {ui::KeyPgDn, ui::KeyPgDn, ui::KeyEsc});
  EXPECT_EQ(Corners(*child), "6,14-14,16");
  EXPECT_EQ(Corners(*grandchild), "8,14-12,16");
}

TEST_F(BoxMovesTest, DragStopsAtTheScreenEdgeInOneDirectionAndGoesOnInTheOther) {
  RunCommand(C::DragSubmenu,
             {ui::KeyLeft, ui::KeyLeft, ui::KeyLeft, ui::KeyLeft, ui::KeyEnd, ui::KeyEnter});
  EXPECT_EQ(Corners(*child), "1,13-9,15") << "three columns left, then End only goes down";
  EXPECT_EQ(Corners(*grandchild), "5,15-9,17");
}

TEST_F(BoxMovesTest, DragWithoutAnyStepStillMarksTheMenuChanged) {
  builder::MarkWritten();
  RunCommand(C::DragSubmenu, {ui::KeyForChar(' ')});
  EXPECT_EQ(Corners(*child), "4,12-12,14");
  EXPECT_FALSE(builder::Builder().Written);
}

TEST_F(BoxMovesTest, ResizeGrowsTheLowerRightCornerAndShrinksOnlyToWhatTheItemsNeed) {
  builder::MarkWritten();
  RunCommand(C::Resize, {ui::KeyLeft, ui::KeyUp, ui::KeyPgDn, ui::KeyRight, ui::KeyEnter});
  EXPECT_EQ(Corners(*child), "4,12-14,15");
  EXPECT_EQ(child->Window.Right, 14);
  EXPECT_EQ(CharAt(14, 15), 0xBC);
  EXPECT_FALSE(builder::Builder().Written);
  // One blank and the frame beyond the longest name is the least: column 12, row 14.
  RunCommand(C::Resize, {ui::KeyHome, ui::KeyHome, ui::KeyHome, ui::KeyHome, ui::KeyEnter});
  EXPECT_EQ(Corners(*child), "4,12-12,14");
  EXPECT_EQ(menu::NeededExtent(*child), (menu::Extent{12, 14}));
  EXPECT_EQ(Corners(*grandchild), "8,14-12,16") << "only the current box changes";
}

TEST_F(BoxMovesTest, ResizeStopsAtTheEdgeLessTheShadow) {
  child->Window.Shadow = true;
  // 68 steps right would reach column 80; with the shadow the corner stops at 78.
  for (int i = 0; i < 70; ++i) console_.QueueKey(ui::KeyRight);
  for (int i = 0; i < 12; ++i) console_.QueueKey(ui::KeyDown);
  RunCommand(C::Resize, {ui::KeyEnter});
  EXPECT_EQ(child->Right, 78);
  EXPECT_EQ(child->Bottom, 24);
}

TEST_F(BoxMovesTest, ABoxCutByItsShadowAtTheEdgeCanBeWidenedBackAfterADrag) {
  for (int i = 0; i < 68; ++i) console_.QueueKey(ui::KeyRight);
  RunCommand(C::DragSubmenu, {ui::KeyEnter});
  ASSERT_EQ(Corners(*child), "72,12-80,14");
  // Settings refuses a shadow there; a library read gives it and cuts the box at 78.
  child->Window.Shadow = true;
  menu::ClampSubmenu(*child);
  ASSERT_EQ(Corners(*child), "72,12-78,14");
  for (int i = 0; i < 10; ++i) console_.QueueKey(ui::KeyLeft);
  RunCommand(C::DragSubmenu, {ui::KeyEnter});
  ASSERT_EQ(Corners(*child), "62,12-68,14");
  ASSERT_EQ(menu::NeededExtent(*child).Right, 70);
  // Each step towards what the items need is taken, though the first still falls short.
  RunCommand(C::Resize, {ui::KeyRight, ui::KeyRight, ui::KeyLeft, ui::KeyEnter});
  EXPECT_EQ(Corners(*child), "62,12-70,14");
}

TEST_F(BoxMovesTest, TheLoopsShowTheirPromptsAndTheCurrentItem) {
  TurnUntilWaiting({ui::CtrlKey('D')});
  EXPECT_EQ(Row(25, 1, 59), "Use cursor keys to move. Press <Enter> or <Space> to accept");
  EXPECT_EQ(Row(7, 7, 3), "   ") << "the command menu is off the screen";
  EXPECT_EQ(AttrAt(5, 13), 0x1E);
}

TEST_F(BoxMovesTest, ResizeShowsItsOwnPrompt) {
  EXPECT_THROW(builder::DispatchCommand(C::Resize), ui::ScriptEnded);
  EXPECT_EQ(Row(25, 1, 61), "Use cursor keys to resize. Press <Enter> or <Space> to accept");
}

class SubmenuMouseMovesTest : public BoxMovesTest {
 protected:
  SubmenuMouseMovesTest() : BoxMovesTest(true) {}
};

TEST_F(SubmenuMouseMovesTest, EachCellOfMouseMovementIsOneStepAndThePointerIsGivenBack) {
  ui::TakeMouseEvent(40, 20, 0);
  // The loop puts the mouse on the box's corner before each read; the pointer follows the
  // real mouse by its movement.
  console_.QueueMouse(41, 20, 0);  // one right
  console_.QueueMouse(42, 21, 0);  // one right and down
  console_.QueueClick(42, 21, ui::ButtonLeft);
  EXPECT_FALSE(builder::DispatchCommand(C::DragSubmenu));
  EXPECT_EQ(Corners(*child), "6,13-14,15");
  // Afterwards the pointer is the terminal's again.
  EXPECT_EQ(ui::MouseColumn(), 42);
  EXPECT_EQ(ui::MouseRow(), 21);
}

TEST_F(SubmenuMouseMovesTest, ResizeFollowsTheMouseAndTheRightButtonEndsIt) {
  ui::TakeMouseEvent(40, 20, 0);
  console_.QueueMouse(41, 20, 0);
  console_.QueueClick(41, 20, ui::ButtonRight);
  EXPECT_FALSE(builder::DispatchCommand(C::Resize));
  EXPECT_EQ(Corners(*child), "4,12-13,14");
}

}  // namespace
}  // namespace buildertest
