// The command table: one row per command of the command menu, in the order the menu is built
// (each item that opens a pull-down is followed by that pull-down's rows), with its code,
// label, help, shortcut, guard and states. The command menu, the dispatcher, the written and
// empty states and the key help all read it. What a code runs and what its label shows stand
// in builder/app/CommandHandlers.h, above the command rooms whose handlers they name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "builder/shell/CommandCode.h"
#include "builder/shell/KeySets.h"
#include "menu/MenuModel.h"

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

// What undo keeps of a command (ChangeHistory.h).
enum class UndoRule : std::uint8_t {
  None,           // changes nothing of the current menu
  Menu,           // its change to the current menu can be undone
  CommandFile,    // the same, together with the current item's DOS command file
  ReadsLibrary,   // a change that puts a menu from a library in place of the current one
  WritesLibrary,  // no change, but the menu in the library is now the current one
};

// Whose name the change's name ends with, in quotes.
enum class UndoSubject : std::uint8_t {
  None,
  ItemBefore,  // the current item's, as the command starts
  ItemAfter,   // the current item's, as the command ends (the item added)
};

// The pull-down an item opens: its upper-left corner and frame style (0: opens none).
struct PullDownBox {
  std::uint8_t Left = 0;
  std::uint8_t Top = 0;
  std::uint8_t FrameStyle = 0;
};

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
  UndoRule Undo = UndoRule::None;
  UndoSubject UndoOf = UndoSubject::None;
  std::string_view UndoName;  // "Remove item": the prompt row says "Undone: Remove item 'x'"

  constexpr bool OpensPullDown() const { return Opens.FrameStyle != 0; }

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
  constexpr CommandRow Undoable(std::string_view name, UndoSubject subject = UndoSubject::None,
                                UndoRule rule = UndoRule::Menu) const {
    CommandRow row = *this;
    row.Undo = rule;
    row.UndoOf = subject;
    row.UndoName = name;
    return row;
  }
  constexpr CommandRow Keeps(UndoRule rule) const {
    CommandRow row = *this;
    row.Undo = rule;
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
