// Code page 437's line and block characters as shapes, so that frames join in a picture
// whatever font draws the letters.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

inline constexpr int CellWidth = 10;
inline constexpr int CellHeight = 20;

// The shades (light, medium, dark) are patterns of dots that the picture defines once a
// colour: their id, and the definition.
std::string ShadeId(std::uint8_t code, const std::string& colour);
std::string DefineShade(std::uint8_t code, const std::string& colour);

// SVG elements that draw the character in the cell whose top left corner is (x, y), in
// `colour`; empty when the character is not a line or block character.
std::string DrawLineOrBlock(std::uint8_t code, int x, int y, const std::string& colour);

}  // namespace screens
