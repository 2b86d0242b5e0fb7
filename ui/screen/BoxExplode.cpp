// Exploding and imploding boxes: the box grows from its centre in stages and shrinks back,
// each stage a blank, optionally framed rectangle, with an optional rising tone.
#include <cmath>

#include "ui/console/Timing.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace ui {
namespace {

// Guards the stage arithmetic against a product like 3 x (1/3) landing just below a whole.
constexpr double Slack = 1e-9;

int Dropped(double value) {
  return static_cast<int>(std::floor(value + Slack));
}
// Half away from zero, as lround, for the values met here (never a negative half); floor
// needs no maths library, so the programs load one shared library fewer.
int Rounded(double value) {
  return static_cast<int>(std::floor(value + Slack + 0.5));
}

unsigned StageTone(int stage) {
  return static_cast<unsigned>(1320 - 35 * stage);
}

void DrawStage(const BoxWindow& window, const BoxRect& rect) {
  if (rect.Right < rect.Left || rect.Bottom < rect.Top) return;
  FillRect(rect.Left, rect.Top, rect.Right, rect.Bottom, ' ', window.BodyAttr);
  if (window.Framed) {
    DrawFrame(rect.Left, rect.Top, rect.Right, rect.Bottom, window.FrameAttr, window.HeaderAttr,
              {});
  }
}

// Puts back every cell of `previous` that lies on or outside the border of `stage`.
void UncoverOutside(const BoxWindow& window, const BoxRect& previous, const BoxRect& stage) {
  const int width = window.Rect().Width();
  const int height = window.Rect().Height();
  const std::uint8_t* saved = window.CoveredSave.Data();
  for (int row = previous.Top; row <= previous.Bottom; ++row) {
    for (int column = previous.Left; column <= previous.Right; ++column) {
      // Border cells of the stage are given back too; a framed box gets its frame drawn over them
      // afterwards. A box one row high has no row border, since its only row would otherwise count
      // as border and be uncovered whole at the first stage. The same goes for one column.
      bool rowBorder = height > 1 && (row <= stage.Top || row >= stage.Bottom);
      bool columnBorder = width > 1 && (column <= stage.Left || column >= stage.Right);
      if (!rowBorder && !columnBorder) continue;
      // CoveredSave holds the whole box row by row, two bytes a cell, whatever the stage. In a box
      // 10 wide, the cell 2 rows down and 3 columns across is at (20 + 3) * 2 = 46.
      std::size_t at =
          (static_cast<std::size_t>(row - window.Top) * width + column - window.Left) * 2;
      if (at + 1 < window.CoveredSave.Size()) PutCell(column, row, Cell{saved[at], saved[at + 1]});
    }
  }
}

}  // namespace

BoxStages ExplodeStages(const BoxWindow& window) {
  const double hx = window.Rect().Width() / 2.0 - 0.55;
  const double hy = window.Rect().Height() / 2.0 - 0.55;
  const bool acrossLarger = hx >= hy;
  const double big = acrossLarger ? hx : hy;
  double small = acrossLarger ? hy : hx;
  BoxStages stages;
  stages.Count = Rounded(big - Slack);
  if (stages.Count <= 0) return BoxStages{};
  if (small < 1.0) small = 1.0 / (stages.Count + 1);
  stages.StepX = acrossLarger ? 1.0 : small / big;
  stages.StepY = acrossLarger ? small / big : 1.0;
  return stages;
}

BoxRect StageRect(const BoxWindow& window, const BoxStages& stages, int stage) {
  const double dx = stage * stages.StepX;
  const double dy = stage * stages.StepY;
  // Stage 8 of the 20 by 10 box has dx 8 and dy about 3.77: the top moves 3 rows and the bottom 4,
  // leaving 4 columns by 3 rows.
  return {window.Left + Dropped(dx), window.Top + Dropped(dy), window.Right - Rounded(dx),
          window.Bottom - Rounded(dy)};
}

void ExplodeBox(const BoxWindow& window) {
  const BoxStages stages = ExplodeStages(window);
  for (int i = stages.Count - 1; i >= 0; --i) {
    DrawStage(window, StageRect(window, stages, i));
    if (window.Noise) Tone(StageTone(i));
    // More than 10 stages are taken two at a time, but the count still ends on the whole box: from
    // 12 stages it draws 11, 9, 7, 5, 3, 1, 0.
    if (stages.Count > 10 && i > 1) --i;
    Pause(window.Delay);
  }
  if (window.Noise && stages.Count > 0) Silence();
}

void ImplodeBox(const BoxWindow& window) {
  const BoxStages stages = ExplodeStages(window);
  BoxRect previous = StageRect(window, stages, 0);
  for (int i = 1; i < stages.Count; ++i) {
    const BoxRect stage = StageRect(window, stages, i);
    UncoverOutside(window, previous, stage);
    if (window.Framed && stage.Right >= stage.Left && stage.Bottom >= stage.Top) {
      DrawFrame(stage.Left, stage.Top, stage.Right, stage.Bottom, window.FrameAttr,
                window.HeaderAttr, {});
    }
    if (window.Noise) Tone(StageTone(i));
    // Skips likewise, yet keeps the smallest stage: with 12 stages it draws 1, 3, 5, 7, 9, 11.
    if (stages.Count > 10 && i < stages.Count - 2) ++i;
    Pause(window.Delay);
    // Everything outside this stage is back already, so the next pass only goes through its
    // rectangle.
    previous = stage;
  }
  if (window.Noise && stages.Count > 1) Silence();
}

}  // namespace ui
