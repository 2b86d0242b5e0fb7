/*
 * Translates the pieces of terminal input that a decoder has already cut out into PC key words, by
 * searching small constant tables. Escape sequences take two steps: a number or final letter gives
 * a NamedKey, then PcKeyFor picks the word for its modifiers. Keypad letters and single bytes go
 * straight to a key word. A sequence lookup that finds nothing returns nullopt, whereas the byte
 * functions always give a word. Nothing here changes at run time, so calls may come in any order.
 */
#include "ui/terminal/KeyTables.h"

#include <array>

namespace ui::terminal {
namespace {

// The words one key gives by modifier. The field order is that of the columns in NamedKeyVariants,
// which is filled by position.
struct Variants {
  KeyWord Plain, Shift, Ctrl, Alt;
};

// Indexed by NamedKey. Shift leaves the cursor keys as they are, as a PC keyboard does.
constexpr std::array<Variants, 23> NamedKeyVariants = {{
    {KeyUp, KeyUp, 0x8D00, 0x9800},
    {KeyDown, KeyDown, 0x9100, 0xA000},
    {KeyRight, KeyRight, KeyCtrlRight, 0x9D00},
    {KeyLeft, KeyLeft, KeyCtrlLeft, 0x9B00},
    {KeyHome, KeyHome, KeyCtrlHome, 0x9700},
    {KeyEnd, KeyEnd, KeyCtrlEnd, 0x9F00},
    {KeyPgUp, KeyPgUp, KeyCtrlPgUp, 0x9900},
    {KeyPgDn, KeyPgDn, KeyCtrlPgDn, 0xA100},
    {KeyIns, KeyIns, 0x9200, 0xA200},
    {KeyDel, KeyDel, 0x9300, 0xA300},
    {0x4C00, 0x4C00, 0x8F00, 0x4C00},
    {0x3B00, 0x5400, 0x5E00, 0x6800},
    {0x3C00, 0x5500, KeyCtrlF2, KeyAltF2},
    {0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E00, 0x5700, 0x6100, 0x6B00},
    {0x3F00, 0x5800, 0x6200, 0x6C00},
    {0x4000, 0x5900, 0x6300, 0x6D00},
    {0x4100, 0x5A00, 0x6400, 0x6E00},
    {0x4200, 0x5B00, 0x6500, 0x6F00},
    {0x4300, 0x5C00, 0x6600, 0x7000},
    {0x4400, 0x5D00, 0x6700, 0x7100},
    {0x8500, 0x8700, 0x8900, 0x8B00},
    {0x8600, 0x8800, 0x8A00, 0x8C00},
}};

struct TildeEntry {
  unsigned Number;
  NamedKey Key;
};

// Several numbers may name one key, as terminals differ: 1 and 7 are both Home, 4 and 8 both End.
// The search compares numbers, so gaps such as 16 and 22 need no filler.
constexpr std::array<TildeEntry, 20> TildeKeys = {{
    {1, NamedKey::Home}, {2, NamedKey::Ins},  {3, NamedKey::Del},  {4, NamedKey::End},
    {5, NamedKey::PgUp}, {6, NamedKey::PgDn}, {7, NamedKey::Home}, {8, NamedKey::End},
    {11, NamedKey::F1},  {12, NamedKey::F2},  {13, NamedKey::F3},  {14, NamedKey::F4},
    {15, NamedKey::F5},  {17, NamedKey::F6},  {18, NamedKey::F7},  {19, NamedKey::F8},
    {20, NamedKey::F9},  {21, NamedKey::F10}, {23, NamedKey::F11}, {24, NamedKey::F12},
}};

struct LetterEntry {
  char Final;
  NamedKey Key;
};

// None of these letters appears in KeypadKeys, so an SS3 final letter means the same whichever
// table is tried first.
constexpr std::array<LetterEntry, 12> LetterKeys = {{
    {'A', NamedKey::Up},
    {'B', NamedKey::Down},
    {'C', NamedKey::Right},
    {'D', NamedKey::Left},
    {'E', NamedKey::Centre},
    {'F', NamedKey::End},
    {'G', NamedKey::Centre},
    {'H', NamedKey::Home},
    {'P', NamedKey::F1},
    {'Q', NamedKey::F2},
    {'R', NamedKey::F3},
    {'S', NamedKey::F4},
}};

struct KeypadEntry {
  char Final;
  char Typed;
};

// The application keypad gives the characters its keys carry; Enter is the main Enter.
constexpr std::array<KeypadEntry, 18> KeypadKeys = {{
    {'M', '\r'},
    {'X', '='},
    {'j', '*'},
    {'k', '+'},
    {'l', ','},
    {'m', '-'},
    {'n', '.'},
    {'o', '/'},
    {'p', '0'},
    {'q', '1'},
    {'r', '2'},
    {'s', '3'},
    {'t', '4'},
    {'u', '5'},
    {'v', '6'},
    {'w', '7'},
    {'x', '8'},
    {'y', '9'},
}};

// Ctrl with the keys of the control characters past Ctrl-Z.
struct ControlEntry {
  std::uint8_t Byte;
  KeyWord Key;
};

// Searched before the general character rule, so an entry here overrides it. Both 0x08 and 0x7F
// give Backspace, since terminals send either one for that key.
constexpr std::array<ControlEntry, 7> ControlKeys = {{
    {0x00, 0x0300},
    {0x08, KeyBackspace},
    {0x1C, 0x2B1C},
    {0x1D, 0x1B1D},
    {0x1E, 0x071E},
    {0x1F, 0x0C1F},
    {0x7F, KeyBackspace},
}};

// F11 and F12 are written out with the same words as their plain entries in NamedKeyVariants, so a
// key gives one word whichever route recognises it.
constexpr std::array<CapabilityKey, 26> Capabilities = {{
    {"kcuu1", KeyUp},   {"kcud1", KeyDown}, {"kcub1", KeyLeft},    {"kcuf1", KeyRight},
    {"khome", KeyHome}, {"kend", KeyEnd},   {"kpp", KeyPgUp},      {"knp", KeyPgDn},
    {"kich1", KeyIns},  {"kdch1", KeyDel},  {"kcbt", KeyShiftTab}, {"kent", KeyEnter},
    {"kf1", KeyF(1)},   {"kf2", KeyF(2)},   {"kf3", KeyF(3)},      {"kf4", KeyF(4)},
    {"kf5", KeyF(5)},   {"kf6", KeyF(6)},   {"kf7", KeyF(7)},      {"kf8", KeyF(8)},
    {"kf9", KeyF(9)},   {"kf10", KeyF(10)}, {"kf11", 0x8500},      {"kf12", 0x8600},
    {"kb2", 0x4C00},    {"kbeg", 0x4C00},
}};

}  // namespace

// A PC key word holds one modifier state, so combinations are settled by rank: Ctrl, then Alt or
// Meta, then Shift. F1 with modifiers 5 (Ctrl and Shift) gives 0x5E00, the same as Ctrl alone.
KeyWord PcKeyFor(NamedKey key, unsigned modifiers) {
  // The enumerator is the row number, so a key added to NamedKey needs its row at the same
  // position in the table.
  const Variants& variants = NamedKeyVariants[static_cast<std::size_t>(key)];
  if (modifiers & 4) return variants.Ctrl;
  if (modifiers & (2 | 8)) return variants.Alt;
  if (modifiers & 1) return variants.Shift;
  return variants.Plain;
}

// An empty parameter arrives as 0, which has no entry and so names no key.
std::optional<NamedKey> TildeKey(unsigned number) {
  for (const TildeEntry& entry : TildeKeys) {
    if (entry.Number == number) return entry.Key;
  }
  return std::nullopt;
}

std::optional<NamedKey> LetterKey(char final) {
  for (const LetterEntry& entry : LetterKeys) {
    if (entry.Final == final) return entry.Key;
  }
  return std::nullopt;
}

std::optional<NamedKey> LinuxFunctionKey(char final) {
  if (final < 'A' || final > 'E') return std::nullopt;
  // Relies on F1 to F5 being consecutive in NamedKey: 'C' is two past 'A' and gives F3.
  return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (final - 'A'));
}

std::optional<KeyWord> KeypadKey(char final) {
  for (const KeypadEntry& entry : KeypadKeys) {
    if (entry.Final == final) return KeyForChar(static_cast<std::uint8_t>(entry.Typed));
  }
  return std::nullopt;
}

KeyWord KeyForByte(std::uint8_t byte) {
  for (const ControlEntry& entry : ControlKeys) {
    if (entry.Byte == byte) return entry.Key;
  }
  return KeyForChar(byte);
}

// Upper and lower case give the same word, because Alt keys are told apart by scan code and not by
// character.
KeyWord AltKeyForByte(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return AltKey(static_cast<char>(byte - 'a' + 'A'));
  if (byte >= 'A' && byte <= 'Z') return AltKey(static_cast<char>(byte));
  // A control byte after Esc counts as Alt with its letter, so 0x01 gives Alt-A. 8, 9 and 13 are
  // left out because they are also Backspace, Tab and Enter, which the switch below handles.
  if (byte >= 1 && byte <= 26 && byte != 8 && byte != 9 && byte != 13) {
    return AltKey(static_cast<char>('A' + byte - 1));
  }
  // Alt with the top row: 1..9, 0, - and = have scan codes of their own.
  if (byte >= '1' && byte <= '9') return MakeKey(static_cast<std::uint8_t>(0x78 + byte - '1'), 0);
  // The top row carries on from the digits above: '1' to '9' take scan codes 0x78 to 0x80, and
  // these three follow with 0x81 to 0x83.
  switch (byte) {
    case '0':
      return 0x8100;
    case '-':
      return 0x8200;
    case '=':
      return 0x8300;
    case 0x7F:
    case 0x08:
      return 0x0E00;
    case '\t':
      return 0xA500;
    case '\r':
      return 0x1C00;
    case ' ':
      return KeySpace;
    default:
      break;
  }
  KeyWord plain = KeyForChar(byte);
  // Other keys keep their scan code and lose the character, which marks them as Alt keys. Without
  // a scan code that would leave an empty word, so the plain key is returned.
  return KeyScan(plain) != 0 ? MakeKey(KeyScan(plain), 0) : plain;
}

std::span<const CapabilityKey> CapabilityKeys() {
  // The span refers to a constant table with static lifetime, so callers may keep it.
  return Capabilities;
}

}  // namespace ui::terminal
