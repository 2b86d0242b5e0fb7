/*
 * Draws box outlines and their titles in the frame characters held in the screen records.
 * DrawFrame takes no character set, so a caller picks one beforehand. Parts off the screen are
 * dropped by PutCell.
 */
#include "ui/screen/Frame.h"

#include "ui/screen/Screen.h"
#include "ui/screen/ScreenRecords.h"

namespace ui {

FrameChars CurrentFrameChars() {
  return TheScreenRecords().Frame;
}
void SetFrameChars(const FrameChars& frame) {
  TheScreenRecords().Frame = frame;
}

void DrawFrame(int left, int top, int right, int bottom, std::uint8_t frameAttr,
               std::uint8_t titleAttr, std::string_view title) {
  const FrameChars& f = TheScreenRecords().Frame;
  const auto line = [&](int row, std::uint8_t leftCorner, std::uint8_t rightCorner) {
    PutCell(left, row, Cell{leftCorner, frameAttr});
    FillRect(left + 1, row, right - 1, row, f[4], frameAttr);
    PutCell(right, row, Cell{rightCorner, frameAttr});
  };
  line(top, f[0], f[2]);
  for (int row = top + 1; row < bottom; ++row) {
    PutCell(left, row, Cell{f[5], frameAttr});
    PutCell(right, row, Cell{f[5], frameAttr});
  }
  // A box one row high keeps just its top line.
  if (bottom > top) line(bottom, f[1], f[3]);
  int inside = right - left - 1;
  if (!title.empty() && inside > 0) {
    std::string_view cut = title.substr(0, static_cast<std::size_t>(inside));
    int length = static_cast<int>(cut.size());
    // Columns 1 to 10 with a 4-letter title: 1 + (10 - 4) / 2 starts it at column 4. An odd spare
    // column falls on the right.
    WriteAt(cut, top, left + (right - left + 1 - length) / 2, titleAttr);
  }
}

}  // namespace ui
