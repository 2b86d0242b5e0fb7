// Box frames: the current frame characters of the toolkit and DrawFrame with its title.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ui {

// Upper-left, lower-left, upper-right, lower-right, horizontal, vertical.
using FrameChars = std::array<std::uint8_t, 6>;
inline constexpr FrameChars NoFrameChars = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr FrameChars DoubleFrameChars = {0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA};

inline bool IsNoFrame(const FrameChars& frame) {
  return frame == NoFrameChars;
}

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
