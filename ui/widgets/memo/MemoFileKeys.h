// The keys a program adds to the memo editor to save or leave the one file it edits, the same
// in every program: F2 or ^K S saves and goes on, Ctrl-F2 or ^K X saves and leaves, Alt-F2 or
// ^K Q leaves (as the editor's own Esc does); with their help lines.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/console/KeyWord.h"
#include "ui/input/CommandReader.h"
#include "ui/widgets/KeyHelp.h"

namespace ui {

// The program's command codes for the three (MemoFirstCallerCommand and up).
struct MemoFileCommands {
  std::uint8_t SaveAndGoOn;
  std::uint8_t SaveAndLeave;
  std::uint8_t Leave;
};

constexpr std::array<KeyBinding, 6> MemoFileBindings(const MemoFileCommands& commands) {
  return {{{KeyF(2), commands.SaveAndGoOn},
           {CtrlKey('K'), 'S', commands.SaveAndGoOn},
           {KeyCtrlF2, commands.SaveAndLeave},
           {CtrlKey('K'), 'X', commands.SaveAndLeave},
           {KeyAltF2, commands.Leave},
           {CtrlKey('K'), 'Q', commands.Leave}}};
}

// What each of the three does, in the program's words.
struct MemoFileHelp {
  std::string_view SaveAndGoOn;
  std::string_view SaveAndLeave;
  std::string_view Leave;
};

constexpr std::array<KeyHelpLine, 3> MemoFileHelpLines(const MemoFileHelp& help) {
  return {{{"F2  ^K S", help.SaveAndGoOn, {{{KeyF(2)}, {CtrlKey('K'), 'S'}}}},
           {"^F2  ^K X", help.SaveAndLeave, {{{KeyCtrlF2}, {CtrlKey('K'), 'X'}}}},
           {"Alt-F2  ^K Q  Esc", help.Leave, {{{KeyAltF2}, {CtrlKey('K'), 'Q'}, {KeyEsc}}}}}};
}

}  // namespace ui
