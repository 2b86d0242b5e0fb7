// omenu run as a process, for what it does before the screen: a file it cannot take is
// reported on standard error with its name and line, before the terminal is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/ProgramRun.h"
#include "tests/ui/DosTestDrive.h"

namespace {

namespace fs = std::filesystem;
using dostest::ScratchDrives;

using programrun::Outcome;

class OmenuProgram : public ::testing::Test {
 protected:
  OmenuProgram() : dir_(dostest::MakeTempDir()) {
    fs::copy_file(fs::path(ORLAN_FIXTURES) / "WORKED.CFG", dir_ / "WORKED.CFG");
    ScratchDrives::PutFile(dir_ / "BAD.CFG", "!ITEM;NAME=x\r\n");
    // Read by every reader (a question line is a comment to them), but of no use when chosen.
    std::string asks = ScratchDrives::FileBytes(dir_ / "WORKED.CFG");
    asks.replace(asks.find("     ECHO OFF"), 0, "     #ask 1X Host:\r\n");
    ScratchDrives::PutFile(dir_ / "ASKS.CFG", asks);
  }
  ~OmenuProgram() override { fs::remove_all(dir_); }

  // In a session of its own: without a controlling terminal, a program that tried to take
  // one would say so.
  Outcome Run(const std::string& arguments) const {
    return programrun::RunIn(dir_, "setsid -w '" ORLAN_OMENU_PATH "' " + arguments + " </dev/null");
  }

  fs::path dir_;
};

TEST_F(OmenuProgram, AFileThatCannotBeTakenIsReportedBeforeTheScreen) {
  struct Case {
    const char* Arguments;
    int Status;
    const char* Err;
  };
  const Case cases[] = {
      {"--check WORKED.CFG", 0, ""},
      {"--check BAD.CFG", 2, "omenu: BAD.CFG:1: !ITEM outside a !SUBMENU\n"},
      {"--check ASKS.CFG", 2,
       "omenu: ASKS.CFG: item 3 (Edit): question line: #ask NAME: letters, digits and _, not a "
       "digit first\n"},
      {"BAD.CFG", 2, "omenu: BAD.CFG:1: !ITEM outside a !SUBMENU\n"},
      {"--choose BAD.CFG", 2, "omenu: BAD.CFG:1: !ITEM outside a !SUBMENU\n"},
      // 16 or more, so that the launcher's loop stops instead of starting omenu again.
      {"--dos BAD.CFG", 17, "omenu: BAD.CFG:1: !ITEM outside a !SUBMENU\n"},
      {"", 2, "omenu: MENU.CFG: No such file or directory\n"},
      {"--check .", 2, "omenu: .: Is a directory\n"},
      // A device without end is not read for ever.
      {"--check /dev/zero", 2, "omenu: /dev/zero: too large for a menu file\n"},
      // A good file gets as far as the terminal, which is not there.
      {"--choose WORKED.CFG", 2,
       "omenu: the standard output is not a terminal, and there is no controlling terminal\n"},
      {"--dos WORKED.CFG", 17,
       "omenu: the standard output is not a terminal, and there is no controlling terminal\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const Outcome run = Run(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, c.Err);
  }
  EXPECT_FALSE(fs::exists(dir_ / "OMENUDOS.BAT"));
}

// orlanlib stores new files under DOS names, so a name typed in another case is found as DOS
// finds it; when two entries could be meant, neither is taken.
TEST_F(OmenuProgram, ANameNotFoundAsGivenIsTakenInAnyCase) {
  fs::create_directory(dir_ / "Sub");
  ScratchDrives::PutFile(dir_ / "Sub" / "BAD.CFG", "!ITEM;NAME=x\r\n");
  ScratchDrives::PutFile(dir_ / "Two.cfg", "");
  ScratchDrives::PutFile(dir_ / "TWO.CFG", "");
  struct Case {
    const char* Arguments;
    int Status;
    const char* Err;
  };
  const Case cases[] = {
      {"--check worked.cfg", 0, ""},
      {"--check Sub/bad.cfg", 2, "omenu: Sub/BAD.CFG:1: !ITEM outside a !SUBMENU\n"},
      {"--check two.cfg", 2, "omenu: two.cfg: No such file or directory\n"},
      // Only the last name: the folders are host paths.
      {"--check sub/bad.cfg", 2, "omenu: sub/bad.cfg: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const Outcome run = Run(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
  }
}

// A menu file given as a pipe or a /dev/fd path lies in no folder: it is read all the same,
// its commands to run in the current folder.
TEST_F(OmenuProgram, AMenuFileFromAPipeIsTaken) {
  struct Case {
    const char* Arguments;
    int Status;
    const char* Err;
  };
  const Case cases[] = {
      {"--check /dev/stdin", 0, ""},
      {"--check /dev/fd/0", 0, ""},
      {"--choose /dev/stdin", 2,
       "omenu: the standard output is not a terminal, and there is no controlling terminal\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const Outcome run = programrun::RunIn(
        dir_, "cat WORKED.CFG | setsid -w '" ORLAN_OMENU_PATH "' " + std::string(c.Arguments));
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
  }
  const Outcome bad =
      programrun::RunIn(dir_, "cat BAD.CFG | setsid -w '" ORLAN_OMENU_PATH "' --check /dev/stdin");
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Err, "omenu: /dev/stdin:1: !ITEM outside a !SUBMENU\n");
}

}  // namespace
