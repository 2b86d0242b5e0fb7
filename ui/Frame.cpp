/*
 * Draws frames in a process-wide set of characters that SetFrameChars replaces for later calls. In
 * the set, 0 and 1 are the left corners, top and bottom, 2 and 3 the right ones, 4 the horizontal
 * line and 5 the vertical.
 */
#include "ui/Frame.h"

#include <string>

#include "ui/Screen.h"

namespace ui {
namespace {

FrameChars currentFrame = DoubleFrameChars;

}  // namespace

FrameChars CurrentFrameChars() {
  return currentFrame;
}
void SetFrameChars(const FrameChars& frame) {
  currentFrame = frame;
}

void DrawFrame(int left, int top, int right, int bottom, std::uint8_t frameAttr,
               std::uint8_t titleAttr, std::string_view title) {
  const FrameChars& f = currentFrame;
  int inside = right - left - 1;
  // A negative count would become a huge size, so narrow boxes get an empty line.
  std::string line(inside > 0 ? inside : 0, static_cast<char>(f[4]));
  WriteAt(std::string(1, static_cast<char>(f[0])) + line + static_cast<char>(f[2]), top, left,
          frameAttr);
  for (int row = top + 1; row < bottom; ++row) {
    WriteAt(std::string(1, static_cast<char>(f[5])), row, left, frameAttr);
    WriteAt(std::string(1, static_cast<char>(f[5])), row, right, frameAttr);
  }
  // A box of one row keeps just its top edge.
  if (bottom > top) {
    WriteAt(std::string(1, static_cast<char>(f[1])) + line + static_cast<char>(f[3]), bottom, left,
            frameAttr);
  }
  if (!title.empty() && inside > 0) {
    std::string_view cut = title.substr(0, static_cast<std::size_t>(inside));
    int length = static_cast<int>(cut.size());
    // Centres over the full width: from 10 to 29, six letters start at 17.
    WriteAt(cut, top, left + (right - left + 1 - length) / 2, titleAttr);
  }
}

}  // namespace ui
