#include "RuntimeOptions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "menu/MenuCommandKeys.h"
#include "ui/program/CommandLine.h"

namespace runtime {
namespace {

constexpr std::string_view Usage =
    "Usage: omenu [--choose | --dos] [FILE]\n"
    "       omenu --check [FILE]\n"
    "       omenu [--help | --version]\n";

constexpr std::string_view About =
    "Shows the menu of a menu source file (FILE, default MENU.CFG in the current\n"
    "directory) as the builder orlanbld generates it, and acts on the item chosen:\n"
    "\n"
    "  (no option)  runs the item's command lines as one /bin/sh script in the\n"
    "               folder of FILE, then shows the menu again\n"
    "  --choose     prints the item's key on standard output; the screen goes to\n"
    "               the terminal, so that key=$(omenu --choose) works\n"
    "  --dos        writes the item's command lines as omenudos.bat (CR LF, code\n"
    "               page 437) in the folder of FILE, for the launcher OMENUBAT.BAT\n"
    "  --check      reads FILE and reports its first error, without the screen\n"
    "\n"
    "Keys:\n";

constexpr std::string_view Statuses =
    "\n"
    "Exit status: 0 an item chosen, or Esc at the top without --choose or --dos;\n"
    "1 Esc at the top with --choose; 16 Esc at the top with --dos; 2 a command line,\n"
    "menu file or terminal that cannot be used; with --dos every failure, a command\n"
    "line's included, is 17, so that the launcher stops. See omenu(1).\n";

std::string HelpText() {
  std::string help(About);
  const auto list = [&help](const ui::KeyHelpLine& key) {
    std::string keys = "  " + std::string(key.Keys);
    keys.resize(std::max<std::size_t>(keys.size() + 1, 22), ' ');
    help += keys + std::string(key.Text) + "\n";
  };
  for (const ui::KeyHelpLine& key : menu::DefaultMenuKeyHelp()) list(key);
  list(ui::RepaintKeyLine);
  list(ui::HelpKeyLine);
  return help + std::string(Statuses);
}

const ui::ProgramDescription& Program() {
  static const std::string help = HelpText();
  static const ui::ProgramDescription program{
      .Name = "omenu", .Usage = Usage, .Help = help, .MaxOperands = 1};
  return program;
}

}  // namespace

RuntimeOptions ReadRuntimeOptions(int argc, const char* const* argv) {
  // The modes are taken out here; what is left is read as every program reads it.
  RuntimeOptions options;
  std::vector<const char*> rest;
  int modes = 0;
  bool dos = false;
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && !optionsEnded) {
      optionsEnded = argument == "--";
      if (argument == "--choose" || argument == "--dos" || argument == "--check") {
        ++modes;
        dos = dos || argument == "--dos";
        options.Mode = argument == "--choose" ? RuntimeMode::Choose
                       : argument == "--dos"  ? RuntimeMode::Dos
                                              : RuntimeMode::Commands;
        options.CheckOnly = argument == "--check";
        continue;
      }
    }
    rest.push_back(argv[i]);
  }
  const ui::CommandLine line =
      ui::ReadCommandLine(static_cast<int>(rest.size()), rest.data(), Program());
  if (line.ExitStatus) {
    options.ExitStatus = line.ExitStatus;
  } else if (modes > 1) {
    options.ExitStatus =
        ui::RefuseCommandLine(Program(), "only one of --choose, --dos and --check can be given");
  } else if (!line.Operands.empty()) {
    options.File = std::string(line.Operands.front());
    if (options.File.empty()) {
      options.ExitStatus = ui::RefuseCommandLine(Program(), "the menu file name is empty");
    }
  }
  // Below 16 the launcher would start the menu again, refused as often as it is started.
  if (dos && options.ExitStatus.value_or(ExitDone) != ExitDone) options.ExitStatus = ExitErrorDos;
  return options;
}

}  // namespace runtime
