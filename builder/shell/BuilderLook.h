// The builder's own look: the command menu's colours and the prompt row's two attributes,
// in a colour and a monochrome set.
#pragma once

#include <cstdint>

#include "menu/MenuModel.h"

namespace builder {

struct BuilderLook {
  menu::MenuColors Menu;
  std::uint8_t Prompt = 0x0E;
  std::uint8_t Input = 0x0E;
};

inline constexpr BuilderLook ColorLook = {
    {0x17, 0x4E, 0x1B, 0x7E, 0x1E, 0x0E, 0x17, 0x03}, 0x0E, 0x0E};
inline constexpr BuilderLook MonochromeLook = {
    {0x07, 0x70, 0x07, 0x70, 0x09, 0x07, 0x07, 0x07}, 0x0F, 0x0F};

// Monochrome in video modes 2 (black and white) and 7, unless the card is an InColor one.
bool WantsMonochromeLook(std::uint8_t videoMode, bool inColorCard);
const BuilderLook& ChooseLook(std::uint8_t videoMode, bool inColorCard);

}  // namespace builder
