// CP437 to readable UTF-8 for listings and dumps.
#include "TextOutput.h"

#include "ui/screen/Cp437.h"

namespace orlanlib {

// Fills the text from the right, four bits at a time: 0x1B gives B, then 1, so "1B". Bits beyond
// `digits` are dropped: 0x1FF with two digits gives "FF".
std::string Hex(unsigned value, int digits) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = Digits[value & 15];
  return text;
}

std::string Shown(std::string_view cp437) {
  std::string text;
  for (char ch : cp437) {
    // Where char is signed, bytes from 0x80 up would be negative and be escaped as control codes
    // without this cast.
    const auto code = static_cast<std::uint8_t>(ch);
    if (code < 0x20 || code == 0x7F) {
      text += "\\x" + Hex(code);
    } else {
      text += ui::Cp437ToUtf8(std::string_view(&ch, 1));
    }
  }
  return text;
}

std::string Quoted(std::string_view cp437) {
  return '"' + Shown(cp437) + '"';
}

}  // namespace orlanlib
