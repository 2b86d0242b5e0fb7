// The geometry of items and boxes: one table shows that the cell an item is drawn on, the
// box it needs, what the engine grows a box to and what the builder's relayout asks for are
// the same rule; then renumbering, saturation, the window's corner copies and the limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MenuRecords.h"
#include "menu/ItemLayout.h"
#include "menu/MenuConstruction.h"
#include "menu/SubmenuGeometry.h"

namespace {

using menu::CellPosition;
using menu::Extent;
using menu::Orientation;

class GeometryTest : public menutest::MenuTest {};

// A submenu record (not drawn) at (left, top) with items of the given names and positions.
struct SubmenuRecord {
  menu::Submenu Submenu;

  SubmenuRecord(Orientation orientation, bool framed, int left, int top) {
    Submenu.Orientation = orientation;
    Submenu.NoFrame = !framed;
    menu::SetSubmenuCorners(Submenu, left, top, left, top);
  }

  menu::MenuItem& Add(std::string_view name, int position) {
    return menutest::AppendItem(Submenu, name, position);
  }

  std::string Positions() const {
    std::string text;
    for (const menu::MenuItem* x = Submenu.FirstItem.get(); x; x = x->Next.get()) {
      text += std::to_string(x->Position) + " ";
    }
    return text;
  }
};

Orientation OrientationOf(bool bar) {
  return bar ? Orientation::Horizontal : Orientation::Vertical;
}

struct ItemCase {
  bool Bar;
  bool Framed;
  int Left, Top, Position, Length;
  CellPosition FirstCell;
  Extent Needs;
};

const ItemCase ItemCases[] = {
    // A box: the name after a blank, a blank and the frame after it, the frame below.
    {false, true, 8, 8, 1, 9, {9, 9}, {20, 10}},
    {false, true, 10, 3, 3, 5, {11, 6}, {18, 7}},
    {false, false, 10, 5, 2, 3, {10, 6}, {12, 6}},
    // A bar: the name on the row inside the frame, then a blank and the frame.
    {true, true, 7, 6, 61, 6, {68, 7}, {75, 8}},
    {true, true, 7, 6, 2, 8, {9, 7}, {18, 8}},
    {true, false, 10, 5, 3, 3, {12, 5}, {14, 5}},
};

std::string Describe(const ItemCase& c) {
  return std::string(c.Bar ? "bar" : "box") + (c.Framed ? " framed" : " unframed") + " at " +
         std::to_string(c.Left) + "," + std::to_string(c.Top) + ", position " +
         std::to_string(c.Position) + ", length " + std::to_string(c.Length);
}

TEST_F(GeometryTest, AnItemsCellAndTheBoxItNeedsAreOneRule) {
  for (const ItemCase& c : ItemCases) {
    SCOPED_TRACE(Describe(c));
    menu::MenuHandle m = menu::CreateMenu({}, nullptr);
    menu::AddSubmenu(static_cast<std::uint8_t>(c.Left), static_cast<std::uint8_t>(c.Top), 0,
                     OrientationOf(c.Bar), c.Framed ? ui::DoubleFrameChars : ui::NoFrameChars,
                     menutest::TestColors, {});
    menu::Submenu& s = *m->Root;
    menu::AddMenuItem(std::string(static_cast<std::size_t>(c.Length), 'n'),
                      static_cast<std::uint8_t>(c.Position), 1, 1, {});
    const menu::MenuItem& item = *s.FirstItem;
    const int fw = c.Framed ? 1 : 0;

    EXPECT_EQ(menu::ItemFirstCell(s, item), c.FirstCell);
    EXPECT_EQ(menu::ItemExtent(s, c.Position, c.Length), c.Needs);
    // The engine grows a new box to what the builder's relayout asks for.
    EXPECT_EQ((Extent{s.Right, s.Bottom}), c.Needs);
    EXPECT_EQ(menu::NeededExtent(s), c.Needs);

    // Drawn and hit where the first cell is; the box ends a blank and a frame after the
    // name's last character and a frame below its row.
    const menu::ItemLayout layout = menu::LayOutItem(s, item);
    EXPECT_EQ((CellPosition{layout.Column, layout.Row}), c.FirstCell);
    const int lastNameColumn = layout.Column + menu::NameIndent(s) + c.Length - 1;
    EXPECT_EQ(lastNameColumn + 2 * fw, c.Needs.Right);
    EXPECT_EQ(layout.Row + fw, c.Needs.Bottom);
    // Down a box the drawn text fills the inside; along a bar it is the name.
    const int lastTextColumn = layout.Column + static_cast<int>(layout.Length) - 1;
    EXPECT_EQ(lastTextColumn, c.Bar ? lastNameColumn : s.Right - fw);
  }
}

TEST_F(GeometryTest, AnEmptyBoxIsTheSizeANewSubmenuStartsWith) {
  struct Case {
    bool Bar;
    bool Framed;
    Extent Empty;
  } cases[] = {
      {false, true, {11, 9}},
      {true, true, {11, 10}},
      {false, false, {7, 7}},  // nothing: one left of and above the corner
      {true, false, {7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Framed ? "framed " : "unframed ") + (c.Bar ? "bar" : "box"));
    menu::MenuHandle m = menu::CreateMenu({}, nullptr);
    menu::AddSubmenu(8, 8, 0, OrientationOf(c.Bar),
                     c.Framed ? ui::DoubleFrameChars : ui::NoFrameChars, menutest::TestColors, {});
    const menu::Submenu& s = *m->Root;
    EXPECT_EQ(menu::EmptyExtent(s), c.Empty);
    EXPECT_EQ((Extent{s.Right, s.Bottom}), c.Empty);
    EXPECT_EQ(menu::NeededExtent(s), c.Empty);
  }
}

TEST_F(GeometryTest, FramedVerticalBoxHoldsTheLongestNameWithABlankEachSide) {
  SubmenuRecord record(Orientation::Vertical, true, 8, 8);
  record.Add("Nine char", 1);
  record.Add("Short", 2);
  record.Add("Eight ch", 5);
  EXPECT_EQ(menu::NeededExtent(record.Submenu), (Extent{20, 14}));
  menu::RelayoutSubmenu(record.Submenu, false);
  EXPECT_EQ(record.Submenu.Right, 20);
  EXPECT_EQ(record.Submenu.Bottom, 14);
  EXPECT_EQ(record.Submenu.Window.Right, 20);
  EXPECT_EQ(record.Submenu.Window.Bottom, 14);
  // Renumbering closes the gap; the box never shrinks.
  menu::RelayoutSubmenu(record.Submenu, true);
  EXPECT_EQ(record.Positions(), "1 2 3 ");
  EXPECT_EQ(record.Submenu.Bottom, 14);
  EXPECT_EQ(menu::NeededExtent(record.Submenu), (Extent{20, 12}));
}

TEST_F(GeometryTest, HorizontalItemsStartOnTheSecondColumnTwoBlanksApart) {
  SubmenuRecord record(Orientation::Horizontal, true, 7, 6);
  record.Add(" Global ", 9);
  record.Add(" Item ", 30);
  menu::RelayoutSubmenu(record.Submenu, true);
  EXPECT_EQ(record.Positions(), "2 12 ");
  // Right: the last item's last column, a blank and the frame.
  EXPECT_EQ(record.Submenu.Right, 7 + 3 + 12 - 2 + 6);
  EXPECT_EQ(record.Submenu.Bottom, 8);
}

TEST_F(GeometryTest, UnframedBoxesNeedNoBorder) {
  SubmenuRecord vertical(Orientation::Vertical, false, 10, 5);
  vertical.Add("abc", 1);
  vertical.Add("de", 2);
  EXPECT_EQ(menu::NeededExtent(vertical.Submenu), (Extent{12, 6}));
  SubmenuRecord horizontal(Orientation::Horizontal, false, 10, 5);
  horizontal.Add("abc", 3);
  menu::RelayoutSubmenu(horizontal.Submenu, true);
  EXPECT_EQ(horizontal.Positions(), "1 ");
  EXPECT_EQ(menu::NeededExtent(horizontal.Submenu), (Extent{12, 5}));
}

TEST_F(GeometryTest, ExtentNeverWrapsRoundForLongNamesFarRight) {
  SubmenuRecord record(Orientation::Horizontal, true, 70, 2);
  record.Add(std::string(125, 'x'), 200);
  EXPECT_EQ(menu::NeededExtent(record.Submenu).Right, 255);
}

TEST_F(GeometryTest, FirstCellOfAnItem) {
  SubmenuRecord vertical(Orientation::Vertical, true, 8, 8);
  menu::MenuItem& third = vertical.Add("x", 3);
  EXPECT_EQ(menu::ItemFirstCell(vertical.Submenu, third), (CellPosition{9, 11}));
  SubmenuRecord horizontal(Orientation::Horizontal, true, 7, 6);
  menu::MenuItem& item = horizontal.Add("x", 41);
  EXPECT_EQ(menu::ItemFirstCell(horizontal.Submenu, item), (CellPosition{48, 7}));
}

TEST_F(GeometryTest, CornersAndTheirWindowCopiesAreSetTogetherAndSaturate) {
  SubmenuRecord record(Orientation::Vertical, true, 8, 8);
  menu::Submenu& s = record.Submenu;
  menu::SetSubmenuCorners(s, -3, 2, 300, 9);
  EXPECT_EQ((std::vector<int>{s.Left, s.Top, s.Right, s.Bottom}), (std::vector<int>{0, 2, 255, 9}));
  EXPECT_EQ((std::vector<int>{s.Window.Left, s.Window.Top, s.Window.Right, s.Window.Bottom}),
            (std::vector<int>{0, 2, 255, 9}));
  // The clamp leaves the shadow two columns and one row.
  s.Window.Shadow = true;
  EXPECT_EQ(menu::RightLimit(s), 78);
  EXPECT_EQ(menu::BottomLimit(s), 24);
  menu::SetLowerRight(s, 90, 30);
  menu::ClampSubmenu(s);
  EXPECT_EQ((Extent{s.Window.Right, s.Window.Bottom}), (Extent{78, 24}));
}

}  // namespace
