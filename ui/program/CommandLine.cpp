/*
 * Sorts a program's arguments into options and operands and writes its answers and error lines.
 * Help, version and an unknown option end the reading at once with an exit status; operands are
 * counted only after the loop. The recorded name is shared state that later error lines begin
 * with.
 */
#include "ui/program/CommandLine.h"

#include <cstdio>
#include <string>

namespace ui {

namespace {

// Only a view is kept, so the text of a recorded name must outlive its use.
std::string_view recordedName = "OrlanMenu";

void Print(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void SayError(std::string_view name, std::string_view why) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(why.size()), why.data());
}

// What --help and --version print must reach its file: a full disk is a failure.
int Answer(const ProgramDescription& program, std::string_view text) {
  Print(stdout, text);
  // Output may still sit in the buffer, so a failed write can show only at the flush; ferror also
  // catches an earlier one.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  SayError(program.Name, "standard output: write error");
  return 1;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const ProgramDescription& program) {
  recordedName = program.Name;
  CommandLine line;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      line.ExitStatus =
          Answer(program, std::string(program.Usage) + "\n" + std::string(program.Help));
      return line;
    } else if (options && argument == "--version") {
      line.ExitStatus = Answer(program, std::string(program.Name) + " (OrlanMenu) " +
                                            std::string(ProgramVersion()) + "\n");
      return line;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      line.ExitStatus =
          RefuseCommandLine(program, "unknown option '" + std::string(argument) + "'");
      return line;
    } else {
      // A lone "-" lands here too, as does everything after the first "--", even a second "--".
      line.Operands.push_back(argument);
    }
  }
  if (line.Operands.size() > program.MaxOperands) {
    // With MaxOperands 1 and operands a, b and c, the one named is b.
    const std::string extra(line.Operands[program.MaxOperands]);
    line.ExitStatus = RefuseCommandLine(program, "unexpected argument '" + extra + "'");
  }
  return line;
}

int RefuseCommandLine(const ProgramDescription& program, std::string_view why) {
  SayError(program.Name, why);
  Print(stderr, program.Usage);
  return ExitUsage;
}

std::string_view ProgramName() {
  return recordedName;
}

void RecordProgramName(std::string_view name) {
  recordedName = name;
}

void SayProgramError(std::string_view why) {
  SayError(recordedName, why);
}

std::string_view ProgramVersion() {
  return ORLAN_VERSION;
}

}  // namespace ui
