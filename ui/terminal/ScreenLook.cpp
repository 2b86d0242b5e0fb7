#include "ui/terminal/ScreenLook.h"

#include <array>
#include <cwchar>
#include <string_view>

#include "ui/screen/Cp437.h"

namespace ui::terminal {
namespace {

constexpr std::array<int, 8> TerminalOrder = {0, 4, 2, 6, 1, 5, 3, 7};

// Shades of grey for the colours by their brightness: black, dark grey, light grey, white
// in front; black or light grey behind.
constexpr std::array<int, 16> GreyFore = {0, 8, 8, 7, 8, 8, 8, 7, 8, 7, 7, 15, 7, 15, 15, 15};
constexpr std::array<int, 8> GreyBack = {0, 0, 0, 7, 0, 0, 0, 7};

// ASCII look-alikes for terminals that cannot show Unicode, of the codes above 0x7F and of
// the control-range glyphs: letters without their accents, lines and corners as - | +,
// blocks as #.
constexpr std::string_view HighLookAlikes =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--24!<>"
    "###|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";

constexpr std::string_view LowLookAlikes = " @@v****#o#mfdd*><|!PS_|^v><L-^v";

char32_t AsciiLookAlike(std::uint8_t code) {
  if (code < 0x20) return static_cast<char32_t>(LowLookAlikes[code]);
  if (code < 0x7F) return code;
  if (code == 0x7F) return '^';
  return static_cast<char32_t>(HighLookAlikes[code - 0x80]);
}

bool IsControl(char32_t ch) {
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

}  // namespace

RenderStyle StyleOfVideoMode(std::uint8_t mode) {
  if (mode == 7) return RenderStyle::Monochrome;
  if (mode == 0 || mode == 2) return RenderStyle::Grey;
  return RenderStyle::Colour;
}

int TerminalColour(int pcColour) {
  return (pcColour & 8) | TerminalOrder[pcColour & 7];
}

char32_t GlyphOf(std::uint8_t code, bool unicode) {
  if (code == 0) return ' ';
  char32_t glyph = unicode ? Cp437ToUnicode(code) : AsciiLookAlike(code);
  return IsControl(glyph) ? ' ' : glyph;
}

char32_t ShownGlyph(std::uint8_t code, bool unicode) {
  char32_t glyph = GlyphOf(code, unicode);
  if (unicode && wcwidth(static_cast<wchar_t>(glyph)) != 1) return GlyphOf(code, false);
  return glyph;
}

AttrLook LookOfAttribute(std::uint8_t attr, RenderStyle style, int colours) {
  AttrLook look;
  int fore = attr & 0x0F;
  int back = (attr >> 4) & 0x07;
  look.Blink = (attr & 0x80) != 0;
  if (style == RenderStyle::Monochrome) {
    // A monochrome adapter shows nothing for black on black, reverse video for black on
    // white, an underline for foreground 1, and intensity for foreground bit 3.
    if ((fore & 7) == 0 && back == 0) return AttrLook{.Hidden = true};
    look.Reverse = (fore & 7) == 0 && back == 7;
    look.Underline = (fore & 7) == 1;
    look.Bold = (fore & 8) != 0;
    return look;
  }
  if (style == RenderStyle::Grey) {
    int greyFore = GreyFore[fore];
    int greyBack = GreyBack[back];
    // Different colours that fall on the same grey would hide the text.
    if (greyFore == greyBack && fore != back) greyFore = greyBack == 0 ? 7 : 0;
    fore = greyFore;
    back = greyBack;
  }
  look.Foreground = TerminalColour(fore);
  look.Background = TerminalColour(back);
  if (colours < 16 && look.Foreground >= 8) {
    look.Foreground -= 8;
    look.Bold = true;
  }
  return look;
}

Cell PointerCell(Cell cell, std::uint16_t screenMask, std::uint16_t cursorMask) {
  auto word = static_cast<std::uint16_t>(cell.Attr << 8 | cell.Char);
  word = static_cast<std::uint16_t>((word & screenMask) ^ cursorMask);
  return Cell{static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

int CursorVisibility(const CursorState& cursor, int width, int height) {
  if (cursor.Hidden || (cursor.Shape & 0x2000) != 0) return 0;
  if (cursor.Column < 1 || cursor.Row < 1 || cursor.Column > width || cursor.Row > height) {
    return 0;
  }
  int start = (cursor.Shape >> 8) & 0x1F;
  int end = cursor.Shape & 0x1F;
  // An underline covers the lowest scan lines; a cursor from the upper half down is a block.
  return start <= end / 2 ? 2 : 1;
}

}  // namespace ui::terminal
