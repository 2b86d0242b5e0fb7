// The bounds of dragging and resizing a box and of shifting it with its descendants: each box
// stays on the screen with its shadow, each direction checked on its own.
#include <gtest/gtest.h>

#include "SubmenuFixture.h"
#include "builder/submenus/BoxSteps.h"
#include "menu/SubmenuGeometry.h"
#include "tests/menu/MenuRecords.h"
#include "ui/UiState.h"

namespace buildertest {
namespace {

using builder::Step;

using menutest::BoxRecord;

// One drag attempt: the box's corners and shadow, the step a key asks for and the step that may be
// taken. A step is columns, then rows, negative for left and up, and a refused direction comes
// back as 0. These cases, like the resize and shift tests further down, work on bare records,
// without a menu or queued keys.
struct DragCase {
  const char* Name;
  int Left, Top, Right, Bottom;
  bool Shadow;
  Step Key;
  Step Expected;
};

class DragStepTest : public ::testing::TestWithParam<DragCase> {};

// DragStep only answers with the permitted step; moving the box is ShiftSubmenu's work, tested
// below.
TEST_P(DragStepTest, KeepsTheBoxOnTheScreen) {
  const DragCase& c = GetParam();
  ui::InstallHeadless();
  menu::Submenu box = BoxRecord(c.Left, c.Top, c.Right, c.Bottom, c.Shadow);
  EXPECT_EQ(builder::DragStep(box, c.Key), c.Expected);
}

// The edges are column 80 and row 25, both still usable. With a shadow, 78 + 2 already fills
// column 80, so a step right is refused, while 77 + 1 + 2 = 80 just fits; likewise 24 + 1 = 25 is
// full and 23 + 1 + 1 fits. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Edges, DragStepTest,
    ::testing::Values(DragCase{"Inside", 10, 5, 20, 9, false, {-1, -1}, {-1, -1}},
                      DragCase{"LeftEdge", 1, 5, 20, 9, false, {-1, 0}, {0, 0}},
                      DragCase{"TopEdge", 10, 1, 20, 9, false, {0, -1}, {0, 0}},
                      // A diagonal refused in one direction is taken in the other.
                      DragCase{"PgUpAtTop", 10, 1, 20, 9, false, {1, -1}, {1, 0}},
                      DragCase{"HomeInCorner", 1, 1, 20, 9, false, {-1, -1}, {0, 0}},
                      DragCase{"RightEdge", 60, 5, 80, 9, false, {1, 0}, {0, 0}},
                      DragCase{"BottomEdge", 10, 5, 20, 25, false, {0, 1}, {0, 0}},
                      DragCase{"EndAtBottom", 10, 5, 20, 25, false, {-1, 1}, {-1, 0}},
                      // A shadow takes two columns and one row.
                      DragCase{"ShadowRight", 60, 5, 78, 9, true, {1, 0}, {0, 0}},
                      DragCase{"ShadowRightRoom", 60, 5, 77, 9, true, {1, 0}, {1, 0}},
                      DragCase{"ShadowBottom", 10, 5, 20, 24, true, {0, 1}, {0, 0}},
                      DragCase{"ShadowBottomRoom", 10, 5, 20, 23, true, {0, 1}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The left and top edges stay put; `least` is the smallest right column and bottom row. The first
// box stands exactly on it, so column 11 and row 5 are refused, but a diagonal still gets its
// outward half.
TEST(ResizeStep, TheCornerStaysBetweenWhatTheItemsNeedAndTheScreenEdge) {
  ui::InstallHeadless();
  const menu::Extent least{12, 6};
  menu::Submenu box = BoxRecord(3, 2, 12, 6);
  EXPECT_EQ(builder::ResizeStep(box, {-1, 0}, least), (Step{0, 0}));
  EXPECT_EQ(builder::ResizeStep(box, {0, -1}, least), (Step{0, 0}));
  EXPECT_EQ(builder::ResizeStep(box, {-1, 1}, least), (Step{0, 1}));
  EXPECT_EQ(builder::ResizeStep(box, {1, 1}, least), (Step{1, 1}));
  // The opposite limit: 78 + 2 and 24 + 1 fill the screen, so outward is refused and inward is
  // free.
  box = BoxRecord(3, 2, 78, 24, true);
  EXPECT_EQ(builder::ResizeStep(box, {1, 1}, least), (Step{0, 0}));
  EXPECT_EQ(builder::ResizeStep(box, {-1, -1}, least), (Step{-1, -1}));
  // Smaller than its items (cut at the edge by a shadow): it grows towards them, never away.
  box = BoxRecord(3, 2, 10, 4);
  // Column 11 and row 5 are still below 12 and 6. Demanding the least size at once would refuse
  // this step and leave the box stuck.
  EXPECT_EQ(builder::ResizeStep(box, {1, 1}, least), (Step{1, 1}));
  EXPECT_EQ(builder::ResizeStep(box, {-1, -1}, least), (Step{0, 0}));
}

// A chain of three boxes in which the child is nearly at the right edge and the others have room,
// so that one shift can be refused for one box and taken for its neighbours.
class ShiftSubmenuTest : public ::testing::Test {
 protected:
  ShiftSubmenuTest() {
    ui::InstallHeadless();
    // Assigned before anything is attached, since a later assignment would replace the items that
    // own the children.
    parent = BoxRecord(50, 3, 70, 10);
    child = Attach(parent, BoxRecord(60, 8, 79, 12));        // two columns from the right edge
    grandchild = Attach(*child, BoxRecord(65, 11, 75, 14));  // room to move right
  }

  // Hangs `box` from a new item of `owner` and gives the attached box.
  static menu::Submenu* Attach(menu::Submenu& owner, menu::Submenu box) {
    // The new item owns the box on the heap; the pointer returned only looks at it and is good as
    // long as the item keeps its child.
    menu::MenuItem& item = menutest::AppendItem(owner);
    item.Child = ui::HeapNew<menu::Submenu>(std::move(box));
    return item.Child.get();
  }

  menu::Submenu parent;
  menu::Submenu* child = nullptr;
  menu::Submenu* grandchild = nullptr;
};

// With the last argument false only the given box moves, its record and its window alike.
TEST_F(ShiftSubmenuTest, AloneTheDescendantsStayWhereTheyAre) {
  builder::ShiftSubmenu(parent, 2, 1, false);
  EXPECT_EQ(Corners(parent), "52,4-72,11");
  EXPECT_EQ(parent.Window.Left, 52);
  EXPECT_EQ(parent.Window.Bottom, 11);
  EXPECT_EQ(Corners(*child), "60,8-79,12");
  EXPECT_EQ(Corners(*grandchild), "65,11-75,14");
}

// The child refuses the columns, yet the grandchild gets the full shift of 2 (75 + 2 = 77). The
// amount handed down is the one asked for, not what the box above managed, so the boxes' distances
// may change.
TEST_F(ShiftSubmenuTest, ADescendantAtTheEdgeKeepsItsColumnsWhileRowsFollowAndItsOwnStillMove) {
  builder::ShiftSubmenu(parent, 2, 1, true);
  EXPECT_EQ(Corners(parent), "52,4-72,11");
  EXPECT_EQ(Corners(*child), "60,9-79,13") << "79 + 2 would pass column 80";
  EXPECT_EQ(child->Window.Top, 9);
  EXPECT_EQ(Corners(*grandchild), "67,12-77,15");
}

// The grandchild's columns just fit, 75 + 3 + 2 = 80, but its rows would need 14 + 11 + 1 = 26.
// Without the shadow row 25 would do. The child refuses its columns for its own reason, 79 + 3 =
// 82.
TEST_F(ShiftSubmenuTest, EachBoxChecksItsOwnShadow) {
  grandchild->Window.Shadow = true;
  builder::ShiftSubmenu(parent, 3, 11, true);
  EXPECT_EQ(Corners(parent), "53,14-73,21");
  EXPECT_EQ(Corners(*child), "60,19-79,23");
  EXPECT_EQ(Corners(*grandchild), "68,11-78,14") << "row 25 would put its shadow off the screen";
}

// A refused shift is dropped whole, not shortened to reach the edge: the parent stays at column 50
// instead of going to 1. The child still moves by the full amount, 60 - 55 = 5 and 8 - 3 = 5.
TEST_F(ShiftSubmenuTest, AParentThatCannotMoveStillShiftsItsDescendants) {
  builder::ShiftSubmenu(parent, -55, -3, true);
  EXPECT_EQ(Corners(parent), "50,3-70,10") << "column -5 and row 0 are off the screen";
  EXPECT_EQ(Corners(*child), "5,5-24,9");
  EXPECT_EQ(Corners(*grandchild), "10,8-20,11");
}

// The bounds include 1: 50 - 49 and 3 - 2 land exactly on it and are taken.
TEST_F(ShiftSubmenuTest, LeftAndUpReachColumnAndRowOne) {
  builder::ShiftSubmenu(parent, -49, -2, true);
  EXPECT_EQ(Corners(parent), "1,1-21,8");
  EXPECT_EQ(Corners(*child), "11,6-30,10");
  EXPECT_EQ(Corners(*grandchild), "16,9-26,12");
}

}  // namespace
}  // namespace buildertest
