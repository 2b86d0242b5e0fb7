// The command line of omenu: its mode, its menu file or quick menu, and the settings of a run,
// read as every program reads its command line (--help, --version, unknown options refused
// with exit status 2). The modes are one table, and so are the settings: a new one is a row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/KeyHelp.h"

namespace runtime {

// Commands: an item's command lines run here; Choose: the item on standard output; Dos: its
// command lines left in omenudos.bat for the launcher; Check: the file read, no screen.
enum class RuntimeMode { Commands, Choose, Dos, Check };

// What --choose prints of the item chosen.
enum class PrintForm { Key, Name, Path };

// Exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitLeftChoose = 1;  // --choose: the user left at the top
inline constexpr int ExitError = 2;
inline constexpr int ExitLeftDos = 16;   // --dos: the user left; the launcher stops
inline constexpr int ExitErrorDos = 17;  // --dos: a failure, which must stop the launcher too

struct ModeRow {
  RuntimeMode Mode;
  std::string_view Option;  // empty: the mode without an option
  std::string_view About;   // its lines of --help, after the option's column
  ui::KeyHelpLine Choice;   // F1's line for what a choice does; no text: no screen
  int LeftStatus;           // the user left at the top
  int FailStatus;           // the command line, the file or the terminal cannot be used
};

// Every mode, in the order of RuntimeMode.
std::span<const ModeRow> RuntimeModes();
const ModeRow& ModeOf(RuntimeMode mode);

struct RuntimeOptions {
  std::optional<int> ExitStatus;  // set: the command line ends the program with it
  RuntimeMode Mode = RuntimeMode::Commands;
  std::string File = "MENU.CFG";
  PrintForm Print = PrintForm::Key;
  bool QuickMenu = false;          // --items: Items make the menu, no file is read
  std::vector<std::string> Items;  // their texts, in order
  std::string Title;
  bool Kiosk = false;
  unsigned IdleSeconds = 0;  // 0: never
  std::string Log;           // a file, "syslog", or empty for none
};

// A login shell's "-c COMMAND" is an unknown option like any other: no argument runs a shell.
RuntimeOptions ReadRuntimeOptions(int argc, const char* const* argv);

}  // namespace runtime
