// The command line of omenu: what to do, in which mode, with which file.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace runtime {

enum class RuntimeAction { Run, Check, Help, Version, BadUsage };
// Commands: an item's command lines run here; Choose: its key on standard output; Dos: its
// command lines left in omenudos.bat for the launcher.
enum class RuntimeMode { Commands, Choose, Dos };

struct RuntimeOptions {
  RuntimeAction Action = RuntimeAction::Run;
  RuntimeMode Mode = RuntimeMode::Commands;
  std::string File = "MENU.CFG";
  std::string Problem;  // for BadUsage
};

// `arguments` without the program's name. A login shell's "-c COMMAND" is an unknown option
// like any other: no argument runs a shell.
RuntimeOptions ParseRuntimeOptions(std::span<const std::string_view> arguments);

inline constexpr std::string_view RuntimeUsage =
    "Usage: omenu [--choose | --dos] [FILE]\n"
    "       omenu --check [FILE]\n"
    "       omenu --help | --version\n";

// Exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitLeftChoose = 1;  // --choose: the user left at the top
inline constexpr int ExitError = 2;
inline constexpr int ExitLeftDos = 16;   // --dos: the user left; the launcher stops
inline constexpr int ExitErrorDos = 17;  // --dos: a failure, which must stop the launcher too

}  // namespace runtime
