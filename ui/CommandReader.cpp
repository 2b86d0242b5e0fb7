/*
 * Reads keys until they spell a command of a byte table or can no longer become one. ReadCommand
 * adds each key to a sequence and asks FindEntry whether an entry matches it, is longer, or
 * neither. An entry is a length byte, the key bytes and the command; a zero length ends the table.
 */
#include "ui/CommandReader.h"

#include <algorithm>
#include <vector>

#include "ui/Cp437.h"

namespace ui {
namespace {

enum class Match { None, Exact, Longer };

struct Found {
  Match Kind = Match::None;
  std::uint8_t Command = CommandNone;
};

// The first entry whose key bytes agree with the sequence as far as both go.
Found FindEntry(std::span<const std::uint8_t> table, const std::vector<std::uint8_t>& sequence) {
  std::size_t at = 0;
  while (at < table.size() && table[at] != 0) {
    std::size_t length = table[at];
    // The length counts the keys and the command, so 2 is the least; an entry that runs past the
    // table ends the search.
    if (length < 2 || at + length >= table.size()) break;
    std::size_t keys = length - 1;
    const std::uint8_t* entry = &table[at + 1];
    at += length + 1;
    // A removed binding has its keys filled with 0xFF; a typed 0xFF must not reach it.
    if (entry[keys] == CommandNone &&
        std::all_of(entry, entry + keys, [](std::uint8_t b) { return b == 0xFF; }))
      continue;
    std::size_t common = keys < sequence.size() ? keys : sequence.size();
    bool agrees = true;
    for (std::size_t i = 0; i < common && agrees; ++i) agrees = entry[i] == sequence[i];
    if (agrees) {
      // The first agreeing entry wins: after one key, a two-key entry placed earlier hides a later
      // one-key entry.
      if (keys == sequence.size()) return {Match::Exact, entry[keys]};
      if (keys > sequence.size()) return {Match::Longer, CommandNone};
    }
  }
  return {};
}

}  // namespace

CommandRead ReadCommand(std::span<const std::uint8_t> table, KeyReader readKey) {
  std::vector<std::uint8_t> sequence;
  for (;;) {
    KeyWord key = readKey();
    std::uint8_t ch = KeyChar(key);
    // After the first byte, letters fold to control codes, so "d", "D" and Ctrl-D all give 0x04;
    // the table must hold later keys in that form.
    if (!sequence.empty() && ch != 0) {
      ch = UpperCp437(ch);
      if (ch >= 0x41 && ch <= 0x5F) ch = static_cast<std::uint8_t>(ch - 0x40);
    }
    if (ch != 0) {
      sequence.push_back(ch);
    } else {
      // A key without a character takes two bytes, 0 and its scan code, so it can never pass for a
      // single character below.
      sequence.push_back(0);
      sequence.push_back(KeyScan(key));
    }
    Found found = FindEntry(table, sequence);
    if (found.Kind == Match::Exact) return {found.Command, key};
    if (found.Kind == Match::Longer) continue;
    bool single = sequence.size() == 1 && sequence[0] >= 0x20 && sequence[0] != 0x7F;
    return {single ? CommandChar : CommandNone, key};
  }
}

}  // namespace ui
