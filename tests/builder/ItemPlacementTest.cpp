// The layout rules on submenu records: the extent items need, renumbering, the pick position
// and key of a new item, and where an item's first cell is.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "builder/items/ItemPlacement.h"
#include "menu/MenuModel.h"
#include "ui/console/HeadlessConsole.h"

namespace buildertest {
namespace {

// A submenu record (not drawn) at (left, top) with items of the given names and positions.
struct SubmenuRecord {
  menu::Submenu Submenu;

  SubmenuRecord(menu::Orientation orientation, bool framed, int left, int top) {
    Submenu.Orientation = orientation;
    Submenu.NoFrame = !framed;
    Submenu.Left = static_cast<std::uint8_t>(left);
    Submenu.Top = static_cast<std::uint8_t>(top);
    Submenu.Right = Submenu.Left;
    Submenu.Bottom = Submenu.Top;
  }

  menu::MenuItem& Add(std::string_view name, int position, menu::ItemKey key = 0) {
    ui::HeapPtr<menu::MenuItem> item = ui::HeapNew<menu::MenuItem>();
    item->Name.Assign(name);
    item->Position = static_cast<std::uint8_t>(position);
    item->Key = key;
    menu::MenuItem* raw = item.get();
    if (Submenu.LastItem == nullptr) {
      Submenu.FirstItem = std::move(item);
    } else {
      raw->Prev = Submenu.LastItem;
      Submenu.LastItem->Next = std::move(item);
    }
    Submenu.LastItem = raw;
    return *raw;
  }

  std::string Positions() const {
    std::string text;
    for (const menu::MenuItem* x = Submenu.FirstItem.get(); x; x = x->Next.get()) {
      text += std::to_string(x->Position) + " ";
    }
    return text;
  }
};

TEST(ItemPlacementTest, FramedVerticalBoxHoldsTheLongestNameWithABlankEachSide) {
  ui::InstallHeadless();
  SubmenuRecord record(menu::Orientation::Vertical, true, 8, 8);
  record.Add("Nine char", 1);
  record.Add("Short", 2);
  record.Add("Eight ch", 5);
  EXPECT_EQ(builder::NeededExtent(record.Submenu), (builder::Extent{20, 14}));
  builder::RelayoutSubmenu(record.Submenu, false);
  EXPECT_EQ(record.Submenu.Right, 20);
  EXPECT_EQ(record.Submenu.Bottom, 14);
  EXPECT_EQ(record.Submenu.Window.Right, 20);
  EXPECT_EQ(record.Submenu.Window.Bottom, 14);
  // Renumbering closes the gap; the box never shrinks.
  builder::RelayoutSubmenu(record.Submenu, true);
  EXPECT_EQ(record.Positions(), "1 2 3 ");
  EXPECT_EQ(record.Submenu.Bottom, 14);
  EXPECT_EQ(builder::NeededExtent(record.Submenu), (builder::Extent{20, 12}));
}

TEST(ItemPlacementTest, HorizontalItemsStartOnTheSecondColumnTwoBlanksApart) {
  ui::InstallHeadless();
  SubmenuRecord record(menu::Orientation::Horizontal, true, 7, 6);
  record.Add(" Global ", 9);
  record.Add(" Item ", 30);
  builder::RelayoutSubmenu(record.Submenu, true);
  EXPECT_EQ(record.Positions(), "2 12 ");
  // Right: the last item's last column, a blank and the frame.
  EXPECT_EQ(record.Submenu.Right, 7 + 3 + 12 - 2 + 6);
  EXPECT_EQ(record.Submenu.Bottom, 8);
}

TEST(ItemPlacementTest, UnframedBoxesNeedNoBorder) {
  ui::InstallHeadless();
  SubmenuRecord vertical(menu::Orientation::Vertical, false, 10, 5);
  vertical.Add("abc", 1);
  vertical.Add("de", 2);
  EXPECT_EQ(builder::NeededExtent(vertical.Submenu), (builder::Extent{12, 6}));
  SubmenuRecord horizontal(menu::Orientation::Horizontal, false, 10, 5);
  horizontal.Add("abc", 3);
  builder::RelayoutSubmenu(horizontal.Submenu, true);
  EXPECT_EQ(horizontal.Positions(), "1 ");
  EXPECT_EQ(builder::NeededExtent(horizontal.Submenu), (builder::Extent{12, 5}));
}

TEST(ItemPlacementTest, ExtentNeverWrapsRoundForLongNamesFarRight) {
  ui::InstallHeadless();
  SubmenuRecord record(menu::Orientation::Horizontal, true, 70, 2);
  record.Add(std::string(125, 'x'), 200);
  EXPECT_EQ(builder::NeededExtent(record.Submenu).Right, 255);
}

TEST(ItemPlacementTest, FirstPickPositionIsTheFirstCharacterAboveABlank) {
  EXPECT_EQ(builder::FirstPickPosition("Alpha"), 1);
  EXPECT_EQ(builder::FirstPickPosition("  Lead"), 3);
  EXPECT_EQ(builder::FirstPickPosition("\x01\x1f x"), 4);
  EXPECT_EQ(builder::FirstPickPosition("   "), 1);
  EXPECT_EQ(builder::FirstPickPosition(""), 1);
  EXPECT_EQ(builder::FirstPickPosition("\xb0"), 1);
}

TEST(ItemPlacementTest, FirstCellOfAnItem) {
  ui::InstallHeadless();
  SubmenuRecord vertical(menu::Orientation::Vertical, true, 8, 8);
  menu::MenuItem& third = vertical.Add("x", 3);
  EXPECT_EQ(builder::ItemFirstCell(vertical.Submenu, third), (builder::CellPosition{9, 11}));
  SubmenuRecord horizontal(menu::Orientation::Horizontal, true, 7, 6);
  menu::MenuItem& item = horizontal.Add("x", 41);
  EXPECT_EQ(builder::ItemFirstCell(horizontal.Submenu, item), (builder::CellPosition{48, 7}));
}

class LowestFreeKeyTest : public ::testing::Test {
 protected:
  LowestFreeKeyTest() {
    ui::InstallHeadless();
    menu::ResetMenuEngine();
    menu_ = menu::CreateMenu({}, nullptr);
    menu::AddSubmenu(1, 2, 0, menu::Orientation::Vertical, ui::DoubleFrameChars, {}, "");
  }
  void AddKeys(std::initializer_list<menu::ItemKey> keys) {
    for (menu::ItemKey key : keys) menu::AddMenuItem("x", 1, 1, key, "");
  }
  menu::MenuHandle menu_;
};

TEST_F(LowestFreeKeyTest, GivesTheSmallestUnusedKey) {
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 1);
  AddKeys({1, 2, 4});
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 3);
}

TEST_F(LowestFreeKeyTest, ReadsTheLowSixteenBitsAndIgnoresKeysOutOfRange) {
  AddKeys({65537, 0, -5, 1001, 70000});
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 2);
}

TEST_F(LowestFreeKeyTest, LooksIntoChildSubmenus) {
  AddKeys({1});
  menu::AddSubmenu(5, 5, 0, menu::Orientation::Vertical, ui::DoubleFrameChars, {}, "");
  AddKeys({2, 3});
  menu::EndSubmenu();
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 4);
}

TEST_F(LowestFreeKeyTest, AllThousandUsedGivesZero) {
  for (int key = 1000; key >= 1; --key) menu::AddMenuItem("x", 1, 1, key, "");
  ASSERT_EQ(menu::MenuError(), 0);
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 0);
}

}  // namespace
}  // namespace buildertest
