// The cursor-key loops of the Item pull-down: how far a key moves an item and where the
// loops stop, and Move, Order and Select char run with keys.
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "builder/app/Dispatch.h"
#include "builder/items/ItemSteps.h"
#include "builder/shell/CommandStates.h"
#include "menu/MenuDisplay.h"
#include "menu/SubmenuGeometry.h"
#include "tests/menu/MenuRecords.h"

namespace buildertest {
namespace {

using builder::Step;

// Right and Bottom start equal to Left and Top. The step tests set only the corner, the
// orientation and the shadow, and the limits they expect follow from these and the item.
menu::Submenu Box(menu::Orientation orientation, int left, int top, bool shadow = false) {
  menu::Submenu submenu = menutest::BoxRecord(left, top, left, top, shadow);
  submenu.Orientation = orientation;
  return submenu;
}

// Position is a single byte, so only values from 0 to 255 pass through the cast unchanged.
void Place(menu::MenuItem& item, int position, std::string_view name) {
  item.Position = static_cast<std::uint8_t>(position);
  item.Name.Assign(name);
}

// Across, the frame stands at left + frame + position + name length: 1 + 1 + 73 + 5 = 80, the last
// column, so 72 may still step right and 73 may not. Down, the bottom frame stands at top +
// position + 1: 2 + 22 + 1 = 25. A shadow needs one row more, which lowers the last position to
// 21.
TEST(ItemMoveStepTest, KeepsItemsInsideTheScreenAndFromPositionZero) {
  ui::InstallHeadless();
  struct Case {
    const char* What;
    menu::Orientation Orientation;
    bool Shadow;
    int Position;
    Step Key;
    int Expected;
  };
  const menu::Orientation H = menu::Orientation::Horizontal;
  const menu::Orientation V = menu::Orientation::Vertical;
  const Case cases[] = {
      // Horizontal at column 1, a five-character name: its frame reaches column 80 at 73.
      {"right up to the edge", H, false, 72, {1, 0}, 1},
      {"not past the edge", H, false, 73, {1, 0}, 0},
      {"left is fine at the edge", H, false, 73, {-1, 0}, -1},
      {"not before position 1", H, false, 1, {-1, 0}, 0},
      {"only the horizontal part counts", H, false, 5, {-1, -1}, -1},
      {"up and down do nothing", H, false, 5, {0, 1}, 0},
      // Vertical at row 2: the bottom frame reaches row 25 at position 22.
      {"down to the last row", V, false, 21, {0, 1}, 1},
      {"not below the last row", V, false, 22, {0, 1}, 0},
      {"a shadow takes a row", V, true, 21, {0, 1}, 0},
      {"a shadow row above", V, true, 20, {0, 1}, 1},
      {"not above position 1", V, false, 1, {0, -1}, 0},
      {"home moves up", V, false, 3, {-1, -1}, -1},
      {"left and right do nothing", V, false, 3, {1, 0}, 0},
  };
  for (const Case& c : cases) {
    menu::Submenu box = Box(c.Orientation, 1, 2, c.Shadow);
    menu::MenuItem item;
    Place(item, c.Position, "Fiver");
    EXPECT_EQ(builder::ItemMoveStep(box, item, c.Key), c.Expected) << c.What;
  }
}

// The step is diagonal with opposite signs, so the result tells which of its two parts was used.
TEST(ItemMoveStepTest, OrderFollowsTheOrientation) {
  menu::Submenu horizontal = Box(menu::Orientation::Horizontal, 1, 1);
  menu::Submenu vertical = Box(menu::Orientation::Vertical, 1, 1);
  EXPECT_EQ(builder::OrderStep(horizontal, {1, -1}), 1);
  EXPECT_EQ(builder::OrderStep(vertical, {1, -1}), -1);
}

// The pick position runs from 0, which means no pick character, to the length of the name. For
// "abc" a step right from 2 reaches 3 and the next one gives 0, as does a step left from 0.
TEST(ItemMoveStepTest, PickPositionStaysFromZeroToTheNameLength) {
  menu::MenuItem item;
  Place(item, 1, "abc");
  struct Case {
    int SelectPos;
    int Dx;
    int Expected;
  };
  for (const Case& c : {Case{1, -1, -1}, Case{0, -1, 0}, Case{0, 1, 1}, Case{3, 1, 0},
                        Case{2, 1, 1}, Case{2, 0, 0}}) {
    item.SelectPos = static_cast<std::uint8_t>(c.SelectPos);
    EXPECT_EQ(builder::SelectPosStep(item, c.Dx), c.Expected) << c.SelectPos << " " << c.Dx;
  }
}

using ItemMovesTest = BuilderTest;

TEST_F(ItemMovesTest, MoveItemMovesWhereItIsDrawnAndGrowsTheBox) {
  AddItem("One");
  AddItem("Two");
  builder::MarkWritten();
  // Down twice, Up once, then Esc: the moves stay.
  EXPECT_FALSE(Turn({ui::CtrlKey('A'), ui::KeyDown, ui::KeyDown, ui::KeyUp, ui::KeyEsc}));
  EXPECT_EQ(Items(), "One@1 Two@3");
  EXPECT_EQ(Current().Bottom, 7) << "the box grew for position 4 and keeps its size";
  EXPECT_EQ(Row(5, 2, 5), " Two ");
  EXPECT_EQ(Row(4, 2, 5), "     ");
  EXPECT_FALSE(builder::Builder().Written);
  EXPECT_EQ(Row(7, 7, 3), "║  ") << "the command menu is back";
}

// Up at position 1 gives a step of 0, yet the command marks the menu as changed once its loop
// ends. This differs from Edit, where accepting the same name leaves the menu written.
TEST_F(ItemMovesTest, MoveItemWithoutMovingStillMarksTheMenuChanged) {
  AddItem("One");
  builder::MarkWritten();
  EXPECT_FALSE(Turn({ui::CtrlKey('A'), ui::KeyUp, ui::KeyEnter}));
  EXPECT_EQ(Items(), "One@1");
  EXPECT_FALSE(builder::Builder().Written);
}

TEST_F(ItemMovesTest, MovePromptStandsOnThePromptRowDuringTheLoop) {
  AddItem("One");
  TurnUntilWaiting({ui::CtrlKey('A')});
  EXPECT_EQ(Row(25, 1, 59), "Use cursor keys to move. Press <Enter> or <Space> to accept");
}

TEST_F(ItemMovesTest, OrderMovesTheItemThroughTheList) {
  for (const char* name : {"A", "B", "C"}) AddItem(name);
  // C is current: Up twice takes it to the front, a third Up does nothing.
  EXPECT_FALSE(Turn({ui::CtrlKey('O'), ui::KeyUp, ui::KeyUp, ui::KeyUp, ui::KeyForChar(' ')}));
  EXPECT_EQ(Items(), "C@1 A@2 B@3");
  EXPECT_EQ(Current().CurrentItem->Name.View(), "C");
  EXPECT_EQ(Current().LastItem->Name.View(), "B");
  EXPECT_EQ(Row(3, 2, 3), " C ");
  EXPECT_FALSE(Turn({ui::CtrlKey('O'), ui::KeyPgDn, ui::KeyPgDn, ui::KeyPgDn, ui::KeyEnter}));
  EXPECT_EQ(Items(), "A@1 B@2 C@3");
  // Exchanging items at either end has to repair the outer links as well, or a walk through the
  // list would run past its end.
  EXPECT_EQ(Current().FirstItem->Prev, nullptr);
  EXPECT_EQ(Current().LastItem->Next, nullptr);
}

TEST_F(ItemMovesTest, OrderInAHorizontalSubmenuGoesByLeftAndRight) {
  builder::Builder().Defaults.Orientation = menu::Orientation::Horizontal;
  builder::DispatchCommand(C::New);
  for (const char* name : {"A", "BB", "CCC"}) AddItem(name);
  // Each item starts two columns after the end of the one before: 1 + 1 + 2 = 4, then 4 + 2 + 2 =
  // 8.
  EXPECT_EQ(Items(), "A@1 BB@4 CCC@8");
  Current().CurrentItem = Current().FirstItem.get();
  // The first item goes no further left; Up and Down do nothing here.
  EXPECT_FALSE(Turn({ui::CtrlKey('O'), ui::KeyLeft, ui::KeyHome, ui::KeyUp, ui::KeyEnter}));
  EXPECT_EQ(Items(), "A@1 BB@4 CCC@8");
  // Right: the two exchange list places and positions, lengths aside.
  EXPECT_FALSE(Turn({ui::CtrlKey('O'), ui::KeyRight, ui::KeyEnter}));
  // The positions are exchanged as plain numbers, so BB takes 1 and A takes 4. BB is one letter
  // longer, which leaves a single blank between them where there were two.
  EXPECT_EQ(Items(), "BB@1 A@4 CCC@8");
  EXPECT_EQ(Row(3, 1, 13), "║BB A   CCC ║");
}

TEST_F(ItemMovesTest, OrderWithASingleItemDoesNothing) {
  AddItem("Only");
  builder::MarkWritten();
  // No key is queued to end a loop, so the command has to return before it starts one, and it must
  // not mark the menu as changed.
  EXPECT_FALSE(Turn({ui::CtrlKey('O')}));
  EXPECT_TRUE(builder::Builder().Written);
}

// A new item picks its first character, so two steps right give 3. Four steps left pass 2 and 1
// and reach 0, where the fourth has no effect.
TEST_F(ItemMovesTest, SelectCharMovesThePickCharacterDownToNone) {
  AddItem("Alpha");
  ChooseCommand(C::SelectChar, {ui::KeyRight, ui::KeyRight, ui::KeyEnter});
  EXPECT_EQ(Current().CurrentItem->SelectPos, 3);
  ChooseCommand(C::SelectChar, {ui::KeyLeft, ui::KeyLeft, ui::KeyLeft, ui::KeyLeft, ui::KeyEnter});
  EXPECT_EQ(Current().CurrentItem->SelectPos, 0);
  ChooseCommand(C::SelectChar, {ui::KeyEnd, ui::KeyDown, ui::KeyEnter});
  EXPECT_EQ(Current().CurrentItem->SelectPos, 0) << "End counts as Left, Down as nothing";
  EXPECT_EQ(AttrAt(3, 3), 0x1E) << "drawn current again";
}

TEST_F(ItemMovesTest, SelectCharShowsThePickCharacterUnderTheCursor) {
  AddItem("Alpha");
  AddItem("Beta");
  menu::MakeItemCurrent(Commands(), ItemKeyOf(C::SelectChar));
  // The turn is left waiting inside the loop because the highlighted character and the cursor are
  // there only while it runs.
  TurnUntilWaiting({ui::KeyEnter, ui::KeyRight});
  // Beta on row 4: a blank at column 2, the name from column 3; pick is the 'e'.
  EXPECT_EQ(AttrAt(4, 4), 0x0B);
  // AttrAt takes the column first, then the row, so this is the B on the same row. It was the pick
  // before the step right and must be back in the colour of the rest of the name.
  EXPECT_EQ(AttrAt(3, 4), 0x03);
  EXPECT_EQ(ui::GetCursor().Column, 4);
  EXPECT_EQ(ui::GetCursor().Row, 4);
  EXPECT_FALSE(ui::GetCursor().Hidden);
}

}  // namespace
}  // namespace buildertest
