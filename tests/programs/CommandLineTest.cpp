#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* Name;
  const char* Path;
};

constexpr Program Programs[] = {
#include "Programs.inc"
};

using programrun::Outcome;

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = programrun::MakeScratchDir("cmdline"); }
  void TearDown() override { fs::remove_all(dir_); }

  // The program in a scratch directory that is drive C:, its output in a file: a program
  // that tried to take the terminal would say it has none and end with 1.
  Outcome Run(const Program& program, const std::string& arguments,
              const std::string& out = "out.txt") const {
    return programrun::RunIn(
        dir_, "ORLAN_DRIVE_C=. '" + std::string(program.Path) + "' " + arguments + " </dev/null",
        out);
  }

  fs::path dir_;
};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

TEST_F(CommandLine, EveryProgramAnswersHelpAndVersionWithoutTheTerminal) {
  for (const Program& program : Programs) {
    const std::string name = program.Name;
    SCOPED_TRACE(name);
    for (const char* help : {"--help", "-h", "--help extra"}) {
      const Outcome run = Run(program, help);
      EXPECT_EQ(run.Status, 0) << help;
      EXPECT_TRUE(StartsWith(run.Out, "Usage: " + name)) << run.Out;
      EXPECT_EQ(run.Err, "") << help;
      std::istringstream lines(run.Out);
      for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    }
    const Outcome version = Run(program, "--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, name + " (OrlanMenu) 1.0\n");
    EXPECT_EQ(version.Err, "");

    // What cannot reach its file is a failure, not a silent 0.
    const Outcome full = Run(program, "--version", "/dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, name + ": standard output: write error\n");
  }
}

TEST_F(CommandLine, EveryProgramRefusesAnUnknownOptionWithItsUsage) {
  for (const Program& program : Programs) {
    const std::string name = program.Name;
    SCOPED_TRACE(name);
    for (const char* option : {"--colour", "-x", "--version=2"}) {
      const Outcome run = Run(program, option);
      EXPECT_EQ(run.Status, 2) << option;
      EXPECT_EQ(run.Out, "") << option;
      EXPECT_TRUE(StartsWith(run.Err, name + ": unknown option '" + option + "'\nUsage: " + name))
          << run.Err;
    }
  }
}

// The programs that take no operands, and their first words when they cannot start.
TEST_F(CommandLine, TheFullScreenProgramsTakeNoOperands) {
  for (const Program& program : Programs) {
    const std::string name = program.Name;
    if (name != "orlanbld" && name != "installer") continue;
    SCOPED_TRACE(name);
    struct Case {
      const char* Arguments;
      int Status;
      std::string Err;
    };
    const Case cases[] = {
        {"MENU.LIB", 2,
         name + ": unexpected argument 'MENU.LIB'\nUsage: " + name + " [--help | --version]\n"},
        {"-- --help", 2,
         name + ": unexpected argument '--help'\nUsage: " + name + " [--help | --version]\n"},
        // Past the command line, on to the terminal, which a file is not.
        {"", 1, name + ": the standard output is not a terminal\n"},
        {"--", 1, name + ": the standard output is not a terminal\n"},
    };
    for (const Case& c : cases) {
      const Outcome run = Run(program, c.Arguments);
      EXPECT_EQ(run.Status, c.Status) << c.Arguments;
      EXPECT_EQ(run.Out, "") << c.Arguments;
      EXPECT_EQ(run.Err, c.Err) << c.Arguments;
    }
  }
}

}  // namespace
