// The values a new item is given: its place after the current item, its pick position and
// its key.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "builder/items/ItemPlacement.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "ui/UiState.h"

namespace buildertest {
namespace {

// Positions count from 1. In "\x01\x1f x" two control characters and a blank are passed over,
// giving 4. A name of blanks alone falls back to 1, and 0xb0 has to compare as an unsigned byte to
// count as above a blank.
TEST(ItemPlacementTest, FirstPickPositionIsTheFirstCharacterAboveABlank) {
  EXPECT_EQ(builder::FirstPickPosition("Alpha"), 1);
  EXPECT_EQ(builder::FirstPickPosition("  Lead"), 3);
  EXPECT_EQ(builder::FirstPickPosition("\x01\x1f x"), 4);
  EXPECT_EQ(builder::FirstPickPosition("   "), 1);
  EXPECT_EQ(builder::FirstPickPosition(""), 0) << "no character to pick";
  EXPECT_EQ(builder::FirstPickPosition("\xb0"), 1);
}

class LowestFreeKeyTest : public ::testing::Test {
 protected:
  // The submenu is left open on purpose: AddKeys puts its items into whichever submenu is open at
  // the time.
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
  // 65537 is 0x10001, whose low sixteen bits are 1, so key 1 counts as used. 70000 becomes 4464,
  // outside 1 to 1000 like the others, which leaves 2 as the lowest free key.
  AddKeys({65537, 0, -5, 1001, 70000});
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 2);
}

TEST_F(LowestFreeKeyTest, LooksIntoChildSubmenus) {
  AddKeys({1});
  // Opens under the item with key 1, so 2 and 3 are found only by descending.
  menu::AddSubmenu(5, 5, 0, menu::Orientation::Vertical, ui::DoubleFrameChars, {}, "");
  AddKeys({2, 3});
  menu::EndSubmenu();
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 4);
}

TEST_F(LowestFreeKeyTest, AllThousandUsedGivesZero) {
  for (int key = 1000; key >= 1; --key) menu::AddMenuItem("x", 1, 1, key, "");
  // Without this check, a failed add would show up only as a puzzling free key.
  ASSERT_EQ(menu::MenuError(), 0);
  EXPECT_EQ(builder::LowestFreeKey(*menu_), 0);
}

}  // namespace
}  // namespace buildertest
