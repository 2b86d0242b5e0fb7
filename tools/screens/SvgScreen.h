// A text screen as an SVG picture: PC colours, each cell 10 x 20, the letters in a
// monospaced font placed cell by cell, line and block characters drawn as shapes.
#pragma once

#include <string>
#include <vector>

#include "ui/screen/Screen.h"

namespace screens {

std::string ScreenToSvg(const std::vector<ui::Cell>& cells, int width, int height);

}  // namespace screens
