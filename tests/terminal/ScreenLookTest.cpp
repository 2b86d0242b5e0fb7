/*
 * Checks how PC text-mode values turn into what a terminal can show: colours, attribute bytes,
 * character codes, the mouse pointer's masks and the cursor's shape. The tests are independent,
 * and nearly all are tables or loops that pass plain values to functions of `ui::terminal` and
 * compare the results, with no terminal opened. The one state touched outside a test's own
 * variables is the process's character locale, which the cell-width test sets and puts back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "ui/terminal/ScreenLook.h"

namespace {

using ui::terminal::AttrLook;
using ui::terminal::LookOfAttribute;
using ui::terminal::RenderStyle;

// The PC keeps blue in bit 0 and red in bit 2, terminals the reverse, so the two bits change
// places while green (bit 1) and intensity (bit 3) stay: 1 becomes 4, 3 becomes 6, 12 becomes 9.
TEST(ScreenLook, PcColoursInTerminalOrder) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(ui::terminal::TerminalColour(colour), expected[colour]) << colour;
  }
}

// Bits 0-3 of an attribute are the foreground, 4-6 the background and 7 blink. So 0x1E, foreground
// 14 on background 1, gives 11 on 4 with 256 colours; with 8, foreground 11 becomes 3 plus bold.
// Fields a row leaves out keep their defaults and are compared too.
TEST(ScreenLook, AttributesByStyle) {
  struct Case {
    RenderStyle style;
    int colours;
    std::uint8_t attr;
    AttrLook look;
  } cases[] = {
      {RenderStyle::Colour, 256, 0x1E, {.Foreground = 11, .Background = 4}},
      {RenderStyle::Colour, 256, 0x07, {.Foreground = 7, .Background = 0}},
      {RenderStyle::Colour, 256, 0x8F, {.Foreground = 15, .Background = 0, .Blink = true}},
      {RenderStyle::Colour, 256, 0x4B, {.Foreground = 14, .Background = 1}},
      {RenderStyle::Colour, 8, 0x1E, {.Foreground = 3, .Background = 4, .Bold = true}},
      {RenderStyle::Colour, 8, 0x08, {.Foreground = 0, .Background = 0, .Bold = true}},
      // A monochrome adapter: reverse, underline, intensity, blank, blink.
      {RenderStyle::Monochrome, 256, 0x70, {.Reverse = true}},
      {RenderStyle::Monochrome, 256, 0x78, {.Bold = true, .Reverse = true}},
      {RenderStyle::Monochrome, 256, 0x01, {.Underline = true}},
      {RenderStyle::Monochrome, 256, 0x09, {.Bold = true, .Underline = true}},
      {RenderStyle::Monochrome, 256, 0x0F, {.Bold = true}},
      {RenderStyle::Monochrome, 256, 0x07, {}},
      {RenderStyle::Monochrome, 256, 0x1E, {.Bold = true}},
      {RenderStyle::Monochrome, 256, 0x87, {.Blink = true}},
      {RenderStyle::Monochrome, 256, 0x00, {.Hidden = true}},
      {RenderStyle::Monochrome, 256, 0x08, {.Hidden = true}},
      {RenderStyle::Monochrome, 256, 0x80, {.Hidden = true}},
      {RenderStyle::Monochrome, 256, 0x88, {.Hidden = true}},
      // Shades of grey, and text kept apart from a background of the same shade.
      {RenderStyle::Grey, 256, 0x1F, {.Foreground = 15, .Background = 0}},
      {RenderStyle::Grey, 256, 0x70, {.Foreground = 0, .Background = 7}},
      {RenderStyle::Grey, 256, 0x77, {.Foreground = 7, .Background = 7}},
      {RenderStyle::Grey, 256, 0x37, {.Foreground = 0, .Background = 7}},
      {RenderStyle::Grey, 256, 0x12, {.Foreground = 8, .Background = 0}},
  };
  for (const Case& c : cases) {
    AttrLook look = LookOfAttribute(c.attr, c.style, c.colours);
    // The attribute is cast to int because a `std::uint8_t` would print as a character, and
    // `std::dec` is needed because `std::hex` stays in force for the numbers after it.
    EXPECT_EQ(look, c.look) << "style " << static_cast<int>(c.style) << " colours " << c.colours
                            << " attr " << std::hex << int(c.attr) << ": fg " << std::dec
                            << look.Foreground << " bg " << look.Background << " bold " << look.Bold
                            << " blink " << look.Blink << " underline " << look.Underline
                            << " reverse " << look.Reverse << " hidden " << look.Hidden;
  }
}

TEST(ScreenLook, NoCodeBecomesAControlCharacter) {
  for (bool unicode : {true, false}) {
    for (int code = 0; code < 256; ++code) {
      char32_t glyph = ui::terminal::GlyphOf(static_cast<std::uint8_t>(code), unicode);
      // Both control ranges are shut out, 0x00-0x1F and 0x7F-0x9F; 0xA0, the no-break space that
      // code 0xFF gives, is the first value allowed again.
      EXPECT_TRUE(glyph >= 0x20 && !(glyph >= 0x7F && glyph < 0xA0))
          << "code " << code << " unicode " << unicode;
      if (!unicode) {
        EXPECT_LT(glyph, 0x7Fu) << code;
      }
    }
  }
}

TEST(ScreenLook, GlyphsOfFramesInUnicodeAndAscii) {
  struct Case {
    std::uint8_t code;
    char32_t unicode, ascii;
  } cases[] = {
      {0x00, U' ', ' '},      {0x04, U'\u2666', '*'}, {0xC9, U'\u2554', '+'},
      {0xCD, U'\u2550', '-'}, {0xBA, U'\u2551', '|'}, {0xC4, U'\u2500', '-'},
      {0xB3, U'\u2502', '|'}, {0xDF, U'\u2580', '#'}, {0xDB, U'\u2588', '#'},
      {0x82, U'\u00E9', 'e'}, {0xFF, U'\u00A0', ' '}, {'A', U'A', 'A'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::terminal::GlyphOf(c.code, true), c.unicode) << int(c.code);
    EXPECT_EQ(ui::terminal::GlyphOf(c.code, false), c.ascii) << int(c.code);
  }
}

TEST(ScreenLook, EveryGlyphTakesOneCellInAUtf8Locale) {
  // `wcwidth` depends on LC_CTYPE, so without a UTF-8 locale the widths would mean nothing; the
  // test stops here if the locale cannot be set.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int code = 0; code < 256; ++code) {
    char32_t glyph = ui::terminal::GlyphOf(static_cast<std::uint8_t>(code), true);
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1) << "code " << code;
  }
  // The locale belongs to the whole process; the checks above do not end the test when they fail,
  // so this is still reached.
  std::setlocale(LC_CTYPE, "C");
}

TEST(ScreenLook, SoftPointerMasks) {
  using ui::Cell;
  EXPECT_EQ(ui::terminal::PointerCell(Cell{'A', 0x1E}, 0x00FF, 0x4F00), (Cell{'A', 0x4F}));
  EXPECT_EQ(ui::terminal::PointerCell(Cell{'A', 0x1E}, 0x0000, 0x0F04), (Cell{0x04, 0x0F}));
  // The cell, attribute in the high byte, is ANDed with the first mask and then XORed with the
  // second: 0x1E41 & 0x77FF is 0x1641, and ^ 0x7700 gives 0x6141. An OR would give attribute 0x77
  // instead.
  EXPECT_EQ(ui::terminal::PointerCell(Cell{'A', 0x1E}, 0x77FF, 0x7700), (Cell{'A', 0x61}));
}

// The shape holds the start line in its high byte and the end line in its low one: 6 to 7 is a
// normal cursor (1), 0 to 7 a full block (2). Start 0x26, the hidden flag or a 1-based position
// outside 80 x 25 gives 0.
TEST(ScreenLook, CursorShapes) {
  struct Case {
    ui::CursorState cursor;
    int visibility;
  } cases[] = {
      {{.Column = 1, .Row = 1, .Shape = 0x0607}, 1},
      {{.Column = 80, .Row = 25, .Shape = 0x0007}, 2},
      {{.Column = 5, .Row = 5, .Shape = 0x0B0C}, 1},
      {{.Column = 5, .Row = 5, .Shape = 0x000D}, 2},
      {{.Column = 5, .Row = 5, .Shape = 0x2607}, 0},
      {{.Column = 5, .Row = 5, .Shape = 0x0607, .Hidden = true}, 0},
      {{.Column = 1, .Row = 26, .Shape = 0x0607}, 0},
      {{.Column = 81, .Row = 1, .Shape = 0x0607}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::terminal::CursorVisibility(c.cursor, 80, 25), c.visibility)
        << std::hex << c.cursor.Shape << std::dec << " at " << int(c.cursor.Column) << ","
        << int(c.cursor.Row);
  }
}

}  // namespace
