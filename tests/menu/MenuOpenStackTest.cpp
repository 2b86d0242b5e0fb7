#include <gtest/gtest.h>

#include <vector>

#include "MenuFixture.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Screen.h"

namespace {

using menutest::MenuTest;

class OpenStackTest : public MenuTest {
 protected:
  OpenStackTest() {
    screentest::PaintBackground();
    original_ = ui::ScreenCells();
    bar_ = BuildBar();
    menu::SetMenuEffects(*bar_, false, true, false);
  }
  menu::Submenu& Root() { return *bar_->Root; }
  menu::Submenu& File() { return ChildOf(Root(), 1); }
  menu::Submenu& Open() { return ChildOf(File(), 11); }
  menu::Submenu& Edit() { return ChildOf(Root(), 2); }

  // Root, File and its Open pull-down on screen, Other current in the last.
  void OpenThree() {
    ASSERT_TRUE(menu::PushOpenSubmenu(*bar_, Root()));
    bar_->Visible = true;
    menu::DrawSubmenu(Root(), nullptr);
    ASSERT_TRUE(menu::OpenChild(*bar_));
    ASSERT_TRUE(menu::OpenChild(*bar_));
    menu::SetCurrentItem(Open(), Open().CurrentItem, Open().LastItem, nullptr);
  }

  std::vector<ui::Cell> original_;
  menu::MenuHandle bar_;
};

TEST_F(OpenStackTest, OpenChildPushesAndDrawsOnlyWhenThereIsAChild) {
  OpenThree();
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File(), &Open()}));
  EXPECT_EQ(bar_->Active, &Open());
  EXPECT_EQ(ui::RowText(25, 1, 12), "Another file");
  EXPECT_FALSE(menu::OpenChild(*bar_));  // Other opens nothing
  EXPECT_EQ(bar_->Active, &Open());
}

TEST_F(OpenStackTest, EraseMenuTreeTakesEverythingOffAndMayResetTheCurrentItems) {
  OpenThree();
  menu::EraseMenuTree(*bar_, false);
  EXPECT_EQ(ui::ScreenCells(), original_);
  EXPECT_FALSE(bar_->Visible);
  EXPECT_FALSE(bar_->OpenStack);
  EXPECT_EQ(Open().CurrentItem, Open().LastItem);

  OpenThree();
  menu::EraseMenuTree(*bar_, true);
  EXPECT_EQ(ui::ScreenCells(), original_);
  EXPECT_EQ(Open().CurrentItem, Open().FirstItem.get());
}

TEST_F(OpenStackTest, EraseOntoStackAndDrawBackRestoresTheSameOpenPath) {
  OpenThree();
  const std::vector<ui::Cell> shown = ui::ScreenCells();
  const std::size_t heap = ui::HeapInUse();
  menu::Path path = menu::EraseMenuOntoStack(*bar_);
  EXPECT_EQ(ui::ScreenCells(), original_);
  EXPECT_FALSE(bar_->Visible);
  ASSERT_FALSE(path.Empty());
  EXPECT_EQ(path.First->Entry, &Root());
  EXPECT_EQ(path.First->Next->Next->Entry, &Open());

  ui::FailAllocationAfter(1);  // moving the nodes back needs no memory of its own
  menu::DrawMenuFromStack(*bar_, path);
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);  // but the save areas do
  menu::EraseMenuTree(*bar_, false);
  EXPECT_EQ(ui::ScreenCells(), original_);

  OpenThree();
  path = menu::EraseMenuOntoStack(*bar_);
  menu::DrawMenuFromStack(*bar_, path);
  EXPECT_TRUE(path.Empty());
  EXPECT_TRUE(bar_->Visible);
  EXPECT_EQ(bar_->Active, &Open());
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File(), &Open()}));
  EXPECT_EQ(ui::ScreenCells(), shown);
  EXPECT_EQ(ui::HeapInUse(), heap);
}

TEST_F(OpenStackTest, EraseOntoStackOfAMenuNotOnScreenGivesNothingBack) {
  // The stack of a menu being built is its construction path, not something drawn.
  menu::MenuHandle fresh = menu::CreateMenu({}, nullptr);
  AddVertical(5, 5);
  menu::AddMenuItem("Only", 1, 1, 1, {});
  menu::Path path = menu::EraseMenuOntoStack(*fresh);
  EXPECT_TRUE(path.Empty());
  EXPECT_FALSE(fresh->OpenStack);
  menu::DrawMenuFromStack(*fresh, path);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

// The save areas of the second submenu cannot be had: the root stays drawn and on the
// stack, the failed one is on the stack half drawn, the Path keeps the rest.
TEST_F(OpenStackTest, OutOfMemoryInTheMiddleOfDrawMenuFromStack) {
  for (std::size_t failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    OpenThree();
    menu::Path path = menu::EraseMenuOntoStack(*bar_);
    // Root takes help row, box and shadow saves; then File's fail one by one.
    ui::FailAllocationAfter(3 + failing);
    menu::DrawMenuFromStack(*bar_, path);
    menu::DrawMenuFromStack(*bar_, path);  // nothing while the error waits
    EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
    EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File()}));
    EXPECT_TRUE(bar_->Visible);
    ASSERT_FALSE(path.Empty());
    EXPECT_EQ(path.First->Entry, &Open());
    EXPECT_FALSE(path.First->Next);
    EXPECT_NE(ui::ScreenCells(), original_);
    menu::EraseMenuTree(*bar_, false);
    EXPECT_EQ(ui::ScreenCells(), original_);
  }
}

TEST_F(OpenStackTest, MakeItemCurrentInTheActiveSubmenuOnlyMovesTheHighlight) {
  OpenThree();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  menu::MakeItemCurrent(*bar_, 111);
  EXPECT_EQ(Open().CurrentItem->Key, 111);
  EXPECT_EQ(OpenPath(*bar_).size(), 3u);
  EXPECT_EQ(ChangedRows(before), (std::vector<int>{5, 6, 25}));
}

TEST_F(OpenStackTest, MakeItemCurrentElsewhereClosesAndOpensThePathToIt) {
  OpenThree();
  menu::MakeItemCurrent(*bar_, 23);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &Edit()}));
  EXPECT_EQ(Root().CurrentItem->Key, 2);
  EXPECT_EQ(Edit().CurrentItem->Key, 23);
  EXPECT_EQ(Open().CurrentItem->Key, 112);  // closed submenus keep their current items
  EXPECT_TRUE(bar_->Visible);
  EXPECT_EQ(ui::RowText(25, 1, 6), "Paste ");

  menu::EraseMenuTree(*bar_, false);
  EXPECT_EQ(ui::ScreenCells(), original_);
  menu::MakeItemCurrent(*bar_, 111);  // from a menu not on screen
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File(), &Open()}));
  EXPECT_EQ(Open().CurrentItem->Key, 111);
}

// Built without closing the root level, the menu's stack still holds the construction path:
// the path to the item opens once, and erasing and drawing it back give every cell back.
TEST_F(OpenStackTest, MakeItemCurrentOnAMenuJustBuiltOpensEachSubmenuOnce) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddHorizontal(1, 1, 25);
  menu::AddMenuItem("File", 2, 1, 1, "File commands");
  AddVertical(2, 3, 25);
  menu::AddMenuItem("Open", 1, 1, 11, "Open a file");
  menu::EndSubmenu();
  menu::AddMenuItem("Edit", 8, 1, 2, "Edit commands");
  menu::ResetCurrentItems(*m);
  ASSERT_TRUE(m->OpenStack);

  menu::MakeItemCurrent(*m, 11);
  menu::Submenu& root = *m->Root;
  EXPECT_EQ(OpenPath(*m), (std::vector<menu::Submenu*>{&root, &ChildOf(root, 1)}));
  const std::vector<ui::Cell> shown = ui::ScreenCells();
  menu::Path path = menu::EraseMenuOntoStack(*m);
  EXPECT_EQ(ui::ScreenCells(), original_);
  menu::DrawMenuFromStack(*m, path);
  EXPECT_EQ(ui::ScreenCells(), shown);
  menu::EraseMenuTree(*m, false);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

TEST_F(OpenStackTest, MakeItemCurrentIgnoresMissingAndDisabledTargets) {
  menu::MakeItemCurrent(*bar_, 999);
  menu::DisableItemByKey(*bar_, 22);
  menu::MakeItemCurrent(*bar_, 22);
  EXPECT_FALSE(bar_->Visible);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

TEST_F(OpenStackTest, DisabledItemOnTheWayShortensThePath) {
  // Open (11) leads to Recent but is disabled: the path ends in File, on the enabled item
  // before Open, wrapping to Exit.
  menu::DisableItemByKey(*bar_, 11);
  menu::MakeItemCurrent(*bar_, 111);
  EXPECT_EQ(OpenPath(*bar_), (std::vector<menu::Submenu*>{&Root(), &File()}));
  EXPECT_EQ(File().CurrentItem->Key, 13);
  menu::EraseMenuTree(*bar_, false);

  // Disabled in Root: nothing opens, Root keeps the enabled item found.
  menu::EnableItemByKey(*bar_, 11);
  menu::DisableItemByKey(*bar_, 2);
  menu::MakeItemCurrent(*bar_, 21);
  EXPECT_FALSE(bar_->Visible);
  EXPECT_FALSE(bar_->OpenStack);
  EXPECT_EQ(Root().CurrentItem->Key, 1);
  EXPECT_EQ(ui::ScreenCells(), original_);
}

TEST_F(OpenStackTest, PathEndsBeforeASubmenuWithNoOtherEnabledItem) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddHorizontal(1, 1);
  menu::AddMenuItem("Go", 2, 1, 1, {});
  AddVertical(2, 3);
  menu::AddMenuItem("Lonely", 1, 1, 10, {});
  AddVertical(12, 4);
  menu::AddMenuItem("Target", 1, 1, 100, {});
  menu::EndSubmenu();
  menu::EndSubmenu();
  menu::EndSubmenu();
  menu::DisableItemByKey(*m, 10);
  menu::MakeItemCurrent(*m, 100);
  EXPECT_EQ(OpenPath(*m), (std::vector<menu::Submenu*>{m->Root.get()}));
  EXPECT_TRUE(m->Visible);
  menu::EraseMenuTree(*m, false);
}

// Each stack node and save area MakeItemCurrent takes fails in turn: what is open stays
// consistent with the screen and erases cleanly.
TEST_F(OpenStackTest, OutOfMemoryWhileMakeItemCurrentOpensThePath) {
  for (std::size_t failing = 1; failing <= 12; ++failing) {
    SCOPED_TRACE(failing);
    ui::FailAllocationAfter(failing);
    menu::MakeItemCurrent(*bar_, 112);
    EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
    EXPECT_EQ(bar_->Visible, static_cast<bool>(bar_->OpenStack));
    EXPECT_LE(OpenPath(*bar_).size(), 3u);
    menu::EraseMenuTree(*bar_, false);
    EXPECT_EQ(ui::ScreenCells(), original_);
  }
  ui::FailAllocationAfter(0);
  menu::MakeItemCurrent(*bar_, 112);
  EXPECT_EQ(menu::MenuError(), menu::ErrorNone);
  EXPECT_EQ(OpenPath(*bar_).size(), 3u);
}

TEST_F(OpenStackTest, FreeMenuTakesAVisibleMenuOffTheScreen) {
  OpenThree();
  menu::FreeMenu(bar_);
  EXPECT_EQ(ui::ScreenCells(), original_);
  EXPECT_FALSE(bar_);
}

}  // namespace
