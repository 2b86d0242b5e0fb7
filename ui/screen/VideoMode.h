// What the display reports about itself: the BIOS video mode and the adapter, and the
// toolkit's colour-mapping switch that makes colour designs readable on monochrome screens.
#pragma once

#include <cstdint>

namespace ui {

// 0 and 2: 40/80-column black and white; 3: 80-column colour; 7: monochrome adapter.
std::uint8_t VideoMode();
void SetVideoMode(std::uint8_t mode);
// A Hercules InColor card reports mode 7 yet shows colour.
bool InColorCard();
void SetInColorCard(bool present);
// True on the black-and-white and monochrome modes (0, 2, 7) unless an InColor card shows
// colour: the screens on which the toolkit draws its monochrome colours.
bool MonochromeScreen();

bool ColorMapping();
void SetColorMapping(bool on);

// Attribute as the current screen can show it (foreground bits 0-3, background 4-6, blink 7).
std::uint8_t MapAttribute(std::uint8_t attr);

}  // namespace ui
