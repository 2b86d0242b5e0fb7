/*
 * Keeps the video mode, the InColor flag and the mapping switch as shared state that MapAttribute
 * reads afresh on each call, so a change reaches only attributes mapped after it.
 */
#include "ui/screen/VideoMode.h"

#include <array>

namespace ui {
namespace {

std::uint8_t videoMode = 3;
bool inColor = false;
bool colorMapping = true;

constexpr std::array<std::uint8_t, 16> GreyShade = {0, 1, 7, 7, 7, 7, 7,  7,
                                                    7, 7, 7, 7, 7, 7, 15, 15};

}  // namespace

std::uint8_t VideoMode() {
  return videoMode;
}
void SetVideoMode(std::uint8_t mode) {
  videoMode = mode;
}
bool InColorCard() {
  return inColor;
}
void SetInColorCard(bool present) {
  inColor = present;
}
bool MonochromeScreen() {
  return !inColor && (videoMode == 0 || videoMode == 2 || videoMode == 7);
}
bool ColorMapping() {
  return colorMapping;
}
void SetColorMapping(bool on) {
  colorMapping = on;
}

std::uint8_t MapAttribute(std::uint8_t attr) {
  if (!colorMapping) return attr;
  std::uint8_t fore = attr & 0x0F;
  std::uint8_t back = (attr >> 4) & 0x07;
  bool blink = (attr & 0x80) != 0;
  if (MonochromeScreen()) {
    fore = GreyShade[fore];
    back = GreyShade[back];
  }
  // Mode 7 ends with either black on 7 or the foreground on black: 0x1E becomes 0x0F, while 0x4F,
  // its background shaded to 7, becomes 0x70. Black on black stays as it is, so hidden text
  // remains hidden.
  if (videoMode == 7 && !inColor && (fore != 0 || back != 0)) {
    if (fore == 0 || back == 7) {
      fore = 0;
      back = 7;
    } else {
      back = 0;
    }
  }
  if (blink) back |= 0x08;
  return static_cast<std::uint8_t>(back * 16 + fore);
}

}  // namespace ui
