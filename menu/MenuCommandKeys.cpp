// The binding table is changed in place by BindMenuKey.
#include "menu/MenuCommandKeys.h"

#include <algorithm>
#include <array>

#include "menu/MenuEngineRecords.h"
#include "ui/input/Mouse.h"

namespace menu {
namespace {

// The letter row names no keys, because pick characters come from the items and not from the
// binding table. These rows are fixed text: rebinding a key does not change them.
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

// The bytes of one or two keys as the table holds them.
struct KeySequence {
  // Four bytes are enough for the longest case, two keys that take two bytes each.
  std::array<std::uint8_t, 4> Bytes{};
  std::size_t Size = 0;

  // A key with a character code takes one byte, any other a 0 and its scan code: Ctrl-E is 0x05,
  // the up arrow 0, 0x48.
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

// A view of the live table, so a binding changed between two reads of the loop counts from the
// next read on.
std::span<const std::uint8_t> MenuCommandKeys() {
  return EngineRecords().CommandKeys;
}
void SetLastMenuCommand(std::uint8_t command) {
  EngineRecords().LastCommand = command;
}
std::uint8_t LastMenuCommand() {
  return EngineRecords().LastCommand;
}
bool MenuMouse() {
  return EngineRecords().MouseSwitch;
}

MenuKeyBindings CurrentMenuKeyBindings() {
  return EngineRecords().CommandKeys;
}
// The new table must have its closing 0 length, since BindMenuKey walks the entries until it meets
// one.
void SetMenuKeyBindings(const MenuKeyBindings& bindings) {
  EngineRecords().CommandKeys = bindings;
}

// In the default table both sequences are already bound to Help, so just their command bytes
// change and the table does not grow.
void EndChoiceOnHelpKeys() {
  BindMenuKey(CommandChoose, 1, ui::KeyF(1), 0);
  BindMenuKey(CommandChoose, 1, ui::MouseLeftRight, 0);
}

std::span<const ui::KeyHelpLine> DefaultMenuKeyHelp() {
  return DefaultBindingHelp;
}

void SetMenuMouse() {
  if (!ui::MouseInstalled()) return;
  ui::EnableMouseEvents(true);
  EngineRecords().MouseSwitch = true;
}

// Looks for the sequence first, then for a removed entry of its size, and appends last. A false
// return leaves the table as it was.
bool BindMenuKey(std::uint8_t command, int numKeys, ui::KeyWord key1, ui::KeyWord key2) {
  if (numKeys != 1 && numKeys != 2) return false;
  KeySequence sequence;
  sequence.Append(key1);
  if (numKeys == 2) sequence.Append(key2);
  const std::size_t keys = sequence.Size;

  MenuKeyBindings& commandKeys = EngineRecords().CommandKeys;
  std::size_t at = 0;
  // The length byte counts the keys and the command but not itself: 3, 0, 0x48, CommandUp has
  // length 3 and the next entry starts 4 bytes on.
  for (; commandKeys[at] != 0; at += commandKeys[at] + 1u) {
    const std::size_t entryKeys = commandKeys[at] - 1u;
    std::uint8_t* entry = &commandKeys[at + 1];
    const std::size_t common = std::min(entryKeys, keys);
    if (!std::equal(entry, entry + common, sequence.Bytes.begin())) continue;
    // One sequence begins the other, so the two could not be told apart: with Ctrl-Q R bound,
    // Ctrl-Q alone is refused.
    if (entryKeys != keys) return false;
    // The entry keeps its length so that the walk still steps over it; the 0xFF bytes keep its old
    // keys from matching.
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
    // Room is needed for the length byte, the keys, the command and a new closing 0. With two key
    // bytes an end at 84 just fits (84 + 2 + 3 = 89), one at 85 does not.
    if (end + keys + 2 + 1 > commandKeys.size()) return false;
    commandKeys[end] = static_cast<std::uint8_t>(keys + 1);
    commandKeys[end + keys + 2] = 0;
  }
  std::copy_n(sequence.Bytes.begin(), keys, &commandKeys[at + 1]);
  commandKeys[at + 1 + keys] = command;
  return true;
}

}  // namespace menu
