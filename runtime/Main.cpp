// omenu: a menu source file shown in the terminal, its items run, chosen or handed to the
// launcher. The file is read before the terminal is taken, so that its error lands on a
// shell's screen; the terminal is given back before anything is written to standard output.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "DosBatch.h"
#include "MenuFile.h"
#include "RunMenu.h"
#include "RuntimeKeys.h"
#include "RuntimeOptions.h"
#include "ShellScript.h"
#include "ui/dos/DosFile.h"
#include "ui/terminal/StartTerminal.h"

namespace runtime {
namespace {

constexpr std::string_view Prompt = "Press any key to return to the menu";

void PrintHelp() {
  std::printf(
      "%.*s\n"
      "Shows the menu of a menu source file (default MENU.CFG in the current directory),\n"
      "as the builder orlanbld generates it, and acts on the item chosen:\n"
      "\n"
      "  (no option)  run the item's command lines as one /bin/sh script in the folder\n"
      "               of FILE, then come back to the menu; Esc at the top ends with 0\n"
      "  --choose     print the item's key on standard output and end with 0; Esc at the\n"
      "               top ends with 1; the screen goes to the terminal, so that\n"
      "               key=$(omenu --choose) works\n"
      "  --dos        write the item's command lines as omenudos.bat (CR LF, code page\n"
      "               437) in the folder of FILE and end with 0; Esc at the top ends\n"
      "               with 16, a failure with 17 (the protocol of OMENUBAT.BAT)\n"
      "  --check      read FILE and report its first error, or nothing; 0 or 2\n"
      "\n"
      "Keys:\n",
      static_cast<int>(RuntimeUsage.size()), RuntimeUsage.data());
  for (const RuntimeKey& key : RuntimeKeys()) {
    std::printf("  %-32.*s %.*s\n", static_cast<int>(key.Keys.size()), key.Keys.data(),
                static_cast<int>(key.Does.size()), key.Does.data());
  }
  std::printf("\nExit status 2: a command line, a menu file or a terminal that cannot be used.\n");
}

// The item's own commands run with the terminal lent; the generator's lines for an item
// without commands (ECHO OFF, CLS) run nothing.
void RunItemCommands(ui::TerminalGuard& terminal, const MenuFile& file, menu::ItemKey key) {
  const std::vector<std::string>& lines = CommandsOf(file, key);
  if (!menu::HasOwnCommands(lines)) return;
  ui::TerminalLoan loan(terminal);
  std::string problem;
  const int status = RunShellScript(ScriptOf(lines), file.Folder, problem);
  std::string line = "\r\n";
  if (status < 0) {
    line += "The commands could not be started: " + problem + ". ";
  } else if (status != 0) {
    line += "Exit status " + std::to_string(status) + ". ";
  }
  line += Prompt;
  loan.WaitForKey(line);
}

int Fail(RuntimeMode mode, const std::string& message) {
  std::fprintf(stderr, "omenu: %s\n", message.c_str());
  return mode == RuntimeMode::Dos ? ExitErrorDos : ExitError;
}

int RunMode(const RuntimeOptions& options) {
  MenuFile file;
  std::string error;
  if (!LoadMenuFile(options.File, file, error)) return Fail(options.Mode, error);
  if (options.Action == RuntimeAction::Check) return ExitDone;

  ui::TerminalGuard terminal = ui::StartTerminal();
  // StartTerminal has said why.
  if (!terminal) return options.Mode == RuntimeMode::Dos ? ExitErrorDos : ExitError;
  const MenuOutcome outcome = RunMenu(*file.Source.Menu, [&](menu::ItemKey key) {
    if (options.Mode != RuntimeMode::Commands) return true;
    RunItemCommands(terminal, file, key);
    return false;
  });
  terminal.Release();
  if (outcome.OutOfMemory) return Fail(options.Mode, "not enough memory for the menu");

  switch (options.Mode) {
    case RuntimeMode::Commands:
      return ExitDone;
    case RuntimeMode::Choose:
      if (!outcome.Chosen) return ExitLeftChoose;
      std::printf("%d\n", static_cast<int>(outcome.Key));
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(options.Mode, "standard output: write error");
      }
      return ExitDone;
    case RuntimeMode::Dos:
      if (!outcome.Chosen) return ExitLeftDos;
      if (!WriteDosBatch(file.Folder, CommandsOf(file, outcome.Key), error)) {
        return Fail(options.Mode, error);
      }
      return ExitDone;
  }
  return ExitDone;
}

int Run(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const RuntimeOptions options = ParseRuntimeOptions(arguments);
  switch (options.Action) {
    case RuntimeAction::BadUsage:
      std::fprintf(stderr, "omenu: %s\n%.*s", options.Problem.c_str(),
                   static_cast<int>(RuntimeUsage.size()), RuntimeUsage.data());
      return ExitError;
    case RuntimeAction::Help:
      PrintHelp();
      return ExitDone;
    case RuntimeAction::Version:
      std::printf("omenu (OrlanMenu) %s\n", ORLAN_VERSION);
      return ExitDone;
    case RuntimeAction::Check:
    case RuntimeAction::Run:
      break;
  }
  return RunMode(options);
}

}  // namespace
}  // namespace runtime

int main(int argc, char** argv) {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  try {
    return runtime::Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("omenu: not enough memory\n", stderr);
    return runtime::ExitError;
  }
}
