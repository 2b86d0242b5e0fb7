// omenu: a menu source file shown in the terminal, its items run, chosen or handed to the
// launcher. The file is read before the terminal is taken, so that its error lands on a
// shell's screen; the terminal is given back before anything is written to standard output.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "DosBatch.h"
#include "MenuFile.h"
#include "RuntimeKeys.h"
#include "RuntimeOptions.h"
#include "ShellScript.h"
#include "menu/RunMenu.h"
#include "ui/dos/DosFile.h"
#include "ui/terminal/StartTerminal.h"

namespace runtime {
namespace {

constexpr std::string_view Prompt = "Press any key to return to the menu";

// The script runs as the terminal's foreground job where it can be one: Ctrl-C, Ctrl-\ and
// Ctrl-Z reach it alone, and a signal that ends the menu meanwhile reaches it and what it
// started, not only its shell.
class LoanedScript final : public ScriptTerminal {
 public:
  explicit LoanedScript(ui::TerminalLoan& loan) : loan_(loan) {}
  bool CanGiveJob() override { return loan_.CanGiveJob(); }
  void GiveTo(int pid, bool ownGroup) override { loan_.GiveTo(pid, ownGroup); }
  void TakeFromChild() override { loan_.TakeFromChild(); }

 private:
  ui::TerminalLoan& loan_;
};

// The item's own commands run with the terminal lent; the generator's lines for an item
// without commands (ECHO OFF, CLS) run nothing.
void RunItemCommands(ui::TerminalGuard& terminal, const MenuFile& file, menu::ItemKey key) {
  const menu::CommandLines lines = CommandsOf(file, key);
  if (!menu::HasOwnCommands(lines)) return;
  ui::TerminalLoan loan(terminal);
  std::string problem;
  LoanedScript lent(loan);
  const int status = RunShellScript(ScriptOf(lines), file.Folder, problem, &lent);
  std::string line = "\r\n";
  if (status < 0) {
    line += "The commands could not be started: " + problem + ". ";
  } else if (status != 0) {
    line += "Exit status " + std::to_string(status) + ". ";
  }
  line += Prompt;
  loan.WaitForKey(line);
}

int Fail(int failure, const std::string& message) {
  std::fprintf(stderr, "omenu: %s\n", message.c_str());
  return failure;
}

// `failure` is set to the mode's failure status as soon as the mode is known.
int Run(int argc, char** argv, int& failure) {
  const RuntimeOptions options = ReadRuntimeOptions(argc, argv);
  if (options.ExitStatus) return *options.ExitStatus;
  failure = options.Mode == RuntimeMode::Dos ? ExitErrorDos : ExitError;
  MenuFile file;
  std::string error;
  if (!LoadMenuFile(options.File, file, error)) return Fail(failure, error);
  if (options.CheckOnly) return ExitDone;

  // Esc at a terminal too small for the menu leaves as Esc at the top does.
  ui::TerminalGuard terminal =
      ui::StartTerminal(ui::TerminalStreams::Controlling, failure, ExitLeft(options.Mode));
  // StartTerminal has said why.
  if (!terminal) return failure;
  const menu::MenuOutcome outcome = menu::RunMenu(
      *file.Source.Menu,
      [&](menu::ItemKey key) {
        if (options.Mode != RuntimeMode::Commands) return true;
        RunItemCommands(terminal, file, key);
        return false;
      },
      std::span(&ChoiceLine(options.Mode), 1));
  terminal.Release();
  if (outcome.OutOfMemory) return Fail(failure, "not enough memory for the menu");

  switch (options.Mode) {
    case RuntimeMode::Commands:
      return ExitDone;
    case RuntimeMode::Choose:
      if (!outcome.Chosen) return ExitLeft(options.Mode);
      std::printf("%d\n", static_cast<int>(outcome.Key));
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(failure, "standard output: write error");
      }
      return ExitDone;
    case RuntimeMode::Dos:
      if (!outcome.Chosen) return ExitLeft(options.Mode);
      if (!WriteDosBatch(file.Folder, CommandsOf(file, outcome.Key), error)) {
        return Fail(failure, error);
      }
      return ExitDone;
  }
  return ExitDone;
}

}  // namespace
}  // namespace runtime

int main(int argc, char** argv) {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  int failure = runtime::ExitError;
  try {
    return runtime::Run(argc, argv, failure);
  } catch (const std::bad_alloc&) {
    std::fputs("omenu: not enough memory\n", stderr);
    return failure;
  }
}
