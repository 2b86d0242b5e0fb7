// A framed box with its effects: the staged explode and implode, the shadow in both styles,
// and the saved screen under box and shadow. Menus use it for their submenus; the toolkit's
// own windows (colour chooser, pick lists) use it through OpenBoxWindow/CloseBoxWindow.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"

namespace ui {

// Corners inclusive: a box from column 3 to 5 is 3 wide.
struct BoxRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  constexpr int Width() const { return Right - Left + 1; }
  constexpr int Height() const { return Bottom - Top + 1; }
  bool operator==(const BoxRect&) const = default;
};

struct BoxWindow {
  bool Framed = true;
  bool Explode = false;
  bool Shadow = false;
  bool Noise = false;
  std::uint16_t Delay = 15;      // ms between stages; 0 turns exploding off
  std::uint8_t ShadowStyle = 1;  // 0 block characters, 1 recoloured cells
  std::uint8_t Left = 1, Top = 1, Right = 1, Bottom = 1;
  std::uint8_t FrameAttr = 0x07, BodyAttr = 0x07, HeaderAttr = 0x07, ShadowAttr = 0x07;
  SaveArea CoveredSave;
  SaveArea ShadowSave;
  std::uint16_t ShadowSaveSize = 0;

  constexpr BoxRect Rect() const { return {Left, Top, Right, Bottom}; }
};

// The toolkit's shadow style for new windows.
std::uint8_t NewWindowShadowStyle();
void SetNewWindowShadowStyle(std::uint8_t style);

// Stages of explode and implode: how many, and how far each moves the sides along the
// columns and the rows. Stage 0 is the whole box.
struct BoxStages {
  int Count = 0;
  double StepX = 0.0;
  double StepY = 0.0;
};

// A box explodes and implodes only with a delay between its stages.
inline bool Exploding(const BoxWindow& window) {
  return window.Explode && window.Delay != 0;
}
BoxStages ExplodeStages(const BoxWindow& window);
BoxRect StageRect(const BoxWindow& window, const BoxStages& stages, int stage);

// The staged opening and closing in the current frame characters. Implode puts the cells
// back from CoveredSave stage by stage; the caller then restores the whole box.
void ExplodeBox(const BoxWindow& window);
void ImplodeBox(const BoxWindow& window);

// The shadow right of and below the box: save the strips it covers (false when the memory
// is not there), draw it in the window's style, and put the strips back.
bool SaveShadow(BoxWindow& window);
void DrawShadow(const BoxWindow& window);
void RestoreShadow(BoxWindow& window);

// Saves what the box and (when it has one) its shadow cover; false, with neither kept, when
// the memory is not there.
bool SaveBoxAreas(BoxWindow& window);

// A toolkit window over the screen: the caller sets the corners, attributes and effects of
// `window`; `frame` (NoFrameChars for none) decides Framed. Saves what the box and shadow
// cover, then explodes, clears, frames with the title and casts the shadow. False, with the
// screen as it was, when the save areas cannot be had.
bool OpenBoxWindow(BoxWindow& window, const FrameChars& frame, std::string_view title);
// Takes the window off again: shadow, implode, the cells under the box.
void CloseBoxWindow(BoxWindow& window, const FrameChars& frame);

}  // namespace ui
