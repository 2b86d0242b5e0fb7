// Options of the toolkit's windows (pick lists, directory lists, editors): bits a caller
// adds to, or takes from, the default set.
#pragma once

#include <cstdint>

namespace ui {

using WindowOptions = std::uint16_t;

inline constexpr WindowOptions WindowFramed = 0x0001;  // a frame round the window
inline constexpr WindowOptions WindowShadow = 0x0002;  // a shadow right of and below it

inline constexpr WindowOptions ToolkitWindowOptions = 0;

// The options of a window whose caller names none (ToolkitWindowOptions at start).
WindowOptions DefaultWindowOptions();
void SetDefaultWindowOptions(WindowOptions options);

}  // namespace ui
