/*
 * Checks the 80 x 25 text screen: clipping, saving, frames, the change counter and the fit in a
 * smaller terminal. Each test calls InstallHeadless before it draws, for the screen is shared and
 * the checks count on a blank one. Positions are 1-based, but their order differs: WriteAt and
 * RowText take the row first, CellAt, RecolorCells and MoveCursor the column.
 */
#include <gtest/gtest.h>

#include "ui/UiState.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace {

TEST(Screen, WritesAreCutAtTheEdgeNotWrapped) {
  ui::InstallHeadless();
  // Columns 77 to 80 take a to d, and e and f are dropped. Wrapped text would put e in column 1 of
  // row 2.
  ui::WriteAt("abcdef", 1, 77, 0x1E);
  EXPECT_EQ(ui::RowText(1, 77, 4), "abcd");
  EXPECT_EQ(ui::CellAt(1, 2).Char, ' ');
  EXPECT_EQ(ui::CellAt(80, 1).Attr, 0x1E);
  // The third argument is a count: 79 cells from column 3 would end at 81, so the run is cut at
  // 80.
  ui::RecolorCells(3, 1, 79, 0x70);
  EXPECT_EQ(ui::CellAt(80, 1), (ui::Cell{'d', 0x70}));
}

TEST(Screen, SaveAndRestoreGiveTheCellsBack) {
  ui::InstallHeadless();
  ui::WriteAt("hello", 3, 3, 0x1F);
  ui::SaveArea area;
  ASSERT_TRUE(ui::SaveRect(2, 2, 8, 4, true, area));
  // Columns 2 to 8 by rows 2 to 4, with two bytes a cell: 42 bytes.
  EXPECT_EQ(area.Size(), 7u * 3u * 2u);
  std::vector<ui::Cell> before = ui::ScreenCells();
  ui::FillRect(1, 1, 80, 25, 0xB0, 0x12);
  ui::RestoreRect(2, 2, 8, 4, true, area);
  EXPECT_TRUE(area.Empty());
  EXPECT_EQ(ui::RowText(3, 3, 5), "hello");
  EXPECT_EQ(ui::CellAt(1, 1).Char, 0xB0);
}

TEST(Screen, SaveFailsWhenMemoryIsShort) {
  ui::InstallHeadless();
  ui::SetHeapBudget(ui::HeapInUse() + 100);
  ui::SaveArea area;
  EXPECT_FALSE(ui::SaveRect(1, 1, 80, 25, true, area));
  EXPECT_TRUE(area.Empty());
}

TEST(Screen, FrameWithCentredTitleInItsOwnAttribute) {
  ui::InstallHeadless();
  // Ten columns leave eight between the corners. The five letters leave three of line, and the odd
  // one goes right: one before the title, two after.
  ui::DrawFrame(1, 1, 10, 3, 0x0E, 0x2E, "Title");
  EXPECT_EQ(ui::ScreenText(1, 3), "╔═Title══╗" + std::string(70, ' ') + "\n" + "║        ║" +
                                      std::string(70, ' ') + "\n" + "╚════════╝" +
                                      std::string(70, ' ') + "\n");
  EXPECT_EQ(ui::CellAt(3, 1).Attr, 0x2E);
  EXPECT_EQ(ui::CellAt(2, 1).Attr, 0x0E);
  ui::DrawFrame(1, 5, 6, 6, 0x0E, 0x2E, "Much too long");
  EXPECT_EQ(ui::RowText(5, 1, 6), "\xC9Much\xBB");
}

TEST(Screen, AFrameStaysInsideItsRectangleHoweverSmall) {
  struct Case {
    int right, bottom;
    // The expected top row in code page 437 bytes. In a single column the right corner wins; three
    // columns leave room for the T alone, two for no title.
    const char* top;
  } cases[] = {{10, 10, "\xBB"}, {10, 12, "\xBB"}, {12, 10, "\xC9T\xBB"}, {11, 11, "\xC9\xBB"}};
  for (const Case& c : cases) {
    ui::InstallHeadless();
    ui::DrawFrame(10, 10, c.right, c.bottom, 0x1F, 0x1E, "Title");
    SCOPED_TRACE(ui::ScreenText(9, 13));
    EXPECT_EQ(ui::RowText(10, 10, c.right - 9), c.top);
    // The loops reach one cell beyond the largest frame, which ends at 12.
    for (int row = 9; row <= 13; ++row) {
      for (int column = 9; column <= 13; ++column) {
        bool inside = column >= 10 && column <= c.right && row >= 10 && row <= c.bottom;
        if (inside) continue;
        EXPECT_EQ(ui::CellAt(column, row), ui::Cell{}) << column << "," << row;
      }
    }
  }
}

TEST(Screen, UnchangedWritesDoNotCountAsChanges) {
  ui::InstallHeadless();
  ui::WriteAt("x", 1, 1, 0x07);
  std::uint64_t generation = ui::ScreenGeneration();
  ui::WriteAt("x", 1, 1, 0x07);
  EXPECT_EQ(ui::ScreenGeneration(), generation);
  ui::WriteAt("y", 1, 1, 0x07);
  EXPECT_NE(ui::ScreenGeneration(), generation);
}

}  // namespace

// What a terminal smaller than the screen can show: all that is drawn lies inside it.
TEST(Screen, FitsInASmallerTerminalWhenNothingLiesBeyond) {
  struct Case {
    const char* Name;
    void (*Draw)();
    // Each size is one short in one direction only, so a row too many and a column too many are
    // told apart.
    bool Fits80x24, Fits79x25;
  };
  const Case cases[] = {
      {"blank", [] {}, true, true},
      {"a box on rows 2 to 24", [] { ui::DrawFrame(1, 2, 79, 24, 0x1F, 0x1F, ""); }, true, true},
      {"a letter on row 25", [] { ui::WriteAt("x", 25, 1, 0x07); }, false, true},
      {"a blank in another colour on row 25",
       [] { ui::RecolorCells(1, 25, 40, 0x08); },  // a shadow's
       false, true},
      {"a letter in the last column", [] { ui::WriteAt("x", 3, 80, 0x07); }, true, false},
      {"the cursor shown on row 25", [] { ui::MoveCursor(1, 25); }, false, true},
      {"the cursor hidden on row 25",
       [] {
         ui::MoveCursor(1, 25);
         ui::HideCursor();
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::InstallHeadless();
    c.Draw();
    EXPECT_EQ(ui::ScreenFitsIn(80, 24), c.Fits80x24);
    EXPECT_EQ(ui::ScreenFitsIn(79, 25), c.Fits79x25);
    EXPECT_TRUE(ui::ScreenFitsIn(80, 25));
  }
}
