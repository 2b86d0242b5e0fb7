/*
 * Scripts key presses on a headless console and checks which command ReadCommand finds for them in
 * a byte table. A table is a run of entries, each a count, the key bytes and a command, where the
 * count covers the key bytes and the command; a zero count ends it. Each test installs the console
 * and queues its keys before it reads, because the reader pulls them through ReadKey as it needs
 * them. What is left in the queue shows how many keys a read took.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/UiState.h"
#include "ui/input/CommandReader.h"
#include "ui/input/Keyboard.h"

namespace {

// Up arrow -> 2, Esc -> 8, Ctrl-Q Ctrl-R -> 11, Ctrl-Q Ctrl-C -> 12, then the end.
const std::vector<std::uint8_t> Table = {3,    0,    0x48, 2, 2,    0x1B, 8,  3,
                                         0x11, 0x12, 11,   3, 0x11, 0x03, 12, 0};

// After Ctrl-Q the second key matches as a control key or as the plain letter in either case, so
// Ctrl-R and r both give 11. A key bound to nothing gives CommandChar when it is a typed
// character, otherwise CommandNone.
TEST(CommandReader, SingleAndTwoKeyBindings) {
  struct Case {
    std::vector<ui::KeyWord> keys;
    std::uint8_t command;
    ui::KeyWord last;
  } cases[] = {
      {{ui::KeyUp}, 2, ui::KeyUp},
      {{ui::KeyEsc}, 8, ui::KeyEsc},
      {{ui::CtrlKey('Q'), ui::CtrlKey('R')}, 11, ui::CtrlKey('R')},
      {{ui::CtrlKey('Q'), ui::KeyForChar('r')}, 11, ui::KeyForChar('r')},
      {{ui::CtrlKey('Q'), ui::KeyForChar('C')}, 12, ui::KeyForChar('C')},
      {{ui::CtrlKey('Q'), ui::KeyForChar('X')}, ui::CommandNone, ui::KeyForChar('X')},
      {{ui::KeyForChar('x')}, ui::CommandChar, ui::KeyForChar('x')},
      {{ui::KeyForChar(0x82)}, ui::CommandChar, ui::KeyForChar(0x82)},
      {{ui::MakeKey(0x0E, 0x7F)}, ui::CommandNone, ui::MakeKey(0x0E, 0x7F)},
      {{ui::KeyDown}, ui::CommandNone, ui::KeyDown},
      {{ui::CtrlKey('A')}, ui::CommandNone, ui::CtrlKey('A')},
  };
  for (const Case& c : cases) {
    ui::HeadlessConsole& console = ui::InstallHeadless();
    for (ui::KeyWord key : c.keys) console.QueueKey(key);
    ui::CommandRead read = ui::ReadCommand(Table, ui::ReadKey);
    EXPECT_EQ(read.Command, c.command) << std::hex << c.keys.back();
    EXPECT_EQ(read.LastKey, c.last);
    // A second key that matches nothing is used up as well: after Ctrl-Q X no X is left for the
    // next read.
    EXPECT_EQ(console.EventsLeft(), 0u);
  }
}

// The table above as typed bindings.
constexpr ui::KeyBinding Bindings[] = {
    {ui::KeyUp, 2},
    {ui::KeyEsc, 8},
    {ui::CtrlKey('Q'), 'R', 11},
    {ui::CtrlKey('Q'), 'C', 12},
};

// The letter 'R' in a binding is laid out as its control code, 0x12.
TEST(CommandReader, TypedBindingsAreLaidOutAsTheReadersBytes) {
  constexpr auto table = ui::KeyTable<Bindings>();
  EXPECT_EQ(std::vector<std::uint8_t>(table.begin(), table.end()), Table);
  ui::HeadlessConsole& console = ui::InstallHeadless();
  console.QueueKeys({ui::CtrlKey('Q'), ui::KeyForChar('c')});
  EXPECT_EQ(ui::ReadCommand(table, ui::ReadKey).Command, 12);
}

TEST(CommandReader, ARemovedBindingIsReachedByNoKey) {
  // Down arrow removed (keys 0xFF 0xFF, command 0), then Ctrl-A -> 5.
  const std::vector<std::uint8_t> table = {3, 0xFF, 0xFF, 0, 2, 0x01, 5, 0};
  ui::HeadlessConsole& console = ui::InstallHeadless();
  console.QueueKeys({ui::KeyForChar(0xFF), ui::CtrlKey('A')});
  // 0xFF equals the first key byte of the removed entry but is not held as a prefix, so Ctrl-A is
  // still there for the next read.
  EXPECT_EQ(ui::ReadCommand(table, ui::ReadKey).Command, ui::CommandChar);
  EXPECT_EQ(ui::ReadCommand(table, ui::ReadKey).Command, 5);
}

TEST(CommandReader, TheLongestEntryAKeyTableCanHold) {
  // 127 Down arrows are 254 key bytes: the most a length byte can count.
  std::vector<std::uint8_t> table = {255};
  for (int i = 0; i < 127; ++i) table.insert(table.end(), {0, ui::KeyScan(ui::KeyDown)});
  table.insert(table.end(), {9, 0});
  ui::HeadlessConsole& console = ui::InstallHeadless();
  for (int i = 0; i < 127; ++i) console.QueueKey(ui::KeyDown);
  console.QueueKeys({ui::KeyDown, ui::KeyUp});
  EXPECT_EQ(ui::ReadCommand(table, ui::ReadKey).Command, 9);
  // Down waits for the rest of the entry; Up then agrees with nothing.
  EXPECT_EQ(ui::ReadCommand(table, ui::ReadKey).Command, ui::CommandNone);
  EXPECT_EQ(console.EventsLeft(), 0u);
}

// Ctrl-Q begins two entries, so the reader asks for another key; with the script used up that
// throws instead of waiting.
TEST(CommandReader, ReadingPastTheScriptFailsAtOnce) {
  ui::HeadlessConsole& console = ui::InstallHeadless();
  console.QueueKey(ui::CtrlKey('Q'));
  EXPECT_THROW(ui::ReadCommand(Table, ui::ReadKey), ui::ScriptEnded);
}

}  // namespace
