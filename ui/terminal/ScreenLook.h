// How a cell of the text screen looks on a terminal: the glyph of its code page 437 code and,
// from its PC attribute, the colours and attributes a terminal can show, by the display's
// video mode. Colours are given in the terminal's (curses) order, not the PC's.
#pragma once

#include <cstdint>

#include "ui/screen/Screen.h"

namespace ui::terminal {

enum class RenderStyle {
  Colour,      // mode 3: 16 foreground and 8 background colours
  Grey,        // modes 0 and 2: the colours as shades of grey
  Monochrome,  // mode 7: intensity, underline and reverse video, as a monochrome adapter shows
};

struct AttrLook {
  int Foreground = -1;  // terminal colour 0..15; -1 the terminal's own
  int Background = -1;  // terminal colour 0..7; -1 the terminal's own
  bool Bold = false;
  bool Blink = false;
  bool Underline = false;
  bool Reverse = false;
  bool Hidden = false;  // the character is not shown (a blank takes its place)
  bool operator==(const AttrLook&) const = default;
};

// The style each video mode is shown in: 7 monochrome, 0 and 2 grey, others colour.
RenderStyle StyleOfVideoMode(std::uint8_t mode);

// The terminal colour of a PC colour (0..15): the low three bits swap blue and red.
int TerminalColour(int pcColour);

// `unicode`: the terminal shows Unicode; otherwise ASCII look-alikes. Never a control
// character: code 0 and anything without a glyph is a blank.
char32_t GlyphOf(std::uint8_t code, bool unicode);
// The glyph as the terminal shows it: a Unicode glyph that the locale does not give exactly
// one cell (it would shift the rest of the row) becomes its ASCII look-alike.
char32_t ShownGlyph(std::uint8_t code, bool unicode);

// `colours`: how many colours the terminal has; below 16 bright foregrounds become bold.
AttrLook LookOfAttribute(std::uint8_t attr, RenderStyle style, int colours);

// The cell under the soft mouse pointer: (cell AND screen mask) XOR cursor mask, with the
// cell as attribute << 8 | character.
Cell PointerCell(Cell cell, std::uint16_t screenMask, std::uint16_t cursorMask);

// The terminal's cursor for the screen's: 0 hidden, 1 normal (underline), 2 block. A cursor
// off the screen or with the PC's "no cursor" bit (0x2000 in its shape) is hidden.
int CursorVisibility(const CursorState& cursor, int width, int height);

}  // namespace ui::terminal
