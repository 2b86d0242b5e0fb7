#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShellScript.h"
#include "tests/ui/DosTestDrive.h"

namespace {

namespace fs = std::filesystem;

std::string Script(std::initializer_list<std::string_view> lines) {
  menu::SourceCommands commands;
  commands.Add(1, lines);
  return runtime::ScriptOf(*commands.Find(1));
}

class ShellScript : public ::testing::Test {
 protected:
  ShellScript() : dir_(dostest::MakeTempDir()) {}
  ~ShellScript() override { fs::remove_all(dir_); }

  int Run(std::initializer_list<std::string_view> lines) {
    std::string problem;
    const int status = runtime::RunShellScript(Script(lines), dir_.string(), problem);
    EXPECT_EQ(problem, "");
    return status;
  }

  fs::path dir_;
};

TEST_F(ShellScript, TheLinesRunAsOneScriptInTheFolder) {
  // One script: a variable set on one line is there on the next. Code page 437 text reaches
  // the shell as UTF-8.
  EXPECT_EQ(Run({"NAME=caf\x82", "pwd > where.txt", "echo \"$NAME\" > name.txt"}), 0);
  EXPECT_EQ(dostest::ScratchDrives::FileBytes(dir_ / "where.txt"), dir_.string() + "\n");
  EXPECT_EQ(dostest::ScratchDrives::FileBytes(dir_ / "name.txt"), "caf\xC3\xA9\n");
}

// The settings' entries over the menu's own environment, a later one of a name over an
// earlier one; the rest of the environment as it was.
TEST_F(ShellScript, TheEnvironmentGetsTheEntriesGiven) {
  setenv("OMENU_TEST_KEPT", "kept", 1);
  setenv("OMENU_TEST_OVER", "menu's", 1);
  runtime::ScriptSettings settings;
  settings.Environment = {"OMENU_TEST_OVER=answer", "SHELL=first", "NEW=a\nb", "SHELL=last"};
  std::string problem;
  const std::string script =
      Script({"printf '%s|%s|%s|%s' \"$OMENU_TEST_KEPT\" \"$OMENU_TEST_OVER\" \"$SHELL\" \"$NEW\" "
              "> env.txt",
              "env | grep -c '^SHELL=' >> env.txt"});
  EXPECT_EQ(runtime::RunShellScript(script, dir_.string(), problem, nullptr, settings), 0);
  EXPECT_EQ(dostest::ScratchDrives::FileBytes(dir_ / "env.txt"), "kept|answer|last|a\nb1\n");
  unsetenv("OMENU_TEST_KEPT");
  unsetenv("OMENU_TEST_OVER");
}

TEST_F(ShellScript, TheStatusIsTheShellsOwn) {
  EXPECT_EQ(Run({"exit 3"}), 3);
  EXPECT_EQ(Run({"no-such-command-here 2>/dev/null"}), 127);
  EXPECT_EQ(Run({"kill -TERM $$"}), 128 + SIGTERM);
}

// Ctrl-C goes to the whole foreground group: the menu (here the test) lives on, the script
// gets the default action and ends, and the menu's own handler is back afterwards.
TEST_F(ShellScript, AnInterruptEndsTheScriptNotTheMenu) {
  struct sigaction mine {
  }, before{}, after{};
  mine.sa_handler = [](int) { std::abort(); };
  sigemptyset(&mine.sa_mask);
  sigaction(SIGINT, &mine, &before);
  EXPECT_EQ(Run({"kill -INT $PPID", "kill -QUIT $PPID", "kill -INT $$", "echo not reached"}),
            128 + SIGINT);
  sigaction(SIGINT, &before, &after);
  EXPECT_EQ(after.sa_handler, mine.sa_handler);
}

// A terminal that lets the script be a job of its own without giving it a foreground, and
// notes what it was told.
class NotingTerminal final : public runtime::ScriptTerminal {
 public:
  bool CanGiveJob() override { return true; }
  void GiveTo(int pid, bool ownGroup) override {
    Pid = pid;
    OwnGroup = ownGroup;
  }
  void TakeFromChild() override { StillThere = Pid > 0 && kill(Pid, 0) == 0; }

  int Pid = 0;
  bool OwnGroup = false;
  bool StillThere = false;
};

// The script leads a process group of its own, and its id is let go of before it is free for
// another process: a signal passed on then can reach no one else.
TEST_F(ShellScript, AJobOfItsOwnIsKnownFromItsStartToItsEnd) {
  NotingTerminal terminal;
  std::string problem;
  const int status = runtime::RunShellScript(Script({"cut -d' ' -f1,5 /proc/$$/stat > group.txt"}),
                                             dir_.string(), problem, &terminal);
  EXPECT_EQ(status, 0) << problem;
  ASSERT_GT(terminal.Pid, 0);
  EXPECT_TRUE(terminal.OwnGroup);
  EXPECT_TRUE(terminal.StillThere);
  const std::string id = std::to_string(terminal.Pid);
  EXPECT_EQ(dostest::ScratchDrives::FileBytes(dir_ / "group.txt"), id + " " + id + "\n");
}

}  // namespace
