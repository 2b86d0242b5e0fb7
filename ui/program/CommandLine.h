// The command line every program reads the same way: --help and --version answered on
// standard output without touching the terminal, any other option (or an operand too many)
// refused with the usage on standard error and status 2. A program's main begins
//     const ui::CommandLine line = ui::ReadCommandLine(argc, argv, Program);
//     if (line.ExitStatus) return *line.ExitStatus;
// and then has only its operands to look at.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// What a program says of itself: constants that live as long as the program.
struct ProgramDescription {
  std::string_view Name;   // "orlanbld": the first word of every error line
  std::string_view Usage;  // the usage lines, "Usage: orlanbld [--help | --version]\n"
  std::string_view Help;   // what --help shows below the usage
  std::size_t MaxOperands = 0;
};

struct CommandLine {
  std::optional<int> ExitStatus;  // set: the program ends here with it
  std::vector<std::string_view> Operands;
};

inline constexpr int ExitUsage = 2;

// Reads argv[1..]; "--" ends the options. Records the program's name for ProgramName().
CommandLine ReadCommandLine(int argc, const char* const* argv, const ProgramDescription& program);

// "name: why" and the usage on standard error; returns ExitUsage. For the operand checks a
// program makes itself.
int RefuseCommandLine(const ProgramDescription& program, std::string_view why);

// The name of the program that read its command line ("OrlanMenu" before one has), for
// the error lines of the layers below it.
std::string_view ProgramName();

// "name: why" on standard error, the name ProgramName()'s.
void SayProgramError(std::string_view why);

// The build's version, "1.0".
std::string_view ProgramVersion();

}  // namespace ui
