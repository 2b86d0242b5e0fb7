/*
 * Checks how a command line becomes runtime options, without starting a process. Both tests are
 * tables: each row's arguments go through Read, and the resulting exit status is compared with the
 * row's, -1 standing for no exit status. Only rows that go on have their contents compared, the
 * first test looking at mode and file, the second at the settings rendered as one string. The rows
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RuntimeOptions.h"

namespace {

using runtime::PrintForm;
using runtime::RuntimeMode;

// A row names only what differs from the defaults, which are themselves expected values:
// {{"--choose"}, -1, RuntimeMode::Choose} also demands that File is still MENU.CFG.
struct Case {
  std::vector<const char*> Arguments;
  int Status;  // -1: the program goes on
  RuntimeMode Mode = RuntimeMode::Commands;
  const char* File = "MENU.CFG";
};

// Puts a program name before the arguments, with the leading dash a login shell is given, so a
// reader that took argv[0] for an option would fail the rows. No null pointer ends the array: the
// count alone bounds it.
runtime::RuntimeOptions Read(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv = {"-omenu"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runtime::ReadRuntimeOptions(static_cast<int>(argv.size()), argv.data());
}

std::string Trace(const std::vector<const char*>& arguments) {
  std::string trace;
  for (const char* argument : arguments) trace += std::string(argument) + " ";
  return trace;
}

TEST(RuntimeOptions, ModesFileAndRefusals) {
  const Case cases[] = {
      {{}, -1},
      {{"menus/WORK.CFG"}, -1, RuntimeMode::Commands, "menus/WORK.CFG"},
      {{"--choose"}, -1, RuntimeMode::Choose},
      {{"--dos", "C.CFG"}, -1, RuntimeMode::Dos, "C.CFG"},
      {{"C.CFG", "--check"}, -1, RuntimeMode::Check, "C.CFG"},
      // After "--" a name that looks like an option is a file.
      {{"--", "--dos"}, -1, RuntimeMode::Commands, "--dos"},
      {{"--choose", "--choose"}, 2},
      // With --dos every refusal is 17, which stops the launcher; its help is no failure.
      {{"--choose", "--dos"}, 17},
      {{"--dos", "--choose"}, 17},
      {{"--dos", "A.CFG", "B.CFG"}, 17},
      {{"--bogus", "--dos"}, 17},
      {{"--dos", ""}, 17},
      {{"--dos", "--print", "name"}, 17},
      {{"--dos", "--help"}, 0},
      {{"--", "--dos", "--bogus"}, 2},
      {{"--check", "--check"}, 2},
      {{"A.CFG", "B.CFG"}, 2},
      {{""}, 2},
      // What sshd or su gives a login shell to run a command: refused, no shell runs.
      {{"-c", "sh"}, 2},
  };
  for (const Case& c : cases) {
    const runtime::RuntimeOptions options = Read(c.Arguments);
    SCOPED_TRACE(Trace(c.Arguments));
    EXPECT_EQ(options.ExitStatus.value_or(-1), c.Status);
    // A row that ends the program, help with 0 included, says nothing of mode or file, so its
    // defaults must not be compared.
    if (c.Status >= 0) continue;
    EXPECT_EQ(options.Mode, c.Mode);
    EXPECT_EQ(options.File, c.File);
  }
}

// The settings, each with the modes it goes with; a value as the next argument or after '='.
TEST(RuntimeOptions, SettingsAndTheModesTheyGoWith) {
  struct Setting {
    std::vector<const char*> Arguments;
    int Status;
    const char* Seen = "";  // what the options hold, as the check below prints them
  };
  // Print is always written, as its enum number, the rest only when set, so a setting that turns
  // up unasked breaks the match. Each item ends in '|': Red and Green titled Colour give "print=1
  // items=Red|Green| title=Colour" with --print name. After "--", --kiosk shows up among the items
  // and adds no " kiosk".
  const auto seen = [](const runtime::RuntimeOptions& o) {
    std::string text = "print=" + std::to_string(static_cast<int>(o.Print));
    if (o.QuickMenu) {
      text += " items=";
      for (const std::string& item : o.Items) text += item + "|";
      text += " title=" + o.Title;
    }
    if (o.Kiosk) text += " kiosk";
    if (o.IdleSeconds != 0) text += " idle=" + std::to_string(o.IdleSeconds);
    if (!o.Log.empty()) text += " log=" + o.Log;
    return text;
  };
  const Setting cases[] = {
      {{"--choose", "--print", "name"}, -1, "print=1"},
      {{"--choose", "--print=path", "M.CFG"}, -1, "print=2"},
      {{"--choose", "--print", "size"}, 2},
      {{"--print", "key"}, 2},
      {{"--choose", "--print"}, 2},
      {{"--choose", "--items", "Red", "Green", "--title", "Colour", "--print", "name"},
       -1,
       "print=1 items=Red|Green| title=Colour"},
      {{"--items", "--choose", "--", "-x", "--kiosk"}, -1, "print=0 items=-x|--kiosk| title="},
      {{"--choose", "--items"}, 2},
      {{"--choose", "--items", "A", "--print", "path"}, 2},
      {{"--items", "A"}, 2},
      {{"--choose", "--title", "T", "M.CFG"}, 2},
      {{"--kiosk", "--idle", "30", "--log", "syslog"}, -1, "print=0 kiosk idle=30 log=syslog"},
      {{"--dos", "--kiosk", "--log=/var/log/menu"}, -1, "print=0 kiosk log=/var/log/menu"},
      {{"--choose", "--kiosk"}, 2},
      {{"--choose", "--idle", "5"}, -1, "print=0 idle=5"},
      {{"--check", "--idle", "5"}, 2},
      {{"--idle", "0"}, 2},
      {{"--idle", "86401"}, 2},
      {{"--idle", "99999999999999999999"}, 2},
      {{"--idle", "1s"}, 2},
      {{"--kiosk=yes"}, 2},
      {{"--log", ""}, 2},
  };
  for (const Setting& c : cases) {
    const runtime::RuntimeOptions options = Read(c.Arguments);
    SCOPED_TRACE(Trace(c.Arguments));
    EXPECT_EQ(options.ExitStatus.value_or(-1), c.Status);
    // Seen stays empty in the refused rows, while the rendered text at least holds "print=", so
    // the two are compared only when the program goes on.
    if (c.Status < 0) {
      EXPECT_EQ(seen(options), c.Seen);
    }
  }
}

}  // namespace
