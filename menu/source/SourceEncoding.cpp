#include "menu/source/SourceEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "menu/source/SourceFormat.h"
#include "ui/screen/Cp437.h"

namespace menu {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t NotFound = std::string_view::npos;

std::uint8_t Byte(std::string_view text, std::size_t at) {
  return static_cast<std::uint8_t>(text[at]);
}

// The character at `at` of valid UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) and its length in bytes; a length of 0 when the bytes there are no character.
struct Decoded {
  char32_t Char = 0;
  std::size_t Length = 0;
};

Decoded DecodeUtf8(std::string_view text, std::size_t at) {
  const std::uint8_t lead = Byte(text, at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t ch = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, ch = lead & 0x1Fu, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, ch = lead & 0x0Fu, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, ch = lead & 0x07u, lowest = 0x10000;
  } else {
    return {};
  }
  if (text.size() - at < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const std::uint8_t next = Byte(text, at + k);
    if ((next & 0xC0u) != 0x80u) return {};
    ch = (ch << 6) | (next & 0x3Fu);
  }
  if (ch < lowest || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return {};
  return {ch, length};
}

// The place of the first byte that is not ASCII, or NotFound.
std::size_t FirstBeyondAscii(std::string_view text) {
  const auto found = std::find_if(text.begin(), text.end(),
                                  [](char ch) { return static_cast<std::uint8_t>(ch) >= 0x80; });
  return found == text.end() ? NotFound : static_cast<std::size_t>(found - text.begin());
}

// The place of the first byte from `from` on that starts no UTF-8 character, or NotFound.
std::size_t FirstNotUtf8(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size();) {
    if (Byte(text, at) < 0x80) {
      ++at;
      continue;
    }
    const Decoded decoded = DecodeUtf8(text, at);
    if (decoded.Length == 0) return at;
    at += decoded.Length;
  }
  return NotFound;
}

bool FailAt(std::string_view text, std::size_t at, std::string_view fileName,
            std::string_view message, std::string& error) {
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  error.assign(fileName).append(":").append(std::to_string(line)).append(": ").append(message);
  return false;
}

// The code page 437 byte whose glyph is `ch` (beyond ASCII), the lowest where two share one;
// 0 when none is. A walk of the screen's table: a file beyond ASCII is rare, and the engine's
// DOS build has no room for a hash table.
std::uint8_t Cp437CodeOf(char32_t ch) {
  for (int code = 1; code < 256; ++code) {
    if (ui::Cp437ToUnicode(static_cast<std::uint8_t>(code)) == ch) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return 0;
}

std::string Codepoint(char32_t ch) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text = "U+";
  const int digits = ch > 0xFFFFF ? 6 : ch > 0xFFFF ? 5 : 4;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += Digits[(ch >> shift) & 0xFu];
  return text;
}

// Where the text to decode starts (after the mark, or at the first byte beyond ASCII), or
// NotFound when there is nothing to decode.
struct Utf8Start {
  std::string_view Read;
  bool Marked = false;  // it starts with a byte order mark
  std::size_t From = NotFound;
  std::size_t Broken = NotFound;  // the first byte that is no UTF-8
};

Utf8Start FindUtf8(std::string_view text) {
  Utf8Start start;
  start.Read = text;
  start.Marked = start.Read.starts_with(ByteOrderMark);
  start.From = start.Marked ? ByteOrderMark.size() : FirstBeyondAscii(start.Read);
  if (start.From != NotFound) start.Broken = FirstNotUtf8(start.Read, start.From);
  return start;
}

}  // namespace

bool IsUtf8SourceText(std::string_view text) {
  const Utf8Start start = FindUtf8(SourceTextBeforeEnd(text));
  return start.Marked || (start.From != NotFound && start.Broken == NotFound);
}

bool SourceTextAsCp437(std::string_view& text, std::string& room, std::string_view fileName,
                       std::string& error) {
  const Utf8Start start = FindUtf8(text);
  const std::string_view read = start.Read;
  const bool marked = start.Marked;
  const std::size_t from = start.From;
  if (from == NotFound) return true;
  if (start.Broken != NotFound) {
    if (!marked) return true;
    return FailAt(read, start.Broken, fileName,
                  "not UTF-8, though the file starts with a byte order mark", error);
  }
  room.clear();
  room.reserve(read.size());
  room.append(read.substr(0, marked ? 0 : from));
  for (std::size_t at = from; at < read.size();) {
    const Decoded decoded = DecodeUtf8(read, at);
    const std::uint8_t code =
        decoded.Char < 0x80 ? static_cast<std::uint8_t>(decoded.Char) : Cp437CodeOf(decoded.Char);
    // Only NUL itself has the code 0, and NUL is ASCII.
    if (code == 0 && decoded.Char != 0) {
      return FailAt(read, at, fileName,
                    "the character " + Codepoint(decoded.Char) + " is not in code page 437", error);
    }
    // The glyphs of a line end and of Ctrl-Z would change the file's lines or end its text.
    if (decoded.Char >= 0x80 && (code == '\n' || code == '\r' || code == SourceEndOfText)) {
      return FailAt(read, at, fileName,
                    "the character " + Codepoint(decoded.Char) +
                        " is code page 437's line end or end of text, which no file holds",
                    error);
    }
    room += static_cast<char>(code);
    at += decoded.Length;
  }
  text = room;
  return true;
}

}  // namespace menu
