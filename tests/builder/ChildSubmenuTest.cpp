// Where new submenus open and what Add submenu does around it: the corner rules under a box,
// under a bar and without frames, the screen-edge limits, and the cases that add nothing.
#include <gtest/gtest.h>

#include "SubmenuFixture.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/submenus/ChildSubmenu.h"
#include "builder/submenus/SubmenuCommands.h"
#include "menu/MenuConstruction.h"

namespace buildertest {
namespace {

struct CornerCase {
  const char* Name;
  menu::Orientation Orientation;
  int Left, Top, Right, Bottom;  // the parent's box
  int Position;                  // of its current item
  int FrameStyle;                // of the defaults
  menu::CellPosition Expected;
};

class NewSubmenuCornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(NewSubmenuCornerTest, OpensWhereTheRulesPutIt) {
  const CornerCase& c = GetParam();
  ui::InstallHeadless();
  menu::Submenu parent;
  parent.Orientation = c.Orientation;
  menu::SetSubmenuCorners(parent, c.Left, c.Top, c.Right, c.Bottom);
  menu::MenuItem item;
  item.Position = static_cast<std::uint8_t>(c.Position);
  parent.CurrentItem = &item;
  builder::MenuDefaults defaults = builder::InitialDefaults;
  defaults.Frame = builder::FrameStyle(c.FrameStyle);
  EXPECT_EQ(builder::NewSubmenuCorner(&parent, defaults), c.Expected);
}

using menu::Orientation;
INSTANTIATE_TEST_SUITE_P(
    Rules, NewSubmenuCornerTest,
    ::testing::Values(
        // From the middle of a box, on the row below the item.
        CornerCase{"BoxSecondItem", Orientation::Vertical, 10, 3, 25, 7, 2, 1, {17, 6}},
        // Under a bar item, its top line on the bar's bottom line.
        CornerCase{"BarItem", Orientation::Horizontal, 7, 6, 75, 8, 21, 1, {28, 8}},
        // Frameless submenus cover their parent from its corner.
        CornerCase{"NoFrameBox", Orientation::Vertical, 10, 3, 25, 7, 2, 3, {10, 3}},
        CornerCase{"NoFrameBar", Orientation::Horizontal, 7, 6, 75, 8, 21, 3, {7, 6}},
        // The other framed styles place like style 1.
        CornerCase{"SingleFrame", Orientation::Vertical, 10, 3, 25, 7, 2, 2, {17, 6}},
        // At or right of ScreenWidth - 5, at or below ScreenHeight - 6: held there.
        CornerCase{"RightEdge", Orientation::Horizontal, 40, 2, 79, 4, 36, 1, {75, 4}},
        CornerCase{"JustInside", Orientation::Horizontal, 40, 2, 79, 4, 34, 1, {74, 4}},
        CornerCase{"BottomEdge", Orientation::Vertical, 1, 10, 30, 22, 9, 1, {15, 19}},
        CornerCase{"Corner", Orientation::Vertical, 70, 15, 80, 24, 8, 1, {75, 19}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NewSubmenuCorner, ARootOpensOnColumnOneAndTheFirstTopRowWithinTheSameLimits) {
  ui::InstallHeadless();
  builder::MenuDefaults defaults = builder::InitialDefaults;
  EXPECT_EQ(builder::NewSubmenuCorner(nullptr, defaults), (menu::CellPosition{1, 2}));
  defaults.FirstTopRow = 23;
  EXPECT_EQ(builder::NewSubmenuCorner(nullptr, defaults), (menu::CellPosition{1, 19}));
}

using AddSubmenuTest = SubmenuCommandTest;

TEST_F(AddSubmenuTest, AChildOfABoxItemOpensCurrentBelowItWithTheDefaults) {
  AddItem("One");
  AddItem("Two");  // the root is now (1, 2) to (7, 5), Two current
  menu::MenuItem* two = Current().CurrentItem;
  builder::MarkWritten();
  EXPECT_FALSE(Turn({ui::CtrlKey('S')}));

  menu::Submenu& child = Current();
  ASSERT_EQ(two->Child.get(), &child) << "the new submenu hangs from the item and is current";
  EXPECT_EQ(child.Left, 4);
  EXPECT_EQ(child.Top, 5);
  EXPECT_EQ(child.Right, 7);
  EXPECT_EQ(child.Bottom, 6);
  EXPECT_EQ(child.Window.Right, 7);
  EXPECT_EQ(child.HelpRow, 1);
  EXPECT_EQ(child.Colors, builder::InitialDefaults.Colors);
  EXPECT_EQ(child.Frame, builder::FrameStyle(1));
  EXPECT_TRUE(child.Header.Empty());
  EXPECT_FALSE(child.Window.Explode);
  EXPECT_FALSE(child.Window.Shadow);
  EXPECT_EQ(child.Window.Delay, 10);
  EXPECT_EQ(child.FirstItem, nullptr);
  EXPECT_FALSE(builder::Builder().Written);
  // Drawn over its parent, in the default frame colour.
  EXPECT_EQ(CharAt(4, 5), 0xC9);
  EXPECT_EQ(AttrAt(4, 5), 0x0E);
  EXPECT_EQ(CharAt(7, 5), 0xBB) << "its lower line is under the command bar";
}

TEST_F(AddSubmenuTest, AChildOfABarItemHangsFromTheBarsBottomLine) {
  builder::Builder().Defaults.Orientation = menu::Orientation::Horizontal;
  builder::DispatchCommand(C::New);
  AddItem("File");
  AddItem("Edit");  // at position 7 of the bar (1, 2) to (12, 4)
  builder::Builder().Defaults.Orientation = menu::Orientation::Vertical;
  Turn({ui::CtrlKey('S')});
  EXPECT_EQ(Current().Left, 8);
  EXPECT_EQ(Current().Top, 4);
  EXPECT_EQ(Current().Orientation, menu::Orientation::Vertical);
}

TEST_F(AddSubmenuTest, WithoutFramesTheChildCoversItsParentFromItsCorner) {
  AddItem("One");
  builder::Builder().Defaults.Frame = builder::FrameStyle(3);
  Turn({ui::CtrlKey('S')});
  EXPECT_EQ(Current().Left, 1);
  EXPECT_EQ(Current().Top, 2);
  EXPECT_TRUE(Current().NoFrame);
  // The engine gives a frameless box no cells at all: it is raised to one.
  EXPECT_EQ(Current().Right, 1);
  EXPECT_EQ(Current().Bottom, 2);
}

TEST_F(AddSubmenuTest, TheChildTakesTheDefaultEffects) {
  AddItem("One");
  builder::MenuDefaults& defaults = builder::Builder().Defaults;
  defaults.Explode = true;
  defaults.Shadow = true;
  defaults.ShadowStyle = 0;
  defaults.Delay = 0;  // no explode stages to script around
  defaults.HelpRow = 0;
  Turn({ui::CtrlKey('S')});
  EXPECT_TRUE(Current().Window.Explode);
  EXPECT_TRUE(Current().Window.Shadow);
  EXPECT_EQ(Current().Window.ShadowStyle, 0);
  EXPECT_FALSE(Current().Window.Noise);
  EXPECT_EQ(Current().HelpRow, 0);
}

TEST_F(AddSubmenuTest, AnItemWithAChildGetsNoSecondButTheMenuCountsAsChanged) {
  AddItem("One");
  Turn({ui::CtrlKey('S')});
  menu::Submenu* child = &Current();
  BackToParent();
  ASSERT_EQ(Current().CurrentItem->Child.get(), child);
  builder::MarkWritten();
  EXPECT_EQ(MessageOf(C::AddSubmenu), Message("Submenu already attached."));

  console_.QueueKey(ui::KeyEsc);
  builder::DispatchCommand(C::AddSubmenu);
  EXPECT_EQ(Current().CurrentItem->Child.get(), child);
  EXPECT_EQ(builder::Builder().CurrentMenu->Active, &Current()) << "the parent stays current";
  EXPECT_FALSE(builder::Builder().Written);
}

TEST_F(AddSubmenuTest, ASubmenuWithoutItemsHasNoItemToHangAChildFrom) {
  EXPECT_EQ(MessageOf(C::AddSubmenu), Message("No items on current submenu."));
  console_.QueueKey(ui::KeyEsc);
  builder::DispatchCommand(C::AddSubmenu);
  EXPECT_EQ(&Current(), builder::Builder().CurrentMenu->Root.get());
  EXPECT_EQ(Current().FirstItem, nullptr);
  EXPECT_TRUE(builder::Builder().Written) << "nothing changed";
}

TEST_F(AddSubmenuTest, WithoutACurrentMenuItAsksForOne) {
  builder::Builder().CurrentMenu.reset();
  builder::Builder().CurrentPath.Clear();
  EXPECT_EQ(MessageOf(C::AddSubmenu), Message("Create new menu first."));
}

TEST_F(AddSubmenuTest, WhenMemoryRunsOutNothingIsAttached) {
  AddItem("One");
  ui::FailAllocationAfter(1);
  EXPECT_EQ(MessageOf(C::AddSubmenu), Message("Unable to add submenu."));
  ui::FailAllocationAfter(0);
  menu::Submenu& root = *builder::Builder().CurrentMenu->Root;
  EXPECT_EQ(root.FirstItem->Child, nullptr);
  EXPECT_EQ(menu::MenuError(), menu::ErrorNone) << "the error was taken";
}

TEST_F(AddSubmenuTest, TheChildIsBuiltIntoTheCurrentMenuWhicheverMenuWasMadeLast) {
  AddItem("One");
  // Reading or packing a library makes menus of its own and frees them again.
  menu::MenuHandle other = menu::CreateMenu(builder::EditReturnKeys, nullptr);
  other.reset();
  Turn({ui::CtrlKey('S')});
  EXPECT_NE(builder::Builder().CurrentMenu->Root->FirstItem->Child, nullptr);
}

TEST_F(AddSubmenuTest, ANewMenusRootIsAddedTheSameWay) {
  builder::MenuDefaults& defaults = builder::Builder().Defaults;
  defaults.FirstTopRow = 22;
  defaults.Orientation = menu::Orientation::Horizontal;
  builder::DispatchCommand(C::New);
  EXPECT_EQ(Current().Left, 1);
  EXPECT_EQ(Current().Top, 19);
  EXPECT_EQ(Current().Orientation, menu::Orientation::Horizontal);
}

}  // namespace
}  // namespace buildertest
