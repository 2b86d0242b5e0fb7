// What the terminal backend takes from the environment and the terminal's abilities: the
// video mode (colour, grey or monochrome), whether there is a mouse, how long a lone Esc
// waits for the rest of a sequence, and whether glyphs are shown in ASCII. Kept apart from the
// terminal so the rules can be tested.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/terminal/ScreenLook.h"

namespace ui::terminal {

// The environment as found; null where a variable is not set.
struct TerminalFacts {
  const char* VideoModeSetting = nullptr;  // ORLAN_VIDEO_MODE: 0, 2, 3 or 7
  const char* NoColor = nullptr;           // NO_COLOR: set and not empty asks for no colour
  const char* MouseSetting = nullptr;      // ORLAN_MOUSE: 0 turns the mouse off
  const char* EscDelay = nullptr;          // ESCDELAY: milliseconds
  const char* AsciiSetting = nullptr;      // ORLAN_ASCII: set, and not empty or 0, asks for ASCII
  std::string_view Term;
  bool HasColours = false;   // the terminal shows at least 8 colours
  bool HasMouseKey = false;  // its description names mouse reports (kmous)
};

struct TerminalSettings {
  std::uint8_t VideoMode = 3;
  RenderStyle Style = RenderStyle::Colour;
  bool Mouse = false;
  int EscDelayMs = 25;
  bool Ascii = false;  // ASCII stand-ins for the glyphs, whatever the locale
};

TerminalSettings ChooseSettings(const TerminalFacts& facts);
// Whether the terminal is taken as UTF-8 in place of the character type locale: `resolved`
// is what it resolved to (null where the one asked for is not installed), `requested` the
// name asked for (LC_ALL, LC_CTYPE or LANG, the first set). The C (POSIX) locale names no
// character set and is taken as UTF-8; a locale not installed only where its name says UTF-8.
bool TakeUtf8ForLocale(const char* resolved, const char* requested);
// The character type locale's name as the environment asks for it; null if none is set.
const char* RequestedLocale();
// Reads the variables of the environment into `facts`.
void ReadEnvironment(TerminalFacts& facts);

}  // namespace ui::terminal
