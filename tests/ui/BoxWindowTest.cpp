/*
 * Checks a box window's opening, closing, shadow and saved screen on a headless console, which
 * records pauses and tones in place of waiting and sounding. Stage 0 is the whole box and higher
 * stages are smaller, so exploding counts down to 0 and imploding counts up from 1. The expected
 * screens are built as pictures, often from a copy of the cells taken before the box was drawn,
 * and compared with the whole screen. What the box covers has to be saved before it is drawn, or
 * closing could not bring it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/TestScreen.h"
#include "ui/UiState.h"
#include "ui/memory/Heap.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Screen.h"

namespace {

// Corners are 1-based and inclusive, so 11 to 30 is 20 columns, and must fit in a byte. FramedBox
// and the shadow pictures repeat these colours as literals: change one and the others must follow.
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

// The box as Box() colours it, framed double, its inside blank.
screentest::ScreenPicture& FramedBox(screentest::ScreenPicture& picture, int left, int top,
                                     int right, int bottom) {
  // This fill covers the border cells too, so it must come before the edges and corners.
  picture.Fill(left, top, right, bottom, {' ', 0x17});
  picture.Fill(left + 1, top, right - 1, top, {0xCD, 0x1F});
  picture.Fill(left + 1, bottom, right - 1, bottom, {0xCD, 0x1F});
  picture.Fill(left, top + 1, left, bottom - 1, {0xBA, 0x1F});
  picture.Fill(right, top + 1, right, bottom - 1, {0xBA, 0x1F});
  // The caller's picture is changed in place and handed back, so further writes can be chained
  // onto it.
  return picture.Put(left, top, {0xC9, 0x1F})
      .Put(right, top, {0xBB, 0x1F})
      .Put(left, bottom, {0xC8, 0x1F})
      .Put(right, bottom, {0xBC, 0x1F});
}

TEST(BoxWindow, TwentyByTenExplodesInNineStages) {
  ui::InstallHeadless();
  ui::BoxWindow window = Box(11, 5, 30, 14);
  const ui::BoxStages stages = ui::ExplodeStages(window);
  // Half of each side less 0.55 gives the reach: 20 / 2 - 0.55 = 9.45 across and 10 / 2 - 0.55 =
  // 4.45 down. The whole part of the larger is the count, 9. The larger side moves one cell a
  // stage and the smaller in proportion.
  EXPECT_EQ(stages.Count, 9);
  EXPECT_DOUBLE_EQ(stages.StepX, 1.0);
  EXPECT_DOUBLE_EQ(stages.StepY, 4.45 / 9.45);
  EXPECT_EQ(ui::StageRect(window, stages, 0), (ui::BoxRect{11, 5, 30, 14}));
  // 8 x 0.4709 = 3.77: top drops the fraction, bottom rounds.
  EXPECT_EQ(ui::StageRect(window, stages, 8), (ui::BoxRect{19, 8, 22, 10}));
  // One step down is 0.47, which both dropping and rounding turn into 0, so only the sides move
  // in.
  EXPECT_EQ(ui::StageRect(window, stages, 1), (ui::BoxRect{12, 5, 29, 14}));
}

TEST(BoxWindow, ExplodeStagesCountAlongTheLargerSide) {
  struct Case {
    int width, height;
    int count;
    double stepX, stepY;
  };
  // For a height of 1, half less 0.55 is below zero, hence the replacement 1 / (9 + 1) = 0.1 in
  // the second case. In the last case both sides are that small and the count is 0.
  const std::vector<Case> cases = {
      {10, 20, 9, 4.45 / 9.45, 1.0},       // taller than wide
      {20, 1, 9, 1.0, (1.0 / 10) / 9.45},  // one row: the small side becomes 1/(N+1)
      {6, 6, 2, 1.0, 1.0},                 // square: across counts
      {1, 1, 0, 0.0, 0.0},                 // nothing to stage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // With the corner at 1, 1 the right and bottom edges equal the width and height.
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
  // Stages 8 to 0 make nine pauses of 15 ms, 135 in all. The tone is 1320 - 35 x stage, so stage 8
  // sounds 1040 and the full box 1320; the closing 0 ends the sound.
  EXPECT_EQ(console.Pauses(), std::vector<unsigned>(9, 15));
  EXPECT_EQ(console.NowMs(), 135u);
  std::vector<unsigned> tones;
  for (const auto& tone : console.Tones()) tones.push_back(tone.Hz);
  EXPECT_EQ(tones,
            (std::vector<unsigned>{1040, 1075, 1110, 1145, 1180, 1215, 1250, 1285, 1320, 0}));
  EXPECT_EQ(console.Tones().front().AtMs, 0u);
  // Each stage's tone starts before its pause, so the second comes one delay after the first.
  EXPECT_EQ(console.Tones()[1].AtMs, 15u);
  // The last stage is the whole box, framed, and nothing beside it.
  screentest::ScreenPicture expected(std::vector<ui::Cell>(80 * 25));
  EXPECT_TRUE(screentest::ScreenIs(FramedBox(expected, 11, 5, 30, 14)));
}

TEST(BoxWindow, MoreThanTenStagesSkipEveryOtherOne) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  ui::BoxWindow window = Box(1, 1, 30, 10);  // 14 stages
  window.Noise = true;
  ASSERT_EQ(ui::ExplodeStages(window).Count, 14);
  // Skipping by two from 13 would end at stage 1, so stage 0 is added to leave the whole box on
  // the screen.
  ui::ExplodeBox(window);
  std::vector<unsigned> tones;
  for (const auto& tone : console.Tones()) tones.push_back(tone.Hz);
  // Stages 13, 11, 9, 7, 5, 3, 1, 0.
  EXPECT_EQ(tones, (std::vector<unsigned>{865, 935, 1005, 1075, 1145, 1215, 1285, 1320, 0}));

  // Imploding puts back the screen from CoveredSave, so it must be filled first. Only the tones
  // are checked here, so saving the box itself does no harm.
  ASSERT_TRUE(ui::SaveRect(1, 1, 30, 10, true, window.CoveredSave));
  // The console still holds the nine tones of the explosion; the implosion's start after them.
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
  // Saved before the fill, so that the block holds the background and not the box.
  ASSERT_TRUE(ui::SaveRect(11, 5, 30, 14, true, window.CoveredSave));
  ui::FillRect(11, 5, 30, 14, ' ', 0x17);
  ui::ImplodeBox(window);
  // Stage 0 is already on the screen, so only stages 1 to 8 pause, at the default delay.
  EXPECT_EQ(console.Pauses(), std::vector<unsigned>(8, 15));
  // Only the last stage, 19..22 x 8..10, still shows the box; its border is a frame.
  screentest::ScreenPicture lastStage(original);
  EXPECT_TRUE(screentest::ScreenIs(FramedBox(lastStage, 19, 8, 22, 10)));
  // ImplodeBox leaves its smallest stage standing and keeps the save; this restore clears the last
  // of the box.
  ui::RestoreRect(11, 5, 30, 14, true, window.CoveredSave);
  EXPECT_TRUE(screentest::ScreenIs(screentest::ScreenPicture(original)));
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
    // Both styles save the same amount: two cells for each of the 4 rows and one for each of the
    // 10 columns, 18 cells, doubled to 36.
    EXPECT_EQ(window.ShadowSaveSize, (2 * 4 + 10) * 2);
    ui::DrawShadow(window);
    // Below the box from its second column and right of it from its second row (the top row
    // casts none): half and full blocks, or the cells there recoloured, one column further
    // out and two wide.
    screentest::ScreenPicture shadowed(original);
    if (style == 0) {
      shadowed.Fill(11, 9, 20, 9, {0xDF, 0x08}).Fill(20, 6, 20, 8, {0xDB, 0x08});
    } else {
      shadowed.Recolor(12, 9, 21, 9, 0x08).Recolor(20, 6, 21, 8, 0x08);
    }
    EXPECT_TRUE(screentest::ScreenIs(shadowed));
    ui::RestoreShadow(window);
    EXPECT_TRUE(window.ShadowSave.Empty());
    EXPECT_TRUE(screentest::ScreenIs(screentest::ScreenPicture(original)));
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
  // The title stands in the middle of the top line; the shadow recolours what it falls on.
  screentest::ScreenPicture open(original);
  // The title starts at 5 + (20 - 7) / 2 = 11, the odd half column dropped, so the wider gap is on
  // the right.
  FramedBox(open, 5, 3, 24, 12).Write(11, 3, "Colours", 0x1E);
  open.Recolor(7, 13, 26, 13, 0x08).Recolor(25, 4, 26, 12, 0x08);
  EXPECT_TRUE(screentest::ScreenIs(open));
  EXPECT_EQ(console.Pauses().size(), 9u);
  ui::CloseBoxWindow(window, ui::DoubleFrameChars);
  EXPECT_TRUE(screentest::ScreenIs(screentest::ScreenPicture(original)));
  EXPECT_TRUE(window.CoveredSave.Empty());
}

// The shadow is on so that opening needs a second block. Failing either the first or the second
// allocation must stop the open before anything is drawn, and a block already taken must be given
// back, which the heap count checks.
TEST(BoxWindow, OpenWithoutMemoryLeavesTheScreenAlone) {
  for (std::size_t failing : {1u, 2u}) {
    ui::InstallHeadless();
    screentest::PaintBackground();
    const std::vector<ui::Cell> original = ui::ScreenCells();
    const std::size_t heap = ui::HeapInUse();
    ui::BoxWindow window = Box(5, 3, 24, 12);
    window.Shadow = true;
    ui::FailAllocationAfter(failing);
    EXPECT_FALSE(ui::OpenBoxWindow(window, ui::DoubleFrameChars, {}));
    // Zero lifts the forced failure before the checks and the next round.
    ui::FailAllocationAfter(0);
    EXPECT_EQ(ui::ScreenCells(), original);
    EXPECT_EQ(ui::HeapInUse(), heap);
  }
}

}  // namespace
