// orlanlib: menu libraries from the shell. Arguments are checked here; the commands do the
// work. Exit status 0 on success, 1 when a command fails, 2 for a command line it cannot use.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "ui/dos/DosFile.h"
#include "ui/program/CommandLine.h"

namespace {

// Turns the command line into one call of an orlanlib command and its result into the exit status.
// main takes out -o FILE and --replace first and hands the remaining words to ui::ReadCommandLine
// with this description. If that gives no exit status of its own, Run picks the command by its
// name and operand count, and Finish checks that standard output took everything. The views of the
// arguments are passed along uncopied; they point into argv, which lasts as long as the program.
constexpr ui::ProgramDescription Program{
    .Name = "orlanlib",
    .Usage =
        "Usage: orlanlib list LIB\n"
        "       orlanlib dump LIB NAME\n"
        "       orlanlib copy LIB NAME TOLIB [NEWNAME]\n"
        "       orlanlib pack LIB\n"
        "       orlanlib source LIB NAME [-o FILE]\n"
        "       orlanlib import [--replace] CFG LIB NAME\n"
        "       orlanlib --help | --version\n",
    .Help =
        "Menu libraries (such as MENU.LIB) hold up to ten menus, each under a name of\n"
        "at most 12 characters; names are compared without regard to case.\n"
        "\n"
        "  list LIB                       the version and the ten directory entries\n"
        "  dump LIB NAME                  the menu NAME as text: every submenu and item\n"
        "  copy LIB NAME TOLIB [NEWNAME]  store the menu NAME in TOLIB (under NEWNAME);\n"
        "                                 TOLIB is created when it does not exist\n"
        "  pack LIB                       drop replaced menus; the old library is kept as\n"
        "                                 LIB with the extension .BAK\n"
        "  source LIB NAME [-o FILE]      the menu source file (MENU.CFG) of the menu\n"
        "                                 NAME, with the command files OMENUDOS.n\n"
        "                                 beside LIB, on standard output or into FILE\n"
        "                                 (the old FILE kept with the extension .BAK)\n"
        "  import [--replace] CFG LIB NAME\n"
        "                                 store the menu source file CFG in LIB as the\n"
        "                                 menu NAME, and each item's commands in its\n"
        "                                 OMENUDOS.n beside LIB, all or nothing; an\n"
        "                                 OMENUDOS.n with other commands is refused,\n"
        "                                 or with --replace kept as OMENUBAK.n\n"
        "\n"
        "A damaged library is reported and never changed.\n"
        "Exit status: 0 success, 1 failure, 2 a command line that cannot be used.\n",
    .MaxOperands = 5};

// The options only one command takes, taken out of the command line before the rest is read.
struct CommandOptions {
  // Empty means -o was not given; SourceCommand then writes to standard output.
  std::optional<std::string_view> Output;  // -o FILE, for source
  bool Replace = false;                    // --replace, for import
};

// words[0] is the command and the rest are its operands. For "source MENU.LIB MAIN -o MENU.CFG",
// words holds three entries, operands is 2 and output is MENU.CFG, so SourceCommand is called.
int Run(const std::vector<std::string_view>& words, const CommandOptions& options) {
  if (words.empty()) return ui::RefuseCommandLine(Program, "no command given");
  const std::string_view command = words[0];
  const std::size_t operands = words.size() - 1;
  const std::optional<std::string_view> output = options.Output;
  // Options are matched to the command before operands are counted, so a misplaced -o or --replace
  // is refused rather than silently ignored.
  if (output && command != "source") {
    return ui::RefuseCommandLine(Program, "-o goes with source only");
  }
  if (options.Replace && command != "import") {
    return ui::RefuseCommandLine(Program, "--replace goes with import only");
  }
  if (command == "list" && operands == 1) return orlanlib::ListCommand(words[1]);
  if (command == "dump" && operands == 2) return orlanlib::DumpCommand(words[1], words[2]);
  // The fourth operand is the optional NEWNAME; nullopt makes CopyCommand keep the name the menu
  // was read by.
  if (command == "copy" && (operands == 3 || operands == 4)) {
    return orlanlib::CopyCommand(
        words[1], words[2], words[3],
        operands == 4 ? std::optional<std::string_view>(words[4]) : std::nullopt);
  }
  if (command == "pack" && operands == 1) return orlanlib::PackCommand(words[1]);
  if (command == "source" && operands == 2) {
    return orlanlib::SourceCommand(words[1], words[2], output);
  }
  if (command == "import" && operands == 3) {
    return orlanlib::ImportCommand(words[1], words[2], words[3], options.Replace);
  }
  // A known command gets here only when its operand count matched no call above, so the message
  // can blame the count instead of the name. A new command has to be added to this list as well.
  if (command == "list" || command == "dump" || command == "copy" || command == "pack" ||
      command == "source" || command == "import") {
    return ui::RefuseCommandLine(Program, "wrong number of operands for " + std::string(command));
  }
  return ui::RefuseCommandLine(Program, "unknown command '" + std::string(command) + "'");
}

// A listing or dump that did not reach its file (a full disk, say) is a failure.
int Finish(int status) {
  // Standard output is buffered, so a write error may show only at the flush; ferror also catches
  // one from an earlier write that the last flush no longer reports.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  ui::SayProgramError("standard output: write error");
  return orlanlib::ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  ui::DosKeepFileSizeLimitFromEndingWrites();
  const int outOfMemory = orlanlib::ExitFailure;
  return ui::RunProgram(Program.Name, outOfMemory, [&] {
    // "-o FILE" and "--replace" are taken out here; what is left is read as every program
    // reads it.
    std::vector<const char*> rest;
    CommandOptions options;
    // Starts at 0 so that the program name stays first in rest, as in argv; the i > 0 tests below
    // keep it from being taken for an option.
    for (int i = 0; i < argc; ++i) {
      const std::string_view argument = argv[i];
      // The "--" itself is copied along with all that follows it, so a later "-o" or "--replace"
      // is not taken out here and ReadCommandLine still sees the marker.
      if (argument == "--") {
        rest.insert(rest.end(), argv + i, argv + argc);
        break;
      }
      if (i > 0 && argument == "-o") {
        if (options.Output) return ui::RefuseCommandLine(Program, "-o given twice");
        if (i + 1 == argc) return ui::RefuseCommandLine(Program, "-o needs a file name");
        // The next word is taken as the file name whatever it looks like, even "--", and the loop
        // then goes on after it.
        options.Output = argv[++i];
        continue;
      }
      if (i > 0 && argument == "--replace") {
        options.Replace = true;
        continue;
      }
      rest.push_back(argv[i]);
    }
    const ui::CommandLine line =
        ui::ReadCommandLine(static_cast<int>(rest.size()), rest.data(), Program);
    // A set ExitStatus means the run ends here with that status and no command is started.
    if (line.ExitStatus) return *line.ExitStatus;
    return Finish(Run(line.Operands, options));
  });
}
