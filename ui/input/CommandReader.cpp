#include "ui/input/CommandReader.h"

#include <algorithm>
#include <array>

#include "ui/input/Keyboard.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

enum class Match { None, Exact, Longer };

struct Found {
  Match Kind = Match::None;
  std::uint8_t Command = CommandNone;
};

// The keys read so far. An entry holds at most 254 key bytes and a key adds two at most, so
// reading stops before the room runs out; reading a key takes nothing from the heap.
struct Sequence {
  std::array<std::uint8_t, 256> Bytes{};
  std::size_t Length = 0;

  void Add(std::uint8_t byte) { Bytes[Length++] = byte; }
};

// The first entry whose key bytes agree with the sequence as far as both go.
Found FindEntry(std::span<const std::uint8_t> table, const Sequence& sequence) {
  std::size_t at = 0;
  while (at < table.size() && table[at] != 0) {
    std::size_t length = table[at];
    if (length < 2 || at + length >= table.size()) break;
    std::size_t keys = length - 1;
    const std::uint8_t* entry = &table[at + 1];
    at += length + 1;
    // A removed binding has its keys filled with 0xFF; a typed 0xFF must not reach it.
    if (entry[keys] == CommandNone &&
        std::all_of(entry, entry + keys, [](std::uint8_t b) { return b == 0xFF; }))
      continue;
    std::size_t common = std::min(keys, sequence.Length);
    if (std::equal(entry, entry + common, sequence.Bytes.begin())) {
      if (keys == sequence.Length) return {Match::Exact, entry[keys]};
      if (keys > sequence.Length) return {Match::Longer, CommandNone};
    }
  }
  return {};
}

}  // namespace

CommandRead ReadCommand(std::span<const std::uint8_t> table, KeyReader readKey) {
  Sequence sequence;
  for (;;) {
    KeyWord key = readKey();
    std::uint8_t ch = KeyChar(key);
    if (sequence.Length != 0 && ch != 0) {
      ch = UpperCp437(ch);
      if (ch >= 0x41 && ch <= 0x5F) ch = static_cast<std::uint8_t>(ch - 0x40);
    }
    if (ch != 0) {
      sequence.Add(ch);
    } else {
      sequence.Add(0);
      sequence.Add(KeyScan(key));
    }
    Found found = FindEntry(table, sequence);
    if (found.Kind == Match::Exact) return {found.Command, key};
    if (found.Kind == Match::Longer) continue;
    bool single = sequence.Length == 1 && sequence.Bytes[0] >= 0x20 && sequence.Bytes[0] != 0x7F;
    return {single ? CommandChar : CommandNone, key};
  }
}

KeyReader CommandKeyReader(bool takesMouse) {
  return takesMouse && MouseInstalled() && MouseEventsEnabled() ? ReadKeyOrButton : ReadKey;
}

}  // namespace ui
