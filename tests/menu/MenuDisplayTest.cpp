/*
 * Draws menus on a headless screen and checks characters, attributes, cursor and pauses cell by
 * cell. Some tests draw a single item, others a whole submenu with frame, title, body, items and
 * help row, and several erase it again to see that the covered cells return. Erasing relies on
 * what drawing saved, so nested submenus are erased in the reverse order of drawing. Row and
 * column numbers start at 1; RowText and Attrs take the row first, whereas CellAt takes the column
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace {

using menutest::MenuTest;
using menutest::TestColors;

// Builds the box without drawing it, so a test can change items or colours first. "Open file" is
// the longest name: 9 characters, a blank on each side and the frame give 13 columns, 8 to 20. An
// item's row is the box top plus its position, so the three items are on rows 9 to 11.
class DisplayTest : public MenuTest {
 protected:
  // A framed vertical box from column 8 to 20 at row 8: Open file (pick O), Save file, Close it.
  DisplayTest() {
    box_ = menu::CreateMenu({}, nullptr);
    AddVertical(8, 8, 25);
    menu::AddMenuItem("Open file", 1, 1, 1, "Opens");
    menu::AddMenuItem("Save file", 2, 1, 2, {});
    menu::AddMenuItem("Close it", 3, 2, 3, "Closes");
    menu::EndSubmenu();
    // The item added last would otherwise be current; the tests count on the first one.
    menu::ResetCurrentItems(*box_);
  }
  menu::Submenu& Box() { return *box_->Root; }
  // n counts from 1 and must not exceed the number of items, as the walk does not check for the
  // end of the list.
  menu::MenuItem& Item(int n) {
    menu::MenuItem* item = Box().FirstItem.get();
    while (--n > 0) item = item->Next.get();
    return *item;
  }
  menu::MenuHandle box_;
};

TEST_F(DisplayTest, VerticalItemIsABlankTheNameAndPaddingWithItsPickCharacter) {
  // Makes another item current, so that item 1 is drawn in the body colour with its pick character
  // highlighted.
  Box().CurrentItem = &Item(3);
  menu::DrawMenuItem(Box(), Item(1), nullptr);
  EXPECT_EQ(ui::RowText(9, 8, 13), "  Open file  ");
  std::vector<std::uint8_t> attrs(11, TestColors.BodyColor);
  // The item starts at column 9 with a blank, so index 1 is the O at column 10.
  attrs[1] = TestColors.HiliteColor;
  EXPECT_EQ(Attrs(9, 9, 11), attrs);
  EXPECT_EQ(ui::CellAt(8, 9).Attr, 0x07);  // the frame column is not touched
  EXPECT_EQ(ui::CellAt(20, 9).Attr, 0x07);
}

TEST_F(DisplayTest, CurrentItemIsAllSelectColourWithItsHelpRowAndTheCursor) {
  menu::DrawMenuItem(Box(), Item(1), nullptr);
  // The select colour covers the pick character as well; a current item shows no highlight.
  EXPECT_EQ(Attrs(9, 9, 11), std::vector<std::uint8_t>(11, TestColors.SelectColor));
  EXPECT_EQ(ui::RowText(25), "Opens" + std::string(75, ' '));
  EXPECT_EQ(Attrs(25, 1, 80), std::vector<std::uint8_t>(80, TestColors.HelpColor));
  EXPECT_EQ(ui::GetCursor().Column, 9);
  EXPECT_EQ(ui::GetCursor().Row, 9);
}

TEST_F(DisplayTest, DisabledItemsShowInTheUnmappedDisabledColourEvenWhenCurrent) {
  ui::SetVideoMode(7);
  Item(1).Enabled = false;
  Item(2).Enabled = false;
  menu::DrawMenuItem(Box(), Item(1), nullptr);  // current
  menu::DrawMenuItem(Box(), Item(2), nullptr);
  // Being disabled outranks being current, and in mode 7 the colour is written as it stands,
  // unlike the body and select colours in the next test.
  EXPECT_EQ(Attrs(9, 9, 11), std::vector<std::uint8_t>(11, TestColors.DisabledColor));
  EXPECT_EQ(Attrs(10, 9, 11), std::vector<std::uint8_t>(11, TestColors.DisabledColor));
  EXPECT_EQ(ui::RowText(25), std::string(80, ' '));  // no help for a disabled item
}

TEST_F(DisplayTest, MonochromeMappingOfBodyAndSelectColours) {
  ui::SetVideoMode(7);
  Box().Colors.BodyColor = 0x1E;
  Box().Colors.SelectColor = 0x7E;
  menu::DrawMenuItem(Box(), Item(1), nullptr);
  menu::DrawMenuItem(Box(), Item(2), nullptr);
  // Column 9 holds the blank before the name, so the pick colour cannot interfere. Item 1 is
  // current and its 0x7E becomes 0x70; item 2 has body colour 0x1E, which becomes 0x0F and stays
  // 0x1E once mapping is off.
  EXPECT_EQ(ui::CellAt(9, 9).Attr, 0x70);
  EXPECT_EQ(ui::CellAt(9, 10).Attr, 0x0F);
  ui::SetColorMapping(false);
  menu::DrawMenuItem(Box(), Item(2), nullptr);
  EXPECT_EQ(ui::CellAt(9, 10).Attr, 0x1E);
}

TEST_F(DisplayTest, PickCharacterPastTheEndOfTheTextIsNotHighlighted) {
  // The name has 9 characters, so position 40 matches no cell and the whole item keeps the body
  // colour.
  Item(2).SelectPos = 40;
  menu::DrawMenuItem(Box(), Item(2), nullptr);
  EXPECT_EQ(Attrs(10, 9, 11), std::vector<std::uint8_t>(11, TestColors.BodyColor));
}

// Appends the item's key, so the drawn row shows both what the hook was given and what it gave
// back.
void Shout(menu::ItemText& text, menu::ItemKey key) {
  text.Assign(std::string(text.View()) + "#" + std::to_string(key));
}

TEST_F(DisplayTest, HookGivesTheTextThatIsDrawn) {
  Box().CurrentItem = nullptr;
  menu::DrawMenuItem(Box(), Item(3), Shout);
  // The #3 stands behind two blanks, the last of them padding: the hook receives the padded text,
  // not the bare name. The result is 13 characters long and is drawn in full, past the 11 columns
  // inside the frame.
  EXPECT_EQ(ui::RowText(11, 9, 13), " Close it  #3");
  EXPECT_EQ(ui::CellAt(10, 11).Attr, TestColors.BodyColor);
  EXPECT_EQ(ui::CellAt(11, 11).Attr, TestColors.HiliteColor);  // pick index 3 of the text
}

TEST_F(MenuTest, ItemsAreCutAtTheRightEdgeAndSkippedOffTheScreen) {
  menu::MenuHandle bar = menu::CreateMenu({}, nullptr);
  AddHorizontal(1, 1);
  menu::AddMenuItem("Edge", 76, 0, 1, {});    // columns 77..80: fits
  menu::AddMenuItem("Beyond", 79, 0, 2, {});  // from column 80: cut to one character
  menu::AddMenuItem("Off", 81, 0, 3, {});     // column 82: not drawn at all
  menu::Submenu& s = *bar->Root;
  // With no current item, neither the select colour nor a help row comes into play.
  s.CurrentItem = nullptr;
  const std::vector<ui::Cell> before = ui::ScreenCells();
  for (menu::MenuItem* item = s.FirstItem.get(); item; item = item->Next.get()) {
    menu::DrawMenuItem(s, *item, nullptr);
  }
  // An item's column is the bar's left edge plus its position: 1 + 76 = 77 for Edge and 1 + 79 =
  // 80 for Beyond, whose B replaces the last e.
  EXPECT_EQ(ui::RowText(2, 77, 4), "EdgB");
  EXPECT_EQ(ChangedRows(before), std::vector<int>{2});

  menu::MenuHandle tall = menu::CreateMenu({}, nullptr);
  AddVertical(1, 20);
  menu::AddMenuItem("Low", 10, 0, 1, {});  // row 30
  menu::Submenu& t = *tall->Root;
  t.CurrentItem = nullptr;
  menu::DrawMenuItem(t, *t.FirstItem, nullptr);
  // Still compared with the screen from before the bar, so row 2 remains the only change.
  EXPECT_EQ(ChangedRows(before), std::vector<int>{2});
}

TEST_F(MenuTest, NoFrameAndHorizontalLayouts) {
  const std::uint8_t body = TestColors.BodyColor;
  const std::uint8_t select = TestColors.SelectColor;
  menu::MenuHandle plain = menu::CreateMenu({}, nullptr);
  // Without a frame, position 1 falls on the top row itself and the name starts at the left
  // column, here row 3 and column 5. No ResetCurrentItems follows, so Two stays current.
  menu::AddSubmenu(5, 3, 0, menu::Orientation::Vertical, ui::NoFrameChars, TestColors, {});
  menu::AddMenuItem("Long one", 1, 1, 1, {});
  menu::AddMenuItem("Two", 2, 1, 2, {});
  menu::DrawSubmenu(*plain->Root, nullptr);
  // Without a frame nothing stands beside the names; the one added last is current.
  screentest::ScreenPicture expected(std::vector<ui::Cell>(80 * 25));
  expected.Write(5, 3, "Long one", body)
      .Put(5, 3, {'L', TestColors.HiliteColor})
      .Write(5, 4, "Two     ", select);
  EXPECT_TRUE(screentest::ScreenIs(expected));
  // Clears the box away, because the next picture also starts from a blank screen.
  menu::EraseSubmenu(*plain->Root);

  menu::MenuHandle bar = menu::CreateMenu({}, nullptr);
  AddHorizontal(3, 2);
  menu::AddMenuItem("File", 2, 1, 1, {});
  menu::AddMenuItem("Edit", 8, 2, 2, {});
  menu::DrawSubmenu(*bar->Root, nullptr);
  // A framed bar: its items along the row inside the frame, two blanks apart.
  const std::uint8_t frame = TestColors.FrameColor;
  screentest::ScreenPicture barShown(std::vector<ui::Cell>(80 * 25));
  // Later calls overwrite earlier ones, so the sides are filled first and the corners and names
  // put on top. File starts at 3 + 2 = 5 and Edit at 3 + 8 = 11, leaving columns 9 and 10 blank
  // between them.
  barShown.Fill(3, 2, 3, 4, {0xBA, frame})
      .Fill(4, 2, 15, 2, {0xCD, frame})
      .Fill(4, 4, 15, 4, {0xCD, frame})
      .Fill(16, 2, 16, 4, {0xBA, frame})
      .Put(3, 2, {0xC9, frame})
      .Put(16, 2, {0xBB, frame})
      .Put(3, 4, {0xC8, frame})
      .Put(16, 4, {0xBC, frame})
      .Fill(4, 3, 15, 3, {' ', body})
      .Write(5, 3, "File", body)
      .Put(5, 3, {'F', TestColors.HiliteColor})
      .Write(11, 3, "Edit", select);
  EXPECT_TRUE(screentest::ScreenIs(barShown));
}

TEST_F(DisplayTest, DrawnBoxHasItsFrameTitleBodyAndItems) {
  // Five characters in the 11 columns between the corners leave three frame characters on each
  // side, so the title starts at column 12.
  Box().Header.Assign("Files");
  menu::DrawSubmenu(Box(), nullptr);
  // The frame with the title in its middle; the current item all in the select colour, the
  // others with their pick characters; the current item's help on its row; nothing else.
  const std::uint8_t frame = TestColors.FrameColor;
  const std::uint8_t body = TestColors.BodyColor;
  screentest::ScreenPicture expected(std::vector<ui::Cell>(80 * 25));
  expected.Write(8, 8, "\xC9\xCD\xCD\xCD", frame)
      .Write(12, 8, "Files", TestColors.HeaderColor)
      .Write(17, 8, "\xCD\xCD\xCD\xBB", frame)
      .Write(8, 12, std::string("\xC8").append(11, '\xCD').append("\xBC"), frame)
      .Fill(8, 9, 8, 11, {0xBA, frame})
      .Fill(20, 9, 20, 11, {0xBA, frame})
      .Write(9, 9, " Open file ", TestColors.SelectColor)
      .Write(9, 10, " Save file ", body)
      .Put(10, 10, {'S', TestColors.HiliteColor})
      .Write(9, 11, " Close it  ", body)
      .Put(11, 11, {'l', TestColors.HiliteColor})
      .Fill(1, 25, 80, 25, {' ', TestColors.HelpColor})
      .Write(1, 25, "Opens", TestColors.HelpColor);
  EXPECT_TRUE(screentest::ScreenIs(expected));
}

TEST_F(DisplayTest, TitleIsCutToTheBoxWidthAndNotShownWithoutAFrame) {
  Box().Header.Assign("A title much longer than the box");
  menu::DrawSubmenu(Box(), nullptr);
  // The cut is to all 13 columns of the box, so a long title replaces the corners too.
  EXPECT_EQ(ui::RowText(8, 8, 13), "A title much ");
  menu::EraseSubmenu(Box());

  menu::MenuHandle plain = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(30, 5, 0, menu::Orientation::Vertical, ui::NoFrameChars, TestColors, "Title");
  menu::AddMenuItem("Item", 1, 0, 1, {});
  menu::DrawSubmenu(*plain->Root, nullptr);
  // Row 5 is the box's top row; it shows the item, with blanks on both sides where the title might
  // have appeared.
  EXPECT_EQ(ui::RowText(5, 29, 6), " Item ");
}

TEST_F(DisplayTest, HelpRowIsBlankedEvenForEmptyHelp) {
  // On a painted screen a blanked help row differs from one that was not touched.
  screentest::PaintBackground();
  Box().CurrentItem = &Item(2);
  menu::DrawSubmenu(Box(), nullptr);
  EXPECT_EQ(ui::RowText(25), std::string(80, ' '));
  EXPECT_EQ(Attrs(25, 1, 80), std::vector<std::uint8_t>(80, TestColors.HelpColor));
}

TEST_F(DisplayTest, DisabledCurrentItemGivesWayToTheNextEnabledOne) {
  Box().CurrentItem = &Item(3);
  Item(3).Enabled = false;
  menu::DrawSubmenu(Box(), nullptr);
  EXPECT_EQ(Box().CurrentItem, &Item(1));  // wrapped round
  menu::EraseSubmenu(Box());

  // Item 3 is still disabled from above, so no enabled item is left and the current one must stay.
  Item(1).Enabled = Item(2).Enabled = false;
  Box().CurrentItem = &Item(2);
  menu::DrawSubmenu(Box(), nullptr);
  EXPECT_EQ(Box().CurrentItem, &Item(2));
}

TEST_F(DisplayTest, ExplodeWithoutDelayDrawsAtOnce) {
  // The last effect is switched on as well, so the test shows that a delay of 0 drops the tones
  // along with the pauses.
  menu::SetMenuEffects(*box_, true, false, true);
  menu::SetExplodeDelay(*box_, 0);
  menu::DrawSubmenu(Box(), nullptr);
  menu::EraseSubmenu(Box());
  EXPECT_TRUE(console_.Pauses().empty());
  EXPECT_TRUE(console_.Tones().empty());
}

TEST_F(DisplayTest, ExplodingBoxWaitsItsStagesBothWays) {
  menu::SetMenuEffects(*box_, true, false, false);
  menu::DrawSubmenu(Box(), nullptr);  // 13 x 5: 6 stages
  EXPECT_EQ(console_.Pauses(), std::vector<unsigned>(6, 15));
  menu::EraseSubmenu(Box());
  // The console keeps adding to one list: 6 pauses from drawing and 5 from erasing make 11.
  EXPECT_EQ(console_.Pauses(), std::vector<unsigned>(11, 15));
}

TEST_F(DisplayTest, DrawingClampsAndRefreshesTheWindowCopies) {
  // Changed in the submenu alone, so its window copy is out of date until drawing refreshes it.
  // With a shadow, the right edge is clamped to 78 on the 80 column screen.
  Box().Right = 90;
  Box().Window.Shadow = true;
  menu::DrawSubmenu(Box(), nullptr);
  EXPECT_EQ(Box().Right, 78);
  EXPECT_EQ(Box().Window.Right, 78);
  EXPECT_EQ(Box().Window.Left, 8);
  menu::EraseSubmenu(Box());
}

// Erasing gives back every cell: with shadows of both styles, explode, and nested
// submenus on one help row.
TEST_F(MenuTest, EraseAfterDrawGivesTheScreenBackExactly) {
  for (std::uint8_t style : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(style));
    ui::InstallHeadless();
    screentest::PaintBackground();
    const std::vector<ui::Cell> original = ui::ScreenCells();
    ui::SetNewWindowShadowStyle(style);
    menu::MenuHandle bar = BuildBar();
    menu::SetMenuEffects(*bar, true, true, false);
    menu::Submenu& root = *bar->Root;
    menu::Submenu& file = ChildOf(root, 1);
    menu::Submenu& open = ChildOf(file, 11);

    menu::DrawSubmenu(root, nullptr);
    const std::vector<ui::Cell> withRoot = ui::ScreenCells();
    menu::DrawSubmenu(file, nullptr);
    const std::vector<ui::Cell> withFile = ui::ScreenCells();
    menu::DrawSubmenu(open, nullptr);
    EXPECT_EQ(ui::RowText(25, 1, 12), "Recent files");
    // Each submenu saved the cells it covered, including parts of its parent, so the last one
    // drawn must go first.
    menu::EraseSubmenu(open);
    EXPECT_EQ(ui::ScreenCells(), withFile);
    menu::EraseSubmenu(file);
    EXPECT_EQ(ui::ScreenCells(), withRoot);
    menu::EraseSubmenu(root);
    EXPECT_EQ(ui::ScreenCells(), original);
    // The save areas are given up once their cells are back on the screen.
    EXPECT_TRUE(root.HelpRowSave.Empty() && root.Window.CoveredSave.Empty() &&
                root.Window.ShadowSave.Empty());
  }
}

TEST_F(MenuTest, SetCurrentItemRedrawsTwoItemsAndTheHelpRowOnly) {
  menu::MenuHandle bar = BuildBar();
  menu::Submenu& root = *bar->Root;
  menu::Submenu& file = ChildOf(root, 1);
  menu::DrawSubmenu(root, nullptr);
  menu::DrawSubmenu(file, nullptr);
  const std::vector<ui::Cell> before = ui::ScreenCells();
  menu::MenuItem* open = file.FirstItem.get();
  menu::MenuItem* exit = file.LastItem;
  menu::SetCurrentItem(file, open, exit, nullptr);
  EXPECT_EQ(file.CurrentItem, exit);
  // The pull-down's top is row 3, so Open at position 1 is on row 4 and Exit at position 3 on row
  // 6; row 25 is the help.
  EXPECT_EQ(ChangedRows(before), (std::vector<int>{4, 6, 25}));
  EXPECT_EQ(ui::RowText(25, 1, 6), "Leave ");
  // Column 4 holds the first letter of both names. The O is highlighted again because Open is no
  // longer current.
  EXPECT_EQ(ui::CellAt(4, 4).Attr, TestColors.HiliteColor);
  EXPECT_EQ(ui::CellAt(4, 6).Attr, TestColors.SelectColor);
}

TEST_F(MenuTest, ClearAreaFillsEachRowWithBlanks) {
  screentest::PaintBackground();
  // The corners are inclusive: columns 3 to 6 and rows 2 to 4. Column 7 must keep its background.
  menu::ClearArea(3, 2, 6, 4, 0x4E);
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(ui::RowText(row, 3, 4), "    ");
    EXPECT_EQ(Attrs(row, 3, 4), std::vector<std::uint8_t>(4, 0x4E));
  }
  EXPECT_NE(ui::CellAt(7, 2).Char, ' ');
}

// Each save area of DrawSubmenu in turn cannot be had: error 1, and erasing still gives the
// screen back cell for cell with nothing left on the heap.
TEST_F(MenuTest, OutOfMemoryInTheMiddleOfDrawSubmenu) {
  for (std::size_t failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    ui::InstallHeadless();
    screentest::PaintBackground();
    const std::vector<ui::Cell> original = ui::ScreenCells();
    menu::MenuHandle bar = BuildBar();
    // The shadow has to be on, since its save area is the third allocation that the loop makes
    // fail.
    menu::SetMenuEffects(*bar, true, true, false);
    menu::Submenu& root = *bar->Root;
    // Measured after the menu is built, so the menu's own memory counts in both readings.
    const std::size_t heap = ui::HeapInUse();
    ui::FailAllocationAfter(failing);
    menu::DrawSubmenu(root, nullptr);
    // Reading the error also clears it; while one is pending, DrawSubmenu draws nothing.
    EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
    // From the second failure on, part of the menu has already reached the screen, so erasing has
    // something to undo.
    if (failing > 1) {
      EXPECT_NE(ui::ScreenCells(), original);
    }
    menu::EraseSubmenu(root);
    EXPECT_EQ(ui::ScreenCells(), original);
    EXPECT_EQ(ui::HeapInUse(), heap);
  }
}

TEST_F(MenuTest, DrawingWaitsForTheErrorToBeRead) {
  menu::MenuHandle bar = BuildBar();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  menu::SetMenuError(menu::ErrorMemory);
  menu::DrawSubmenu(*bar->Root, nullptr);
  EXPECT_FALSE(menu::OpenChild(*bar));
  EXPECT_EQ(ui::ScreenCells(), before);
  EXPECT_EQ(menu::MenuError(), menu::ErrorMemory);
}

}  // namespace
