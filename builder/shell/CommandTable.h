// The command table: one row per command of the command menu, in the order the menu is built
// (each item that opens a pull-down is followed by that pull-down's rows). The command menu,
// the dispatcher, the written and empty states and the label hook all read it; a command is
// added by filling in its row's handler. The rows themselves stand in builder/app/, above the
// command rooms whose handlers they name; the shape and the lookups stand here, so that the
// written and empty states beneath those rooms can read the table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "builder/shell/CommandCode.h"
#include "builder/shell/KeySets.h"
#include "menu/MenuModel.h"
#include "ui/memory/FixedText.h"

namespace builder {

// What a command needs before it runs; a failed guard shows its message and the command does
// not run.
enum class Guard : std::uint8_t {
  None,
  Submenu,  // RequireSubmenu
  Item,     // RequireSubmenu, then RequireItem
};

// What the empty state (a fresh menu without items) takes away.
enum class EmptyRule : std::uint8_t {
  Kept,         // item and shortcut stay
  ShortcutOff,  // the shortcut is out of the return keys, the item stays enabled
  Off,          // the item is disabled and its shortcut is out
};

// The pull-down an item opens: its upper-left corner and frame style (0: opens none).
struct PullDownBox {
  std::uint8_t Left = 0;
  std::uint8_t Top = 0;
  std::uint8_t FrameStyle = 0;
};

// Room for the longest value a label shows: a 32-bit key in decimal.
using LabelValue = ui::FixedText<12>;

struct CommandRow {
  std::uint8_t Level = 0;  // 0: the bar; n: a pull-down n deep
  std::string_view Label;
  std::uint8_t Position = 0;
  CommandCode Code = CommandCode::None;
  std::string_view Help;
  PullDownBox Opens;
  MenuKeyCode Shortcut = 0;  // 0: none
  Guard Needs = Guard::None;
  EmptyRule WhenEmpty = EmptyRule::Kept;
  bool OffWhenWritten = false;
  // The handler (none: the command does nothing yet); RunWith gets Arg, and so does Value.
  void (*Run)() = nullptr;
  void (*RunWith)(int arg) = nullptr;
  int Arg = 0;
  // The value the label hook writes into the label; an empty value leaves the label.
  LabelValue (*Value)(int arg) = nullptr;

  constexpr bool OpensPullDown() const { return Opens.FrameStyle != 0; }
  constexpr bool HasHandler() const { return Run != nullptr || RunWith != nullptr; }

  // Fillers for the table's rows.
  constexpr CommandRow OpensBox(std::uint8_t left, std::uint8_t top, std::uint8_t style) const {
    CommandRow row = *this;
    row.Opens = {left, top, style};
    return row;
  }
  constexpr CommandRow Ctrl(char letter) const {
    CommandRow row = *this;
    row.Shortcut = CtrlCode(letter);
    return row;
  }
  constexpr CommandRow Guarded(Guard guard) const {
    CommandRow row = *this;
    row.Needs = guard;
    return row;
  }
  constexpr CommandRow Empty(EmptyRule rule) const {
    CommandRow row = *this;
    row.WhenEmpty = rule;
    return row;
  }
  constexpr CommandRow OffWhileWritten() const {
    CommandRow row = *this;
    row.OffWhenWritten = true;
    return row;
  }
  constexpr CommandRow Runs(void (*run)()) const {
    CommandRow row = *this;
    row.Run = run;
    return row;
  }
  constexpr CommandRow Runs(void (*run)(int), int arg) const {
    CommandRow row = *this;
    row.RunWith = run;
    row.Arg = arg;
    return row;
  }
  // The value gets the row's one argument, the one its handler gets.
  constexpr CommandRow Shows(LabelValue (*value)(int)) const {
    CommandRow row = *this;
    row.Value = value;
    return row;
  }
};

// Every row, in the menu's build order.
std::span<const CommandRow> CommandTable();
// The row of a code; null for codes without a row.
const CommandRow* FindCommand(CommandCode code);
// Every shortcut: the command menu's return keys at start.
menu::KeySet CommandShortcutKeys();

}  // namespace builder
