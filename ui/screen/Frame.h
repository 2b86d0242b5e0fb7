// Box frames: the current frame characters of the toolkit and DrawFrame with its title.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen/FrameChars.h"

namespace ui {

FrameChars CurrentFrameChars();
void SetFrameChars(const FrameChars& frame);

// The frame in the current characters; a non-empty title, cut to the inside width, is
// centred on the top line in its own attribute.
void DrawFrame(int left, int top, int right, int bottom, std::uint8_t frameAttr,
               std::uint8_t titleAttr, std::string_view title);

// Sets the frame characters for one call and puts the previous ones back.
class ScopedFrameChars {
 public:
  explicit ScopedFrameChars(const FrameChars& frame) : saved_(CurrentFrameChars()) {
    SetFrameChars(frame);
  }
  ~ScopedFrameChars() { SetFrameChars(saved_); }
  ScopedFrameChars(const ScopedFrameChars&) = delete;
  ScopedFrameChars& operator=(const ScopedFrameChars&) = delete;

 private:
  FrameChars saved_;
};

}  // namespace ui
