/*
 * Keeps the display's mode and adapter settings and turns colour attributes into ones a monochrome
 * screen can show. MapAttribute reads the settings at each call, so a change affects later
 * mappings only.
 */
#include "ui/screen/VideoMode.h"

#include <array>

#include "ui/screen/ScreenRecords.h"

namespace ui {
namespace {

constexpr std::array<std::uint8_t, 16> GreyShade = {0, 1, 7, 7, 7, 7, 7,  7,
                                                    7, 7, 7, 7, 7, 7, 15, 15};

}  // namespace

std::uint8_t VideoMode() {
  return TheScreenRecords().VideoMode;
}
void SetVideoMode(std::uint8_t mode) {
  TheScreenRecords().VideoMode = mode;
}
bool InColorCard() {
  return TheScreenRecords().InColorCard;
}
void SetInColorCard(bool present) {
  TheScreenRecords().InColorCard = present;
}
bool MonochromeScreen() {
  const std::uint8_t mode = VideoMode();
  return !InColorCard() && (mode == 0 || mode == 2 || mode == 7);
}
bool ColorMapping() {
  return TheScreenRecords().ColorMapping;
}
void SetColorMapping(bool on) {
  TheScreenRecords().ColorMapping = on;
}

// In mode 7 without an InColor card, 0x1E becomes 0x0F: the shades are 15 on 1, and the background
// drops to 0. 0x4F becomes 0x70, as background 4 is first shaded to 7, which selects reverse.
std::uint8_t MapAttribute(std::uint8_t attr) {
  if (!ColorMapping()) return attr;
  std::uint8_t fore = attr & 0x0F;
  std::uint8_t back = (attr >> 4) & 0x07;
  bool blink = (attr & 0x80) != 0;
  if (MonochromeScreen()) {
    fore = GreyShade[fore];
    back = GreyShade[back];
  }
  if (VideoMode() == 7 && !InColorCard() && (fore != 0 || back != 0)) {
    if (fore == 0 || back == 7) {
      fore = 0;
      back = 7;
    } else {
      back = 0;
    }
  }
  // Blink was set aside above, so neither shading nor the reverse test sees it.
  if (blink) back |= 0x08;
  return static_cast<std::uint8_t>(back * 16 + fore);
}

}  // namespace ui
