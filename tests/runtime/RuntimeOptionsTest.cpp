#include <gtest/gtest.h>

#include <vector>

#include "RuntimeOptions.h"

namespace {

using runtime::RuntimeMode;

struct Case {
  std::vector<const char*> Arguments;
  int Status;  // -1: the program goes on
  RuntimeMode Mode = RuntimeMode::Commands;
  bool CheckOnly = false;
  const char* File = "MENU.CFG";
};

TEST(RuntimeOptions, ModesFileAndRefusals) {
  const Case cases[] = {
      {{}, -1},
      {{"menus/WORK.CFG"}, -1, RuntimeMode::Commands, false, "menus/WORK.CFG"},
      {{"--choose"}, -1, RuntimeMode::Choose},
      {{"--dos", "C.CFG"}, -1, RuntimeMode::Dos, false, "C.CFG"},
      {{"C.CFG", "--check"}, -1, RuntimeMode::Commands, true, "C.CFG"},
      // After "--" a name that looks like an option is a file.
      {{"--", "--dos"}, -1, RuntimeMode::Commands, false, "--dos"},
      {{"--choose", "--choose"}, 2},
      // With --dos every refusal is 17, which stops the launcher; its help is no failure.
      {{"--choose", "--dos"}, 17},
      {{"--dos", "A.CFG", "B.CFG"}, 17},
      {{"--bogus", "--dos"}, 17},
      {{"--dos", ""}, 17},
      {{"--dos", "--help"}, 0},
      {{"--", "--dos", "--bogus"}, 2},
      {{"--check", "--check"}, 2},
      {{"A.CFG", "B.CFG"}, 2},
      {{""}, 2},
      // What sshd or su gives a login shell to run a command: refused, no shell runs.
      {{"-c", "sh"}, 2},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"-omenu"};
    argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
    const runtime::RuntimeOptions options =
        runtime::ReadRuntimeOptions(static_cast<int>(argv.size()), argv.data());
    std::string trace;
    for (const char* argument : c.Arguments) trace += std::string(argument) + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(options.ExitStatus.value_or(-1), c.Status);
    if (c.Status >= 0) continue;
    EXPECT_EQ(options.Mode, c.Mode);
    EXPECT_EQ(options.CheckOnly, c.CheckOnly);
    EXPECT_EQ(options.File, c.File);
  }
}

}  // namespace
