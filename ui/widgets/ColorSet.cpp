/*
 * Builds one constant colour table at compile time and looks up attributes in it or in another set
 * the caller passes. The screen is asked on each lookup whether it is monochrome, so a set holds
 * both halves and needs no change when the mode does.
 */
#include "ui/widgets/ColorSet.h"

#include "ui/screen/VideoMode.h"

namespace ui {
namespace {

constexpr ColorSet ToolkitColors() {
  ColorSet colors;
  auto set = [&colors](ColorRole role, std::uint8_t color, std::uint8_t mono) {
    // Roles count from 1, the array from 0: ListSelected (4) fills index 3. Pairs not set here
    // keep 0x07 in both halves.
    colors.Pairs[static_cast<int>(role) - 1] = ColorPair{color, mono};
  };
  set(ColorRole::ListHeader, 0x0B, 0x0F);
  set(ColorRole::ListMark, 0x0E, 0x0F);
  set(ColorRole::ListFrame, 0x03, 0x07);
  set(ColorRole::ListSelected, 0x70, 0x70);
  set(ColorRole::Shadow, 0x08, 0x70);
  set(ColorRole::Error, 0x4F, 0x70);
  set(ColorRole::EditorPrompt, 0x30, 0x07);
  set(ColorRole::EditorStatus, 0x30, 0x70);
  set(ColorRole::EditorStatusValue, 0x3F, 0x70);
  set(ColorRole::EditorFrame, 0x03, 0x07);
  set(ColorRole::EditorHeader, 0x0B, 0x0F);
  set(ColorRole::ListText, 0x07, 0x07);
  set(ColorRole::ListInfo, 0x03, 0x07);
  set(ColorRole::EditorControl, 0x0C, 0x0F);
  set(ColorRole::EditorBlock, 0x70, 0x70);
  set(ColorRole::EditorText, 0x07, 0x07);
  return colors;
}

constexpr ColorSet toolkitColors = ToolkitColors();

}  // namespace

std::uint8_t RoleAttr(const ColorSet& colors, ColorRole role) {
  const ColorPair& pair = colors.Pairs[static_cast<int>(role) - 1];
  return MonochromeScreen() ? pair.Mono : pair.Color;
}

const ColorSet& ToolkitColorSet() {
  return toolkitColors;
}

}  // namespace ui
