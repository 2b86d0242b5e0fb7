// PC key words: the character in the low byte, the scan code in the high byte
// (character 0 for extended keys). Terminal input is turned into these at the edge.
#pragma once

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

// The key word a PC keyboard gives for a typed character: the scan code of its key
// (letters, digits, punctuation, control characters); 0 for characters off the keyboard.
KeyWord KeyForChar(std::uint8_t ch);
// Ctrl and Alt with a letter ('A'..'Z').
KeyWord CtrlKey(char letter);
KeyWord AltKey(char letter);

}  // namespace ui
