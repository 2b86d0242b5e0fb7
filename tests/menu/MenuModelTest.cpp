/*
 * Checks how menus are built, sized, searched, changed and freed, without drawing them. The
 * building calls take no menu argument: they work on the menu CreateMenu made last, whose open
 * submenu is Active. A new submenu hangs from the current item of the active one and becomes
 * active itself, AddMenuItem links after the current item, and EndSubmenu steps back to the
 * parent. An out-of-memory error blocks further building until MenuError reads it, so tests that
 * provoke one must read it before they build again.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "menu/MenuCommandKeys.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuModel.h"
#include "menu/MenuTree.h"
#include "ui/memory/Heap.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/VideoMode.h"

namespace {

using menu::ItemKey;
using menutest::MenuTest;

TEST_F(MenuTest, WorkedSizesOfAFramedHorizontalAndVerticalBox) {
  menu::MenuHandle bar = menu::CreateMenu({}, nullptr);
  AddHorizontal(7, 6);
  // An empty framed horizontal box already has its one text row: Right is 7 + 3 and Bottom is 6 +
  // 2.
  menu::Submenu& horizontal = *bar->Root;
  EXPECT_EQ(horizontal.Right, 10);
  EXPECT_EQ(horizontal.Bottom, 8);
  menu::AddMenuItem("Global", 61, 1, 1, {});
  // Left 7 + offset 61 + 6 letters + 1 gives 75. The height stays, since horizontal items share
  // one row.
  EXPECT_EQ(horizontal.Right, 75);
  EXPECT_EQ(horizontal.Bottom, 8);

  // From here on items go into this second menu, though the first one is still held.
  menu::MenuHandle box = menu::CreateMenu({}, nullptr);
  AddVertical(8, 8);
  menu::Submenu& vertical = *box->Root;
  EXPECT_EQ(vertical.Right, 11);
  EXPECT_EQ(vertical.Bottom, 9);
  // In a vertical box the number after the name is a row, so it sets Bottom (8 + 1 + 1 = 10). The
  // width comes from the name: 8 + 9 letters + 3 = 20.
  menu::AddMenuItem("Open file", 1, 1, 1, {});
  EXPECT_EQ(vertical.Bottom, 10);
  EXPECT_EQ(vertical.Right, 20);
  menu::AddMenuItem("Save file", 2, 1, 2, {});
  menu::AddMenuItem("Close it", 3, 1, 3, {});
  EXPECT_EQ(vertical.Bottom, 12);
  EXPECT_EQ(vertical.Right, 20);
  // The window keeps its own copy of the corners, which must follow each growth of the box.
  EXPECT_EQ(vertical.Window.Right, 20);
  EXPECT_EQ(vertical.Window.Bottom, 12);
}

TEST_F(MenuTest, ItemsGoInAfterTheCurrentItem) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(1, 1);
  menu::Submenu& s = *m->Root;
  menu::AddMenuItem("one", 1, 0, 1, {});
  EXPECT_EQ(s.FirstItem.get(), s.LastItem);
  EXPECT_EQ(s.CurrentItem, s.LastItem);
  menu::AddMenuItem("two", 2, 0, 2, {});
  EXPECT_EQ(Keys(s), (std::vector<ItemKey>{1, 2}));
  // Adding an item makes it current, so without this reset "three" would be linked after "two" and
  // the order would be 1, 2, 3.
  menu::ResetCurrentItems(*m);
  menu::AddMenuItem("three", 3, 0, 3, {});
  EXPECT_EQ(Keys(s), (std::vector<ItemKey>{1, 3, 2}));
  EXPECT_EQ(s.CurrentItem->Key, 3);
  EXPECT_EQ(s.LastItem->Key, 2);
  // Linking into the middle has to mend the backward links as well as the forward ones.
  EXPECT_EQ(s.LastItem->Prev->Key, 3);
  EXPECT_EQ(s.FirstItem->Next->Prev, s.FirstItem.get());
}

TEST_F(MenuTest, OnlyTheLastItemInListOrderWidensAHorizontalBox) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddHorizontal(1, 1);
  menu::AddMenuItem("File", 2, 1, 1, {});
  menu::AddMenuItem("Edit", 8, 1, 2, {});
  menu::Submenu& s = *m->Root;
  EXPECT_EQ(s.Right, 1 + 8 + 4 + 3 - 2);
  menu::ResetCurrentItems(*m);  // the next item goes between File and Edit
  // Measured by itself this item would need 1 + 30 + 11 + 1 = 43 columns, but Edit is still last
  // in the list, so Right stays at 14.
  menu::AddMenuItem("Much longer", 30, 1, 3, {});
  EXPECT_EQ(s.Right, 14);
}

TEST_F(MenuTest, VerticalRowsBetweenItemsStayEmpty) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(10, 4);
  menu::AddMenuItem("a", 1, 0, 1, {});
  menu::AddMenuItem("b", 5, 0, 2, {});
  // Top 4 + highest row 5 + 1 for the frame gives 10; rows 2 to 4 take up space although no item
  // uses them.
  EXPECT_EQ(m->Root->Bottom, 4 + 6);
}

TEST_F(MenuTest, BoxesAreClampedToTheScreenLeavingRoomForTheShadow) {
  const std::string longName(90, 'x');
  menu::MenuHandle plain = menu::CreateMenu({}, nullptr);
  AddVertical(60, 20);
  // Unclamped, the box would reach column 60 + 90 + 3 = 153 and row 20 + 8 + 1 = 29, beyond the 80
  // by 25 screen on both sides.
  for (int i = 1; i <= 8; ++i) menu::AddMenuItem(longName, static_cast<std::uint8_t>(i), 0, i, {});
  EXPECT_EQ(plain->Root->Right, 80);
  EXPECT_EQ(plain->Root->Bottom, 25);

  menu::MenuHandle shadowed = menu::CreateMenu({}, nullptr);
  AddVertical(60, 20);
  // The shadow must be switched on before the items are added here, as the limits then drop by two
  // columns and one row, to 78 and 24.
  menu::SetMenuEffects(*shadowed, false, true, false);
  for (int i = 1; i <= 8; ++i) menu::AddMenuItem(longName, static_cast<std::uint8_t>(i), 0, i, {});
  EXPECT_EQ(shadowed->Root->Right, 78);
  EXPECT_EQ(shadowed->Root->Bottom, 24);
  EXPECT_EQ(shadowed->Root->Window.Right, 78);
}

TEST_F(MenuTest, NoFrameBoxStartsEmptyAndPutsItemsInItsFirstCell) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(5, 3, 0, menu::Orientation::Vertical, ui::NoFrameChars, menutest::TestColors,
                   "ignored");
  menu::Submenu& s = *m->Root;
  EXPECT_TRUE(s.NoFrame);
  EXPECT_FALSE(s.Window.Framed);
  // With no frame an empty box ends one cell before it starts: Right is 5 - 1 and Bottom is 3 - 1.
  // The four letters of "Item" then fill columns 5 to 8 of row 3.
  EXPECT_EQ(s.Right, 4);
  EXPECT_EQ(s.Bottom, 2);
  menu::AddMenuItem("Item", 1, 0, 1, {});
  EXPECT_EQ(s.Right, 8);
  EXPECT_EQ(s.Bottom, 3);
}

TEST_F(MenuTest, NewSubmenuTakesTheSettingsOfItsCreation) {
  // Mode 7 is the monochrome text mode, so the expected colours below also go through MapAttribute
  // instead of being compared raw.
  ui::SetVideoMode(7);
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(3, 4, 25, "Title");
  menu::Submenu& s = *m->Root;
  EXPECT_EQ(s.Header.View(), "Title");
  EXPECT_EQ(s.Window.Delay, 15);
  EXPECT_EQ(s.Window.ShadowStyle, 1);
  EXPECT_FALSE(s.Window.Explode || s.Window.Shadow || s.Window.Noise);
  EXPECT_EQ(s.Window.Left, 3);
  EXPECT_EQ(s.Window.Top, 4);
  EXPECT_EQ(s.Window.BodyAttr, ui::MapAttribute(menutest::TestColors.BodyColor));
  EXPECT_EQ(s.Window.FrameAttr, ui::MapAttribute(menutest::TestColors.FrameColor));
  EXPECT_EQ(s.Window.HeaderAttr, ui::MapAttribute(menutest::TestColors.HeaderColor));
  EXPECT_EQ(s.Window.ShadowAttr, ui::MapAttribute(menutest::TestColors.ShadowColor));
  EXPECT_EQ(m->Active, &s);
  EXPECT_EQ(menu::ConstructionMenu(), m.get());
}

// Every module-wide record of the engine comes back with the one reset, a menu still held
// included (it is no longer built into).
TEST_F(MenuTest, ResetMenuEngineBringsBackEveryRecord) {
  // The records are first moved away from their defaults, so that the checks after the reset can't
  // pass on values that never changed.
  menu::MenuHandle held = menu::CreateMenu({}, nullptr);
  ASSERT_TRUE(menu::BindMenuKey(menu::CommandChoose, 1, ui::KeyF(9), 0));
  menu::SetLastMenuCommand(menu::CommandQuit);
  menu::SetMenuError(menu::ErrorRead);
  ui::InstallHeadless(true);
  menu::SetMenuMouse();
  ASSERT_TRUE(menu::MenuMouse());

  menu::ResetMenuEngine();
  EXPECT_EQ(menu::MenuError(), menu::ErrorNone);
  EXPECT_EQ(menu::ConstructionMenu(), nullptr);
  EXPECT_EQ(menu::CurrentMenuKeyBindings(), menu::DefaultMenuKeyBindings());
  EXPECT_FALSE(menu::MenuMouse());
  EXPECT_EQ(menu::LastMenuCommand(), menu::CommandNone);
  // The reset only forgets the menu as the one being built; the handle still owns it.
  EXPECT_NE(held, nullptr);
}

TEST_F(MenuTest, StringsAreCutTo255Characters) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(1, 1, 0, std::string(300, 'h'));
  // The help text is a single character over the limit, which tests the boundary itself.
  menu::AddMenuItem(std::string(300, 'n'), 1, 0, 1, std::string(256, 'p'));
  EXPECT_EQ(m->Root->Header.Size(), 255u);
  EXPECT_EQ(m->Root->FirstItem->Name.Size(), 255u);
  EXPECT_EQ(m->Root->FirstItem->Help.Size(), 255u);
}

// Root: A(1) [child: A1(11), shared(5)], shared(5), B(2) [child: B1(21)]
class TreeTest : public MenuTest {
 protected:
  // AddVertical follows directly on the item it belongs to, because that item is current at that
  // moment. Three EndSubmenu calls match the three submenus, the last one closing the root.
  TreeTest() {
    menu_ = menu::CreateMenu({}, nullptr);
    AddHorizontal(1, 1);
    menu::AddMenuItem("A", 2, 1, 1, {});
    AddVertical(2, 3);
    menu::AddMenuItem("A1", 1, 1, 11, {});
    menu::AddMenuItem("shared in A", 2, 1, 5, {});
    menu::EndSubmenu();
    menu::AddMenuItem("shared", 6, 1, 5, {});
    menu::AddMenuItem("B", 14, 1, 2, {});
    AddVertical(14, 3);
    menu::AddMenuItem("B1", 1, 1, 21, {});
    menu::EndSubmenu();
    menu::EndSubmenu();
    // Building leaves the last added item current in each submenu; the tests expect to start from
    // the first.
    menu::ResetCurrentItems(*menu_);
  }
  menu::MenuHandle menu_;
};

TEST_F(TreeTest, ConstructionProtocolBuildsTheTree) {
  menu::Submenu& root = *menu_->Root;
  EXPECT_EQ(Keys(root), (std::vector<ItemKey>{1, 5, 2}));
  EXPECT_EQ(Keys(*root.FirstItem->Child), (std::vector<ItemKey>{11, 5}));
  EXPECT_EQ(Keys(*root.LastItem->Child), (std::vector<ItemKey>{21}));
  EXPECT_EQ(menu_->Active, nullptr);
  EXPECT_FALSE(menu_->OpenStack);
  EXPECT_EQ(root.CurrentItem, root.FirstItem.get());
  EXPECT_EQ(root.FirstItem->Child->CurrentItem->Key, 11);
}

TEST_F(TreeTest, FindItemByKeySearchesDepthFirst) {
  // Key 5 occurs twice. The child of A is searched before A's next sibling, so the match inside A
  // wins over the one in the root.
  menu::MenuItem* found = menu::FindItemByKey(*menu_, 5);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name.View(), "shared in A");
  EXPECT_EQ(menu::FindItemByKey(*menu_, 21)->Name.View(), "B1");
  EXPECT_EQ(menu::FindItemByKey(*menu_, 99), nullptr);
}

TEST_F(TreeTest, EnableAndDisableByKeyActOnTheFirstMatchOnly) {
  menu::DisableItemByKey(*menu_, 5);
  EXPECT_FALSE(menu_->Root->FirstItem->Child->LastItem->Enabled);
  EXPECT_TRUE(menu_->Root->FirstItem->Next->Enabled);
  menu::DisableItemByKey(*menu_, 99);  // no such key: nothing else changes
  EXPECT_TRUE(menu_->Root->FirstItem->Enabled);
  menu::EnableItemByKey(*menu_, 5);
  EXPECT_TRUE(menu_->Root->FirstItem->Child->LastItem->Enabled);
}

TEST_F(TreeTest, EffectsAndDelayReachEverySubmenu) {
  // The style is 0 only while SetMenuEffects runs and 1 again before the checks, so finding 0
  // shows that the windows stored it during the call.
  ui::SetNewWindowShadowStyle(0);
  menu::SetMenuEffects(*menu_, true, true, true);
  menu::SetExplodeDelay(*menu_, 40);
  ui::SetNewWindowShadowStyle(1);
  for (menu::Submenu* s : {menu_->Root.get(), menu_->Root->FirstItem->Child.get(),
                           menu_->Root->LastItem->Child.get()}) {
    EXPECT_TRUE(s->Window.Explode && s->Window.Shadow && s->Window.Noise);
    EXPECT_EQ(s->Window.ShadowStyle, 0);
    EXPECT_EQ(s->Window.Delay, 40);
  }
}

TEST_F(TreeTest, FreeMenuGivesBackEveryByte) {
  menu::MenuHandle other = menu::CreateMenu({}, nullptr);
  const std::size_t withBoth = ui::HeapInUse();
  // The menu freed here is the one being built, so the engine must drop its pointer to it as well.
  menu::FreeMenu(other);
  EXPECT_EQ(menu::ConstructionMenu(), nullptr);
  const std::size_t withTree = ui::HeapInUse();
  EXPECT_LT(withTree, withBoth);
  menu::FreeMenu(menu_);
  EXPECT_FALSE(menu_);
  EXPECT_LT(ui::HeapInUse(), withTree);
  menu::MenuHandle none;
  menu::FreeMenu(none);  // nothing to free
}

TEST_F(TreeTest, FreeSubmenuDetachesAChildTree) {
  menu::MenuItem& a = *menu_->Root->FirstItem;
  menu::FreeSubmenu(a.Child);
  EXPECT_FALSE(a.Child);
  EXPECT_EQ(menu::FindItemByKey(*menu_, 11), nullptr);
  // With A's child gone, the search for key 5 falls through to the item in the root.
  EXPECT_EQ(menu::FindItemByKey(*menu_, 5)->Name.View(), "shared");
}

TEST_F(MenuTest, EndSubmenuOnAnEmptyStackDoesNothing) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  // No submenu exists yet at this call; the last of the three calls meets a stack already emptied
  // by the one before it.
  menu::EndSubmenu();
  AddVertical(1, 1);
  menu::EndSubmenu();
  menu::EndSubmenu();
  EXPECT_EQ(m->Active, nullptr);
  EXPECT_EQ(menu::MenuError(), 0);
}

TEST_F(MenuTest, SubmenusThatWouldHaveNoOwnerAreNotMade) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(1, 1);
  AddVertical(5, 5);  // the root has no current item to hang it from
  EXPECT_EQ(m->Active, m->Root.get());
  menu::EndSubmenu();
  // The stack is empty again, but Root is taken, so the call must leave the first box (Left 1) in
  // place.
  AddVertical(9, 9);  // a second top level
  EXPECT_EQ(m->Root->Left, 1);
  EXPECT_EQ(m->Active, nullptr);
}

TEST_F(MenuTest, ErrorCodeIsStickyUntilRead) {
  menu::MenuHandle m = menu::CreateMenu({}, nullptr);
  AddVertical(1, 1);
  menu::AddMenuItem("one", 1, 0, 1, {});
  // The argument counts allocations up to the one that fails: 1 makes the very next one fail, here
  // that of "two". The building calls after it are refused because the error is still waiting.
  ui::FailAllocationAfter(1);
  menu::AddMenuItem("two", 2, 0, 2, {});
  menu::AddMenuItem("three", 3, 0, 3, {});
  AddVertical(4, 4);
  menu::EndSubmenu();
  EXPECT_EQ(menu::CreateMenu({}, nullptr), nullptr);
  EXPECT_EQ(Keys(*m->Root), (std::vector<ItemKey>{1}));
  // EndSubmenu was refused too, otherwise Active would be null here.
  EXPECT_EQ(m->Active, m->Root.get());
  // The lookups and key sets work all the same.
  EXPECT_NE(menu::FindItemByKey(*m, 1), nullptr);
  menu::DisableItemByKey(*m, 1);
  EXPECT_FALSE(m->Root->FirstItem->Enabled);
  menu::KeySet keys;
  keys.Add(9);
  menu::SetMenuReturnKeys(*m, keys);
  EXPECT_TRUE(m->ReturnKeys.Has(9));

  // Reading returns the code and clears it, so the second read finds none and "four" can be added.
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
  EXPECT_EQ(menu::MenuError(), menu::ErrorNone);
  menu::AddMenuItem("four", 2, 0, 4, {});
  EXPECT_EQ(Keys(*m->Root), (std::vector<ItemKey>{1, 4}));
}

// The allocation of AddMenuItem (the record with its texts) and each of AddSubmenu (record,
// title, stack node) in turn fails: the tree and the heap stay exactly as they were.
TEST_F(MenuTest, OutOfMemoryInTheMiddleOfConstructionAddsNothing) {
  // The counter picks which of AddSubmenu's three allocations fails; AddMenuItem has just one, so
  // its part is the same in each round.
  for (std::size_t failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    menu::MenuHandle m = menu::CreateMenu({}, nullptr);
    AddVertical(8, 8);
    menu::AddMenuItem("first", 1, 0, 1, "help one");
    menu::Submenu& root = *m->Root;
    // Taken after the first item is in place, so any byte kept by a failed call shows up as a
    // difference.
    const std::size_t heap = ui::HeapInUse();
    const std::uint8_t right = root.Right;
    const std::uint8_t bottom = root.Bottom;

    ui::FailAllocationAfter(1);
    menu::AddMenuItem("a longer second", 2, 0, 2, "help two");
    EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
    EXPECT_EQ(Keys(root), (std::vector<ItemKey>{1}));
    // The failed item must be neither linked nor measured: its longer name would have widened the
    // box.
    EXPECT_EQ(root.CurrentItem, root.FirstItem.get());
    EXPECT_EQ(root.Right, right);
    EXPECT_EQ(root.Bottom, bottom);
    EXPECT_EQ(ui::HeapInUse(), heap);

    ui::FailAllocationAfter(failing);
    AddVertical(20, 10, 0, "child title");
    EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
    EXPECT_FALSE(root.FirstItem->Child);
    EXPECT_EQ(m->Active, &root);
    EXPECT_EQ(ui::HeapInUse(), heap);

    // Zero switches the failure off. The same call now succeeds, which shows that the failed
    // attempt left the item free to take a child.
    ui::FailAllocationAfter(0);
    AddVertical(20, 10, 0, "child title");
    EXPECT_EQ(menu::MenuError(), menu::ErrorNone);
    EXPECT_TRUE(root.FirstItem->Child);
  }
}

TEST_F(MenuTest, CreateMenuWithoutMemoryGivesNoMenu) {
  ui::FailAllocationAfter(1);
  EXPECT_EQ(menu::CreateMenu({}, nullptr), nullptr);
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
  // A menu that could not be made must not be left registered as the one being built.
  EXPECT_EQ(menu::ConstructionMenu(), nullptr);
}

}  // namespace
