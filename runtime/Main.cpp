// omenu: a menu source file (or a quick menu of texts) shown in the terminal, its items run,
// chosen or handed to the launcher. The file is read before the terminal is taken, so that
// its error lands on a shell's screen; the terminal is given back before anything is written
// to standard output.
#include <cstdio>
#include <string>
#include <vector>

#include "ChosenItem.h"
#include "DosBatch.h"
#include "MenuFile.h"
#include "QuickMenu.h"
#include "RuntimeOptions.h"
#include "menu/MenuCommandKeys.h"
#include "menu/RunMenu.h"
#include "ui/dos/DosFile.h"
#include "ui/program/CommandLine.h"
#include "ui/terminal/StartTerminal.h"

namespace runtime {
namespace {

int Fail(int failure, const std::string& message) {
  ui::SayProgramError(message);
  return failure;
}

// The menu of the run: the file's, or one made of the texts given.
bool LoadMenu(const RuntimeOptions& options, MenuFile& file, menu::MenuHandle& quick,
              std::string& error) {
  if (!options.QuickMenu) return LoadMenuFile(options.File, file, error);
  if (options.Items.size() + 2 > static_cast<std::size_t>(ui::StandardHeight)) {
    error = "--items: at most " + std::to_string(ui::StandardHeight - 2) + " texts fit the screen";
    return false;
  }
  quick = MakeQuickMenu(options.Items, options.Title);
  if (!quick) error = "not enough memory for the menu";
  return static_cast<bool>(quick);
}

// F1's menu keys: a kiosk's Esc line says what Esc does there, in the place of the one that
// says it leaves at the top; the engine's own otherwise (none given).
std::vector<ui::KeyHelpLine> MenuKeysOf(const RuntimeOptions& options) {
  if (!options.Kiosk) return {};
  const std::span<const ui::KeyHelpLine> engine = menu::DefaultMenuKeyHelp();
  std::vector<ui::KeyHelpLine> keys(engine.begin(), engine.end());
  for (ui::KeyHelpLine& line : keys) {
    if (line.Keys == "Esc") line.Text = "close the submenu; at the top, nothing: the menu stays";
  }
  return keys;
}

// What a mode does once the loop has ended.
int Finish(const RuntimeOptions& options, const menu::MenuOutcome& outcome,
           const ChosenItem& chosen, const MenuFile& file, int failure) {
  switch (options.Mode) {
    case RuntimeMode::Commands:
    case RuntimeMode::Check:
      return ExitDone;
    case RuntimeMode::Choose:
      if (!outcome.Chosen) return ExitLeftChoose;
      std::printf("%s\n", chosen.Printed().c_str());
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(failure, "standard output: write error");
      }
      return ExitDone;
    case RuntimeMode::Dos: {
      // The launcher skips the batch file on 16: an item's #leave ends its loop.
      if (!outcome.Chosen || chosen.Leaves()) return ExitLeftDos;
      std::string error;
      if (!WriteDosBatch(file.Folder, CommandsOf(file, outcome.Key), error, chosen.SetLines())) {
        return Fail(failure, error);
      }
      return ExitDone;
    }
  }
  return ExitDone;
}

// `failure` is set to the mode's failure status as soon as the mode is known.
int Run(int argc, char** argv, int& failure) {
  const RuntimeOptions options = ReadRuntimeOptions(argc, argv);
  if (options.ExitStatus) return *options.ExitStatus;
  const ModeRow& mode = ModeOf(options.Mode);
  failure = mode.FailStatus;
  MenuFile file;
  menu::MenuHandle quick;
  std::string error;
  if (!LoadMenu(options, file, quick, error)) return Fail(failure, error);
  if (options.Mode == RuntimeMode::Check) {
    const std::string fault = FirstFaultyQuestion(file, options.File);
    return fault.empty() ? ExitDone : Fail(failure, fault);
  }
  menu::Menu& menu = options.QuickMenu ? *quick : *file.Source.Menu;

  // Esc at a terminal too small for the menu leaves as Esc at the top does; a kiosk's as well
  // does not, or shrinking the window would be a way out.
  ui::TerminalGuard terminal = ui::StartTerminal(ui::TerminalStreams::Controlling, failure,
                                                 options.Kiosk ? -1 : mode.LeftStatus);
  // StartTerminal has said why.
  if (!terminal) return failure;
  ChosenItem chosen(options, options.QuickMenu ? nullptr : &file, menu, terminal);
  const std::vector<ui::KeyHelpLine> menuKeys = MenuKeysOf(options);
  const menu::MenuOutcome outcome =
      menu::RunMenu(menu, [&](menu::ItemKey key) { return chosen.Take(key); },
                    {.ChoiceHelp = std::span(&mode.Choice, 1),
                     .MenuKeys = menuKeys,
                     .Kiosk = options.Kiosk,
                     .IdleSeconds = options.IdleSeconds});
  terminal.Release();
  if (outcome.OutOfMemory) return Fail(failure, "not enough memory for the menu");
  if (!chosen.UntoldLogTrouble().empty()) ui::SayProgramError(chosen.UntoldLogTrouble());
  return Finish(options, outcome, chosen, file, failure);
}

}  // namespace
}  // namespace runtime

int main(int argc, char** argv) {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  int failure = runtime::ExitError;
  return ui::RunProgram("omenu", failure, [&] { return runtime::Run(argc, argv, failure); });
}
