/*
 * Checks box windows that open in growing stages, cast a shadow and give the covered screen back
 * when they close. ExplodeStages works out how many steps a box has and how far its sides move per
 * step, StageRect turns a step into a rectangle, with 0 as the whole box, and ExplodeBox and
 * ImplodeBox run through those steps in opposite directions. Imploding needs the covered cells
 * saved beforehand, and the shadow has a save of its own. The results are read from a headless
 * console that records cells, pauses and tones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/memory/Heap.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Screen.h"

namespace {

// Coordinates start at 1 and include both edges, so Box(11, 5, 30, 14) is 20 wide and 10 high. The
// four attributes differ, so a cell's attribute tells which part of the window painted it.
ui::BoxWindow Box(int left, int top, int right, int bottom) {
  ui::BoxWindow window;
  window.Left = static_cast<std::uint8_t>(left);
  window.Top = static_cast<std::uint8_t>(top);
  window.Right = static_cast<std::uint8_t>(right);
  window.Bottom = static_cast<std::uint8_t>(bottom);
  window.FrameAttr = 0x1F;
  window.BodyAttr = 0x17;
  window.HeaderAttr = 0x1E;
  window.ShadowAttr = 0x08;
  return window;
}

TEST(BoxWindow, TwentyByTenExplodesInNineStages) {
  ui::InstallHeadless();
  ui::BoxWindow window = Box(11, 5, 30, 14);
  const ui::BoxStages stages = ui::ExplodeStages(window);
  // The expected figures fit half a side less 0.55: 9.45 for 20 columns and 4.45 for 10 rows. The
  // count is the larger one without its fraction.
  EXPECT_EQ(stages.Count, 9);
  EXPECT_DOUBLE_EQ(stages.StepX, 1.0);
  EXPECT_DOUBLE_EQ(stages.StepY, 4.45 / 9.45);
  EXPECT_EQ(ui::StageRect(window, stages, 0), (ui::BoxRect{11, 5, 30, 14}));
  // 8 x 0.4709 = 3.77: top drops the fraction, bottom rounds.
  EXPECT_EQ(ui::StageRect(window, stages, 8), (ui::BoxRect{19, 8, 22, 10}));
  // One step is 0.47 of a row, which comes to 0 at the top and at the bottom, so only the left and
  // right sides move.
  EXPECT_EQ(ui::StageRect(window, stages, 1), (ui::BoxRect{12, 5, 29, 14}));
}

TEST(BoxWindow, ExplodeStagesCountAlongTheLargerSide) {
  struct Case {
    int width, height;
    int count;
    double stepX, stepY;
  };
  const std::vector<Case> cases = {
      {10, 20, 9, 4.45 / 9.45, 1.0},       // taller than wide
      {20, 1, 9, 1.0, (1.0 / 10) / 9.45},  // one row: the small side becomes 1/(N+1)
      {6, 6, 2, 1.0, 1.0},                 // square: across counts
      {1, 1, 0, 0.0, 0.0},                 // nothing to stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ui::BoxWindow window = Box(1, 1, c.width, c.height);
    const ui::BoxStages stages = ui::ExplodeStages(window);
    EXPECT_EQ(stages.Count, c.count);
    EXPECT_DOUBLE_EQ(stages.StepX, c.stepX);
    EXPECT_DOUBLE_EQ(stages.StepY, c.stepY);
  }
}

TEST(BoxWindow, ExplodeWaitsOnlyItsStagePausesAndSoundsRisingTones) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  ui::BoxWindow window = Box(11, 5, 30, 14);
  window.Noise = true;
  window.Delay = 15;
  ui::ExplodeBox(window);
  // One pause per stage, the whole box at the end included: 9 x 15 = 135 ms.
  EXPECT_EQ(console.Pauses(), std::vector<unsigned>(9, 15));
  EXPECT_EQ(console.NowMs(), 135u);
  std::vector<unsigned> tones;
  for (const auto& tone : console.Tones()) tones.push_back(tone.Hz);
  // The pitch is 1320 - 35 x stage, so stage 8 sounds at 1040 and stage 0 at 1320. The closing 0
  // ends the sound.
  EXPECT_EQ(tones,
            (std::vector<unsigned>{1040, 1075, 1110, 1145, 1180, 1215, 1250, 1285, 1320, 0}));
  EXPECT_EQ(console.Tones().front().AtMs, 0u);
  // The second tone comes one pause after the first, so a stage sounds before it waits.
  EXPECT_EQ(console.Tones()[1].AtMs, 15u);
  // The last stage is the whole box, framed.
  EXPECT_EQ(ui::CellAt(11, 5).Char, 0xC9);
  EXPECT_EQ(ui::CellAt(30, 14).Char, 0xBC);
  EXPECT_EQ(ui::CellAt(20, 9), (ui::Cell{' ', 0x17}));
}

TEST(BoxWindow, MoreThanTenStagesSkipEveryOtherOne) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  ui::BoxWindow window = Box(1, 1, 30, 10);  // 14 stages
  window.Noise = true;
  // Half of 30 less 0.55 is 14.45, hence 14.
  ASSERT_EQ(ui::ExplodeStages(window).Count, 14);
  // Going down by two from 13 ends at 1, so stage 0 has to be added for the box to reach its full
  // size.
  ui::ExplodeBox(window);
  std::vector<unsigned> tones;
  for (const auto& tone : console.Tones()) tones.push_back(tone.Hz);
  // Stages 13, 11, 9, 7, 5, 3, 1, 0.
  EXPECT_EQ(tones, (std::vector<unsigned>{865, 935, 1005, 1075, 1145, 1215, 1285, 1320, 0}));

  // ImplodeBox uncovers the screen from CoveredSave, so the rectangle must be saved before the
  // call.
  ASSERT_TRUE(ui::SaveRect(1, 1, 30, 10, true, window.CoveredSave));
  const std::size_t before = console.Tones().size();
  ui::ImplodeBox(window);
  tones.clear();
  for (std::size_t i = before; i < console.Tones().size(); ++i)
    tones.push_back(console.Tones()[i].Hz);
  // Stages 1, 3, 5, 7, 9, 11, 13.
  EXPECT_EQ(tones, (std::vector<unsigned>{1285, 1215, 1145, 1075, 1005, 935, 865, 0}));
}

TEST(BoxWindow, ImplodeUncoversTheScreenStageByStage) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  screentest::PaintBackground();
  const std::vector<ui::Cell> original = ui::ScreenCells();
  ui::BoxWindow window = Box(11, 5, 30, 14);
  ASSERT_TRUE(ui::SaveRect(11, 5, 30, 14, true, window.CoveredSave));
  ui::FillRect(11, 5, 30, 14, ' ', 0x17);
  ui::ImplodeBox(window);
  // Stages 1 to 8 make eight pauses; stage 0 is left out because the box already stands at full
  // size.
  EXPECT_EQ(console.Pauses(), std::vector<unsigned>(8, 15));
  // Only the last stage, 19..22 x 8..10, still shows the box; its border is a frame.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      bool inside = column >= 19 && column <= 22 && row >= 8 && row <= 10;
      if (!inside) {
        // The saved cells run row by row, 80 to a row and counted from 0: column 19 of row 8 is at
        // 7 x 80 + 18 = 578.
        ASSERT_EQ(ui::CellAt(column, row), original[(row - 1) * 80 + column - 1])
            << column << "," << row;
      }
    }
  }
  EXPECT_EQ(ui::CellAt(19, 8).Char, 0xC9);
  EXPECT_EQ(ui::CellAt(20, 9), (ui::Cell{' ', 0x17}));
  // ImplodeBox leaves the save filled, so the caller can still take the last stage off the screen
  // with it.
  ui::RestoreRect(11, 5, 30, 14, true, window.CoveredSave);
  EXPECT_EQ(ui::ScreenCells(), original);
}

TEST(BoxWindow, ShadowInBothStylesComesOffExactly) {
  ui::InstallHeadless();
  screentest::PaintBackground();
  const std::vector<ui::Cell> original = ui::ScreenCells();
  for (std::uint8_t style : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(style));
    ui::BoxWindow window = Box(10, 5, 19, 8);  // 10 x 4
    window.ShadowStyle = style;
    ASSERT_TRUE(ui::SaveShadow(window));
    // Two columns beside the four rows and ten cells below make 18 cells, at two bytes each 36.
    // The size is the same for both styles, though style 0 shades only one column at the side.
    EXPECT_EQ(window.ShadowSaveSize, (2 * 4 + 10) * 2);
    ui::DrawShadow(window);
    if (style == 0) {
      // Style 0 replaces characters: the strip below starts one column in, at 11, and the side
      // takes column 20 alone.
      EXPECT_EQ(ui::CellAt(10, 9), original[8 * 80 + 9]);
      EXPECT_EQ(ui::RowText(9, 11, 10), std::string(10, '\xDF'));
      EXPECT_EQ(ui::CellAt(21, 9), original[8 * 80 + 20]);
      EXPECT_EQ(ui::CellAt(20, 5), original[4 * 80 + 19]);  // the top row casts none
      EXPECT_EQ(ui::CellAt(20, 6), (ui::Cell{0xDB, 0x08}));
      EXPECT_EQ(ui::CellAt(20, 8), (ui::Cell{0xDB, 0x08}));
      EXPECT_EQ(ui::CellAt(21, 6), original[5 * 80 + 20]);
    } else {
      // Style 1 starts two columns in, at 12, and recolours the cells while their characters stay
      // readable.
      EXPECT_EQ(ui::CellAt(11, 9), original[8 * 80 + 10]);
      for (int column = 12; column <= 21; ++column) {
        EXPECT_EQ(ui::CellAt(column, 9).Attr, 0x08);
        EXPECT_EQ(ui::CellAt(column, 9).Char, original[8 * 80 + column - 1].Char);
      }
      EXPECT_EQ(ui::CellAt(22, 9), original[8 * 80 + 21]);
      EXPECT_EQ(ui::CellAt(20, 6).Attr, 0x08);
      EXPECT_EQ(ui::CellAt(21, 8).Attr, 0x08);
      EXPECT_EQ(ui::CellAt(21, 5), original[4 * 80 + 20]);
    }
    ui::RestoreShadow(window);
    EXPECT_TRUE(window.ShadowSave.Empty());
    EXPECT_EQ(ui::ScreenCells(), original);
  }
}

TEST(BoxWindow, OpenAndCloseGiveTheScreenBack) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  screentest::PaintBackground();
  const std::vector<ui::Cell> original = ui::ScreenCells();
  ui::BoxWindow window = Box(5, 3, 24, 12);
  window.Explode = true;
  window.Shadow = true;
  ASSERT_TRUE(ui::OpenBoxWindow(window, ui::DoubleFrameChars, "Colours"));
  // The title is a separate literal because a hex escape swallows the hex digits after it, and the
  // C of Colours is one. Of the 11 frame cells left beside the 7 letters, the odd one goes to the
  // right.
  EXPECT_EQ(ui::RowText(3, 5, 20),
            "\xC9\xCD\xCD\xCD\xCD\xCD"
            "Colours\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(ui::CellAt(11, 3).Attr, 0x1E);
  EXPECT_EQ(ui::CellAt(26, 12).Attr, 0x08);
  EXPECT_EQ(console.Pauses().size(), 9u);
  ui::CloseBoxWindow(window, ui::DoubleFrameChars);
  EXPECT_EQ(ui::ScreenCells(), original);
  EXPECT_TRUE(window.CoveredSave.Empty());
}

TEST(BoxWindow, OpenWithoutMemoryLeavesTheScreenAlone) {
  for (std::size_t failing : {1u, 2u}) {
    ui::InstallHeadless();
    screentest::PaintBackground();
    const std::vector<ui::Cell> original = ui::ScreenCells();
    const std::size_t heap = ui::HeapInUse();
    ui::BoxWindow window = Box(5, 3, 24, 12);
    window.Shadow = true;
    ui::FailAllocationAfter(failing);
    // The refusal is placed at two different allocations, so an open that already holds one block
    // when the next is refused is covered too.
    EXPECT_FALSE(ui::OpenBoxWindow(window, ui::DoubleFrameChars, {}));
    ui::FailAllocationAfter(0);
    EXPECT_EQ(ui::ScreenCells(), original);
    // The window is still alive here, so a block taken before the failure must have been released
    // by OpenBoxWindow itself, not by the window's destruction.
    EXPECT_EQ(ui::HeapInUse(), heap);
  }
}

}  // namespace
