// The menu command keys: one table of one- and two-key bindings (length byte, keys, command;
// a 0 length ends it) in at most 89 bytes, changed in place by BindMenuKey. With it live the
// mouse switch and the last command the selection loop read.
#include "menu/MenuCommandKeys.h"

#include <algorithm>
#include <array>

#include "ui/input/Mouse.h"

namespace menu {
namespace {

using KeyTable = MenuKeyBindings;

// clang-format off
constexpr std::uint8_t DefaultBindings[] = {
    3, 0, 0x48, CommandUp,
    3, 0, 0x50, CommandDown,
    3, 0, 0x4B, CommandLeft,
    3, 0, 0x4D, CommandRight,
    3, 0, 0x3B, CommandHelp,
    3, 0, 0x47, CommandHome,
    3, 0, 0x4F, CommandEnd,
    2, 0x05, CommandUp,
    2, 0x17, CommandUp,
    2, 0x18, CommandDown,
    2, 0x1A, CommandDown,
    2, 0x13, CommandLeft,
    2, 0x04, CommandRight,
    2, 0x1B, CommandQuit,
    2, 0x0D, CommandSelect,
    3, 0x11, 0x12, CommandHome,
    3, 0x11, 0x03, CommandEnd,
    3, 0, 0xEF, CommandMouseSelect,
    3, 0, 0xEE, CommandQuit,
    3, 0, 0xED, CommandHelp,
    0,
};
// clang-format on
static_assert(sizeof(DefaultBindings) <= MenuCommandKeysSize);

constexpr ui::KeyHelpLine DefaultBindingHelp[] = {
    {"arrow keys",
     "move between items; open and close pull-downs",
     {{{ui::KeyUp}, {ui::KeyDown}, {ui::KeyLeft}, {ui::KeyRight}}}},
    {"Ctrl-E W X Z S D",
     "Up (E, W), Down (X, Z), Left (S), Right (D)",
     {{{ui::CtrlKey('E')},
       {ui::CtrlKey('W')},
       {ui::CtrlKey('X')},
       {ui::CtrlKey('Z')},
       {ui::CtrlKey('S')},
       {ui::CtrlKey('D')}}}},
    {"Home, End", "the first or last item", {{{ui::KeyHome}, {ui::KeyEnd}}}},
    {"Ctrl-Q R, Ctrl-Q C",
     "the same as Home, End",
     {{{ui::CtrlKey('Q'), 'R'}, {ui::CtrlKey('Q'), 'C'}}}},
    {"Enter", "open the item's submenu, or choose the item", {{{ui::KeyEnter}}}},
    {"a letter", "the item with that pick character"},
    {"Esc", "close the submenu; at the top, leave the menu", {{{ui::KeyEsc}}}},
    {"left mouse button", "the item under the pointer", {{{ui::MouseLeft}}}},
    {"right mouse button", "the same as Esc", {{{ui::MouseRight}}}},
    {"both mouse buttons", "this list of keys", {{{ui::MouseLeftRight}}}},
};

// Value-initialised, so the bytes past the copied bindings are 0. The default bindings with their
// closing 0 take 73 of the 89 bytes; the remaining 16 are what BindMenuKey can grow into, enough
// for four more two-byte keys or five one-byte ones.
KeyTable DefaultTable() {
  KeyTable table{};
  std::copy(std::begin(DefaultBindings), std::end(DefaultBindings), table.begin());
  return table;
}

KeyTable commandKeys = DefaultTable();
bool mouseSwitch = false;
std::uint8_t lastCommand = CommandNone;

// The bytes of one or two keys as the table holds them.
struct KeySequence {
  // Four bytes is the longest case: two keys that each need a 0 and a scan code.
  std::array<std::uint8_t, 4> Bytes{};
  std::size_t Size = 0;

  // A key with a character takes one byte; a key without one takes a 0 and its scan code. Enter
  // becomes 0x0D with Size 1, the up arrow becomes 0, 0x48 with Size 2, which is the form the
  // table's own entries use.
  void Append(ui::KeyWord key) {
    if (ui::KeyChar(key) != 0) {
      Bytes[Size++] = ui::KeyChar(key);
    } else {
      Bytes[Size++] = 0;
      Bytes[Size++] = ui::KeyScan(key);
    }
  }
};

}  // namespace

// A view of the live table, not a copy: later bindings show through it. It spans all 89 bytes, so
// a reader has to stop at the 0 length byte and not at the end of the span.
std::span<const std::uint8_t> MenuCommandKeys() {
  return commandKeys;
}
void SetLastMenuCommand(std::uint8_t command) {
  lastCommand = command;
}
std::uint8_t LastMenuCommand() {
  return lastCommand;
}
bool MenuMouse() {
  return mouseSwitch;
}

MenuKeyBindings CurrentMenuKeyBindings() {
  return commandKeys;
}
MenuKeyBindings DefaultMenuKeyBindings() {
  return DefaultTable();
}
// Replaces the whole table, so bindings made since the copy was taken are gone. The bytes must
// form a chain of entries ending in a 0 length, because BindMenuKey walks them unchecked.
void SetMenuKeyBindings(const MenuKeyBindings& bindings) {
  commandKeys = bindings;
}

// With the default table both keys already have an entry, so only their command bytes change and
// the table doesn't grow. The change lasts until the table is replaced or reset.
void EndChoiceOnHelpKeys() {
  BindMenuKey(CommandChoose, 1, ui::KeyF(1), 0);
  BindMenuKey(CommandChoose, 1, ui::MouseLeftRight, 0);
}

std::span<const ui::KeyHelpLine> DefaultMenuKeyHelp() {
  return DefaultBindingHelp;
}

void ResetMenuCommandKeys() {
  commandKeys = DefaultTable();
  mouseSwitch = false;
  lastCommand = CommandNone;
}

void SetMenuMouse() {
  if (!ui::MouseInstalled()) return;
  ui::EnableMouseEvents(true);
  mouseSwitch = true;
}

// Walks the table once for an entry that begins like the new keys and, if there is none, stores a
// new one. It gives false for a key count other than 1 or 2, for a clash of lengths and for a full
// table; in each case the table is left as it was.
bool BindMenuKey(std::uint8_t command, int numKeys, ui::KeyWord key1, ui::KeyWord key2) {
  if (numKeys != 1 && numKeys != 2) return false;
  KeySequence sequence;
  sequence.Append(key1);
  if (numKeys == 2) sequence.Append(key2);
  const std::size_t keys = sequence.Size;

  std::size_t at = 0;
  for (; commandKeys[at] != 0; at += commandKeys[at] + 1u) {
    const std::size_t entryKeys = commandKeys[at] - 1u;
    std::uint8_t* entry = &commandKeys[at + 1];
    const std::size_t common = std::min(entryKeys, keys);
    if (!std::equal(entry, entry + common, sequence.Bytes.begin())) continue;
    // One sequence is the beginning of the other, and both cannot be bound: Ctrl-Q alone (0x11)
    // would hide Ctrl-Q R (0x11, 0x12).
    if (entryKeys != keys) return false;
    // Removing keeps the length byte, so the walk still steps over the entry. The keys are
    // overwritten, and the 0 command marks the place as free for a later binding of the same size.
    if (command == CommandNone) std::fill(entry, entry + entryKeys, 0xFF);
    entry[entryKeys] = command;
    return true;
  }
  const std::size_t end = at;

  // A removed binding of the same size is taken over before the table grows.
  for (at = 0; at < end; at += commandKeys[at] + 1u) {
    const std::size_t entryKeys = commandKeys[at] - 1u;
    if (entryKeys == keys && commandKeys[at + 1 + entryKeys] == CommandNone) break;
  }
  if (at == end) {
    // Room for the length byte, the keys, the command and a new closing 0. With the closing 0 at
    // 84, a two-byte key needs 84 + 5 = 89 bytes and just fits.
    if (end + keys + 2 + 1 > commandKeys.size()) return false;
    commandKeys[end] = static_cast<std::uint8_t>(keys + 1);
    commandKeys[end + keys + 2] = 0;
  }
  std::copy_n(sequence.Bytes.begin(), keys, &commandKeys[at + 1]);
  commandKeys[at + 1 + keys] = command;
  return true;
}

}  // namespace menu
