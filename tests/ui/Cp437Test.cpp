/*
 * Checks the conversions between code page 437, Unicode and UTF-8, and the upper and lower casing
 * built on that code page. Single codes are tried first, then a round trip over the codes, then
 * whole strings. The casing tests pair a table of expected capitals with a sweep that compares
 * LowerCp437 against UpperCp437.
 */
#include <gtest/gtest.h>

#include "ui/screen/Cp437.h"

namespace {

TEST(Cp437, GlyphsOfTheControlRangeAndTheHighHalf) {
  EXPECT_EQ(ui::Cp437ToUnicode(4), U'\u2666');
  EXPECT_EQ(ui::Cp437ToUnicode(8), U'\u25D8');
  EXPECT_EQ(ui::Cp437ToUnicode(254), U'\u25A0');
  EXPECT_EQ(ui::Cp437ToUnicode(0xC9), U'\u2554');
  EXPECT_EQ(ui::Cp437ToUnicode(0xDF), U'\u2580');
  EXPECT_EQ(ui::Cp437ToUnicode(0x7F), U'\u2302');
  // Code 0 shows as a blank, which is also code 32, so the round trip below starts at 1.
  EXPECT_EQ(ui::Cp437ToUnicode(0), U' ');
}

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(ui::UnicodeToCp437(ui::Cp437ToUnicode(static_cast<std::uint8_t>(code))), code);
  }
  // A character outside the code page gives the fallback passed as the second argument.
  EXPECT_EQ(ui::UnicodeToCp437(U'\u4E00', '?'), '?');
}

TEST(Cp437, Utf8ConversionBothWays) {
  EXPECT_EQ(ui::Utf8ToCp437("caf\xC3\xA9"), "caf\x82");
  EXPECT_EQ(ui::Cp437ToUtf8("\xC9\xCD\xBB"), "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97");
  // Each byte of the cut sequence becomes its own question mark, so two bytes give two.
  EXPECT_EQ(ui::Utf8ToCp437("a\xE2\x95"), "a??");  // cut sequence
  EXPECT_EQ(ui::Utf8ToCp437("\x80x"), "?x");
}

// An accented letter without an accented capital in the code page falls back to the plain one, as
// 0x83 to 'A'.
TEST(Cp437, UpperCasingRule) {
  struct Case {
    std::uint8_t from, to;
  } cases[] = {
      {'a', 'A'},  {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {0x81, 0x9A}, {0x82, 0x90},
      {0x83, 'A'}, {0x84, 0x8E}, {0x85, 'A'},  {0x86, 0x8F}, {0x87, 0x80}, {0x88, 'E'},
      {0x89, 'E'}, {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},  {0x8D, 'I'},  {0x91, 0x92},
      {0x93, 'O'}, {0x94, 0x99}, {0x95, 'O'},  {0x96, 'U'},  {0x97, 'U'},  {0x98, 'Y'},
      {0xA0, 'A'}, {0xA1, 'I'},  {0xA2, 'O'},  {0xA3, 'U'},  {0xA4, 0xA5}, {0xA6, 'A'},
      {0xA7, 'O'}, {0xE1, 0xE1}, {0x9B, 0x9B}, {0x7B, 0x7B}, {0xFF, 0xFF},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::UpperCp437(c.from), c.to) << int(c.from);
  EXPECT_EQ(ui::UpperCp437(std::string_view("men\x81.lib")), "MEN\x9A.LIB");
  EXPECT_TRUE(ui::SameIgnoringCase("men\x81.lib", "MEN\x9A.LIB"));
  EXPECT_TRUE(ui::SameIgnoringCase("\x83", "A"));
  EXPECT_FALSE(ui::SameIgnoringCase("menu", "menus"));
  EXPECT_FALSE(ui::SameIgnoringCase("\x9A", "\x81x"));
}

// Lower-casing undoes upper-casing for every capital that has a small letter, and only there.
TEST(Cp437, LowerCasingIsTheInverseOfUpperCasing) {
  int lowered = 0;
  for (int code = 0; code < 256; ++code) {
    const std::uint8_t ch = static_cast<std::uint8_t>(code);
    const std::uint8_t lower = ui::LowerCp437(ch);
    if (lower == ch) continue;
    ++lowered;
    EXPECT_EQ(ui::UpperCp437(lower), ch) << code;
    EXPECT_EQ(ui::UpperCp437(ch), ch) << code;
  }
  // The 8 are the accented pairs in the table above, such as 0x81 and 0x9A.
  EXPECT_EQ(lowered, 26 + 8);
}

}  // namespace
