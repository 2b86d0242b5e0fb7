// Code page 437: the character set of every cell, file and name. Text inside the
// programs is CP437 bytes; Unicode appears only at the terminal's edge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Glyph of a code for display. Code 0 shows as a blank, as on a PC screen; the
// control-range codes show their PC glyphs (4 is a diamond).
char32_t Cp437ToUnicode(std::uint8_t code);
// Code for a Unicode character, or `fallback` when CP437 has none.
std::uint8_t UnicodeToCp437(char32_t ch, std::uint8_t fallback = '?');

// The toolkit's upper-casing rule: a-z and the accented letters that have a capital in
// CP437 (others to their plain capital); every other byte unchanged.
std::uint8_t UpperCp437(std::uint8_t code);
std::string UpperCp437(std::string_view text);
// The other way: A-Z and the accented capitals of CP437 to their small letters.
std::uint8_t LowerCp437(std::uint8_t code);
// True when the texts are equal once both are upper-cased by that rule.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// Appends one character (of the Basic Multilingual Plane) to UTF-8 text.
void AppendUtf8(std::string& out, char32_t ch);

// Conversions of whole strings, for tests and messages.
std::string Cp437ToUtf8(std::string_view bytes);
std::string Utf8ToCp437(std::string_view utf8, std::uint8_t fallback = '?');

}  // namespace ui
