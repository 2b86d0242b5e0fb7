// The command line every program reads the same way: --help and --version answered on
// standard output without touching the terminal, any other option (or an operand too many)
// refused with the usage on standard error and status 2. A program's main begins
//     const ui::CommandLine line = ui::ReadCommandLine(argc, argv, Program);
//     if (line.ExitStatus) return *line.ExitStatus;
// and then has only its operands to look at.
#pragma once

#include <cstddef>
#include <new>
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

// The name of the program that read its command line or runs in RunProgram ("OrlanMenu"
// before either), for the error lines of the layers below it.
std::string_view ProgramName();
void RecordProgramName(std::string_view name);

// "name: why" on standard error, the name ProgramName()'s: every program's error lines go
// through it.
void SayProgramError(std::string_view why);

// A program's main work, run as every main runs it: the name recorded first, and running out
// of memory where the standard containers are used (std::bad_alloc; the heap budget's
// shortfalls are results the work reports itself) ending it with "name: not enough memory"
// and the status `failure` holds at that moment.
template <typename Work>
int RunProgram(std::string_view name, const int& failure, Work&& work) {
  RecordProgramName(name);
  try {
    return work();
  } catch (const std::bad_alloc&) {
    SayProgramError("not enough memory");
    return failure;
  }
}

// The build's version, "1.0".
std::string_view ProgramVersion();

}  // namespace ui
