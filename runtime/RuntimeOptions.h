// The command line of omenu: its mode and its menu file, read as every program reads its
// command line (--help, --version, unknown options refused with exit status 2).
#pragma once

#include <optional>
#include <string>

namespace runtime {

// Commands: an item's command lines run here; Choose: its key on standard output; Dos: its
// command lines left in omenudos.bat for the launcher.
enum class RuntimeMode { Commands, Choose, Dos };

struct RuntimeOptions {
  std::optional<int> ExitStatus;  // set: the command line ends the program with it
  RuntimeMode Mode = RuntimeMode::Commands;
  bool CheckOnly = false;
  std::string File = "MENU.CFG";
};

// A login shell's "-c COMMAND" is an unknown option like any other: no argument runs a shell.
RuntimeOptions ReadRuntimeOptions(int argc, const char* const* argv);

// Exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitLeftChoose = 1;  // --choose: the user left at the top
inline constexpr int ExitError = 2;
inline constexpr int ExitLeftDos = 16;   // --dos: the user left; the launcher stops
inline constexpr int ExitErrorDos = 17;  // --dos: a failure, which must stop the launcher too

// The status of leaving with Esc at the top in the mode.
constexpr int ExitLeft(RuntimeMode mode) {
  return mode == RuntimeMode::Choose ? ExitLeftChoose
         : mode == RuntimeMode::Dos  ? ExitLeftDos
                                     : ExitDone;
}

}  // namespace runtime
