// The screen room's module-wide records, all in one struct, so that the room's one reset
// (ResetScreenRecords) is an assignment of a fresh one and a record added here cannot miss
// it: every member starts as a program starts.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/screen/Cell.h"
#include "ui/screen/FrameChars.h"

namespace ui {

struct ScreenRecords {
  int Width = StandardWidth;
  int Height = StandardHeight;
  std::vector<Cell> Cells = std::vector<Cell>(StandardWidth * StandardHeight);
  CursorState Cursor;
  std::uint64_t Generation = 0;  // ScreenGeneration
  std::uint8_t VideoMode = 3;
  bool InColorCard = false;
  bool ColorMapping = true;
  FrameChars Frame = DoubleFrameChars;
  std::uint8_t NewWindowShadowStyle = 1;
};

ScreenRecords& TheScreenRecords();

// Back to a blank 80 x 25 screen with a normal cursor, video mode 3 on a colour card with
// mapping on, double frame characters and recoloured shadows for new windows (start-up and
// tests). The change counter goes on counting.
void ResetScreenRecords();

}  // namespace ui
