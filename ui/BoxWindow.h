// A framed box with its effects: the staged explode and implode, the shadow in both styles,
// and the saved screen under box and shadow. Menus use it for their submenus; the toolkit's
// own windows (colour chooser, pick lists) use it through OpenBoxWindow/CloseBoxWindow.
#pragma once

#include <cstdint>

#include "ui/Frame.h"
#include "ui/Screen.h"

namespace ui {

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
};

// The toolkit's shadow style for new windows.
std::uint8_t NewWindowShadowStyle();
void SetNewWindowShadowStyle(std::uint8_t style);

}  // namespace ui
