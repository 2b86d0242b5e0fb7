// PC key words: the character in the low byte, the scan code in the high byte
// (character 0 for extended keys). Terminal input is turned into these at the edge.
#pragma once

#include <array>
#include <cstdint>

namespace ui {

using KeyWord = std::uint16_t;

constexpr std::uint8_t KeyChar(KeyWord key) {
  return static_cast<std::uint8_t>(key & 0xFF);
}
constexpr std::uint8_t KeyScan(KeyWord key) {
  return static_cast<std::uint8_t>(key >> 8);
}
constexpr KeyWord MakeKey(std::uint8_t scan, std::uint8_t ch) {
  return static_cast<KeyWord>(scan << 8 | ch);
}
// The 8-bit key code of the menus: the character, or the scan code with bit 7 set.
constexpr std::uint8_t KeyCode(KeyWord key) {
  return KeyChar(key) != 0 ? KeyChar(key) : static_cast<std::uint8_t>(KeyScan(key) | 0x80);
}

inline constexpr KeyWord KeyEnter = 0x1C0D;
inline constexpr KeyWord KeyEsc = 0x011B;
inline constexpr KeyWord KeyTab = 0x0F09;
inline constexpr KeyWord KeyShiftTab = 0x0F00;
inline constexpr KeyWord KeyBackspace = 0x0E08;
inline constexpr KeyWord KeySpace = 0x3920;
inline constexpr KeyWord KeyUp = 0x4800;
inline constexpr KeyWord KeyDown = 0x5000;
inline constexpr KeyWord KeyLeft = 0x4B00;
inline constexpr KeyWord KeyRight = 0x4D00;
inline constexpr KeyWord KeyHome = 0x4700;
inline constexpr KeyWord KeyEnd = 0x4F00;
inline constexpr KeyWord KeyPgUp = 0x4900;
inline constexpr KeyWord KeyPgDn = 0x5100;
inline constexpr KeyWord KeyIns = 0x5200;
inline constexpr KeyWord KeyDel = 0x5300;
inline constexpr KeyWord KeyCtrlLeft = 0x7300;
inline constexpr KeyWord KeyCtrlRight = 0x7400;
inline constexpr KeyWord KeyCtrlHome = 0x7700;
inline constexpr KeyWord KeyCtrlEnd = 0x7500;
inline constexpr KeyWord KeyCtrlPgUp = 0x8400;
inline constexpr KeyWord KeyCtrlPgDn = 0x7600;
inline constexpr KeyWord KeyCtrlF2 = 0x5F00;
inline constexpr KeyWord KeyAltF2 = 0x6900;
// F1..F10 are 0x3B00..0x4400.
constexpr KeyWord KeyF(int n) {
  return static_cast<KeyWord>((0x3A + n) << 8);
}

// Mouse buttons reported as extended keys (scan codes 0xE9..0xEF).
inline constexpr KeyWord MouseLeft = 0xEF00;
inline constexpr KeyWord MouseRight = 0xEE00;
inline constexpr KeyWord MouseLeftRight = 0xED00;
inline constexpr KeyWord MouseCentre = 0xEC00;
inline constexpr KeyWord MouseLeftCentre = 0xEB00;
inline constexpr KeyWord MouseRightCentre = 0xEA00;
inline constexpr KeyWord MouseAll = 0xE900;

namespace detail {

// Scan codes of the US keyboard keys for printable ASCII 0x20..0x7E.
inline constexpr std::array<std::uint8_t, 95> PrintableScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,
};

constexpr std::uint8_t LetterScan(char letter) {
  return PrintableScan[static_cast<unsigned>(letter) - 0x20];
}

}  // namespace detail

// The key word a PC keyboard gives for a typed character: the scan code of its key
// (letters, digits, punctuation, control characters); 0 for characters off the keyboard.
constexpr KeyWord KeyForChar(std::uint8_t ch) {
  switch (ch) {
    case 0x0D:
      return KeyEnter;
    case 0x1B:
      return KeyEsc;
    case 0x09:
      return KeyTab;
    case 0x08:
      return KeyBackspace;
    default:
      break;
  }
  if (ch >= 1 && ch <= 26) return MakeKey(detail::LetterScan(static_cast<char>('A' + ch - 1)), ch);
  if (ch >= 0x20 && ch <= 0x7E) return MakeKey(detail::PrintableScan[ch - 0x20], ch);
  return MakeKey(0, ch);
}

// Ctrl and Alt with a letter ('A'..'Z').
constexpr KeyWord CtrlKey(char letter) {
  return KeyForChar(static_cast<std::uint8_t>(letter - 'A' + 1));
}
constexpr KeyWord AltKey(char letter) {
  return MakeKey(detail::LetterScan(letter), 0);
}

}  // namespace ui
