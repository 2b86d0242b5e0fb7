// Auto Edit on byte fixtures: AUTOEXEC.BAT in, AUTOEXEC.BAT and AUTOEXEC.BAK out; the messages
// of each failing step, the files it leaves, and a crash at every step leaving a complete
// AUTOEXEC.BAT.
#include <unistd.h>

#include "installer/setup/AutoEdit.h"
#include "installer/shell/InstallerScreen.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/dos/DosFault.h"

namespace installertest {
namespace {

// Runs the edit against files under Root and checks both the files and the messages, which Lines
// reads back from the emulated screen. Resetting the text window in SetUp lets Lines start at row
// 1 with the test's own messages.
class AutoEditTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    installer::ResetTextWindow();
  }
  // The plain lines written from the top of the screen.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The cursor stands on the row below the last message, so that row is left out: with the
    // cursor on row 3, rows 1 and 2 are read.
    for (int row = 1; row <= ui::GetCursor().Row - 1; ++row) {
      std::string text = Row(row);
      // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
      // erased.
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
    return lines;
  }
};

struct EditCase {
  const char* What;
  std::string In;
  std::string Out;
};

// Well past 127 characters, but not a PATH line, so the limit does not apply to it.
const std::string Long(200, 'x');
const std::string Path115 = "PATH=C:\\" + std::string(110, 'D');  // 118 with ";d:\omenu": 127
// These 119 characters and the nine of ";d:\omenu" make 128, one more than a PATH line may have.
const std::string Path119 = "PATH=C:\\" + std::string(111, 'D');

// Every case is run with the directory d:\omenu. A line is extended when its first four characters
// are PATH in either case, so "PATHS" matches, while a leading blank, "@" or "SET " prevents it.
const EditCase EditCases[] = {
    {"a PATH= line", "PATH=C:\\DOS;C:\\UTIL\r\nECHO ready\r\n",
     "PATH=C:\\DOS;C:\\UTIL;d:\\omenu\r\nECHO ready\r\n"},
    {"PATH and a blank", "PATH C:\\DOS\r\n@ECHO OFF\r\n",
     "PATH C:\\DOS;d:\\omenu\r\n@ECHO OFF\r\n"},
    {"a trailing semicolon gets a second", "PATH=C:\\DOS;\r\nREM\r\n",
     "PATH=C:\\DOS;;d:\\omenu\r\nREM\r\n"},
    {"two PATH lines", "path=a\r\nREM\r\nPaTh=b\r\nREM\r\n",
     "path=a;d:\\omenu\r\nREM\r\nPaTh=b;d:\\omenu\r\nREM\r\n"},
    {"only the first four characters count",
     "  PATH=A\r\nSET PATH=B\r\n@PATH C\r\nPATHS\r\nPAT\r\nREM\r\n",
     "  PATH=A\r\nSET PATH=B\r\n@PATH C\r\nPATHS;d:\\omenu\r\nPAT\r\nREM\r\n"},
    {"the last line is extended too", "@ECHO OFF\r\nPATH=C:\\DOS\r\n",
     "@ECHO OFF\r\nPATH=C:\\DOS;d:\\omenu\r\n"},
    {"a last line without its line end", "PATH=C:\\DOS", "PATH=C:\\DOS;d:\\omenu\r\n"},
    {"a Ctrl-Z ends the text and is not copied", "PATH=C:\\DOS\r\n\x1a",
     "PATH=C:\\DOS;d:\\omenu\r\n"},
    {"text after a Ctrl-Z is dropped", "REM\r\n\x1aPATH=X\r\n", "REM\r\n"},
    {"LF alone ends a line", "REM one\nREM two\n", "REM one\r\nREM two\r\n"},
    {"long lines are copied whole", Long + "\r\nREM\r\n", Long + "\r\nREM\r\n"},
    {"a PATH line may grow to 127 characters", Path115 + "\r\n", Path115 + ";d:\\omenu\r\n"},
    {"a PATH line that would pass 127 stays", Path119 + "\r\n", Path119 + "\r\n"},
    {"an empty file", "", ""},
};

TEST_F(AutoEditTest, FixturesInAndOut) {
  for (const EditCase& c : EditCases) {
    SCOPED_TRACE(c.What);
    // The cases share one test body, so the fixture is renewed by hand; otherwise Lines would also
    // return the messages of earlier cases. gtest's own SetUp and TearDown around the body keep
    // the calls paired.
    TearDown();
    SetUp();
    PutFile(Root / "AUTOEXEC.BAT", c.In);
    PutFile(Root / "AUTOEXEC.BAK", "an older backup\r\n");
    EXPECT_EQ(installer::AutoEditPath("d:\\omenu"), std::nullopt);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), c.Out);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), c.In);
    EXPECT_FALSE(fs::exists(Root / "NEWAUTO.BAT"));
    std::vector<std::string> said;
    // Only the line that would grow too long is reported; every other case must leave the screen
    // empty.
    if (c.In == Path119 + "\r\n")
      said = {"PATH line left as it was: with the directory it passes 127 characters"};
    EXPECT_EQ(Lines(), said);
  }
}

// The edit does not look for the directory in the PATH before adding it. The second run takes the
// first one's result as its source, so the backup then holds that result and the original text is
// gone.
TEST_F(AutoEditTest, RunTwiceAppendsTwice) {
  PutFile(Root / "autoexec.bat", "PATH=C:\\DOS\r\n");
  installer::AutoEditPath("c:\\omenu");
  installer::AutoEditPath("c:\\omenu");
  EXPECT_EQ(FileBytes(Root / "autoexec.bat"), "PATH=C:\\DOS;c:\\omenu;c:\\omenu\r\n");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "PATH=C:\\DOS;c:\\omenu\r\n");
  EXPECT_TRUE(Lines().empty());
}

// A source that cannot be opened or a new file that cannot be created stops the edit there:
// nothing is created, renamed or deleted.
TEST_F(AutoEditTest, NoSourceOrNoNewFileChangesNothing) {
  PutFile(Root / "AUTOEXEC.BAK", "backup\r\n");
  // No AUTOEXEC.BAT exists yet. The result is nullopt even though the edit failed: it means that
  // the installer goes on, and the failure shows only as a message.
  EXPECT_EQ(installer::AutoEditPath("c:\\omenu"), std::nullopt);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Error While Opening AutoExec.Bat"});
  EXPECT_FALSE(fs::exists(Root / "NEWAUTO.BAT"));
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "backup\r\n");

  PutFile(Root / "AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  ui::DosFailCall(ui::DosCall::Create, 1, ui::DosError::AccessDenied);
  EXPECT_EQ(installer::AutoEditPath("c:\\omenu"), std::nullopt);
  // The screen is not reset between the two halves, so the first message is still there above the
  // new one.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Error While Opening AutoExec.Bat",
                                               "Error While Creating NewAuto.Bat"}));
  EXPECT_FALSE(fs::exists(Root / "NEWAUTO.BAT"));
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=C:\\DOS\r\n");
  EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "backup\r\n");
}

TEST_F(AutoEditTest, EachFailingStepSaysSoAndLeavesAutoexecWhole) {
  struct Case {
    ui::DosCall Call;
    // Which call of that kind fails, counted from 1.
    std::size_t N;
    std::vector<std::string> Lines;
    const char* Bat;    // C:\AUTOEXEC.BAT after
    const char* Bak;    // C:\AUTOEXEC.BAK after; nullptr: none
    const char* Fresh;  // C:\NEWAUTO.BAT after; nullptr: none
  };
  // One failure brings on the messages of the steps that depend on it. When the delete fails, the
  // old backup still holds its name, so the backup step fails as well and AUTOEXEC.BAT is not
  // replaced. A failed commit comes before the delete, which is why "older" survives there but not
  // after a failed link or rename.
  const Case cases[] = {
      {ui::DosCall::Delete,
       1,
       {"Error While Erasing Autoexec.BAK", "Error While Renaming AutoExec.Bak",
        "Error While Renaming AutoExec.Bat"},
       "PATH=A\r\n",
       "older\r\n",
       "PATH=A;c:\\omenu\r\n"},
      {ui::DosCall::Link,
       1,
       {"Error While Renaming AutoExec.Bak", "Error While Renaming AutoExec.Bat"},
       "PATH=A\r\n",
       nullptr,
       "PATH=A;c:\\omenu\r\n"},
      {ui::DosCall::Rename,
       1,
       {"Error While Renaming AutoExec.Bat"},
       "PATH=A\r\n",
       nullptr,
       "PATH=A;c:\\omenu\r\n"},
      {ui::DosCall::Commit,
       1,
       {"Error While Renaming AutoExec.Bat"},
       "PATH=A\r\n",
       "older\r\n",
       "PATH=A;c:\\omenu\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines.front());
    TearDown();
    SetUp();
    PutFile(Root / "AUTOEXEC.BAT", "PATH=A\r\n");
    PutFile(Root / "AUTOEXEC.BAK", "older\r\n");
    ui::DosFailCall(c.Call, c.N, ui::DosError::AccessDenied);
    EXPECT_EQ(installer::AutoEditPath("c:\\omenu"), std::nullopt);
    EXPECT_EQ(Lines(), c.Lines);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), c.Bat);
    EXPECT_EQ(fs::exists(Root / "AUTOEXEC.BAK"), c.Bak != nullptr);
    if (c.Bak) {
      EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), c.Bak);
    }
    EXPECT_EQ(fs::exists(Root / "NEWAUTO.BAT"), c.Fresh != nullptr);
    if (c.Fresh) {
      EXPECT_EQ(FileBytes(Root / "NEWAUTO.BAT"), c.Fresh);
    }
  }
}

// Unlike the failures of the later steps, these return a StepEnd with an exit code and a report,
// which ends the installer's run. The reports show that the first Close is the new file's and the
// second the source's.
TEST_F(AutoEditTest, AReadOrWriteFailureInTheCopyEndsTheRun) {
  struct Case {
    ui::DosCall Call;
    std::size_t N;
    ui::DosError Error;
    const char* Report;
  };
  const Case cases[] = {
      {ui::DosCall::Read, 1, ui::DosError::ReadFault,
       "installer: I/O error 30 (read fault): C:\\autoexec.bat"},
      {ui::DosCall::Write, 1, ui::DosError::DiskFull,
       "installer: I/O error 39 (disk full): C:\\NEWAUTO.BAT"},
      {ui::DosCall::Close, 1, ui::DosError::WriteFault,
       "installer: I/O error 29 (write fault): C:\\NEWAUTO.BAT"},
      {ui::DosCall::Close, 2, ui::DosError::ReadFault,
       "installer: I/O error 30 (read fault): C:\\autoexec.bat"},
      // No planned failure: the disk fills up in the middle of the second line.
      {ui::DosCall::Write, 0, ui::DosError::DiskFull,
       "installer: I/O error 39 (disk full): C:\\NEWAUTO.BAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Report);
    TearDown();
    SetUp();
    PutFile(Root / "AUTOEXEC.BAT", "PATH=A\r\nREM a second line\r\n");
    if (c.N == 0) {
      // The first line comes out as "PATH=A;c:\omenu" and CR LF, 17 bytes, and the second needs 19
      // more, so a limit of 20 falls three bytes into the second.
      ui::DosSetDiskLimit('C', 20);
    } else {
      ui::DosFailCall(c.Call, c.N, c.Error);
    }
    installer::StepEnd end = installer::AutoEditPath("c:\\omenu");
    // An assertion that stops the test, because the next lines dereference `end`.
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->ExitCode, ui::DosErrorNumber(c.Error));
    EXPECT_EQ(end->Report, c.Report);
    EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAT"), "PATH=A\r\nREM a second line\r\n");
    EXPECT_FALSE(fs::exists(Root / "AUTOEXEC.BAK"));
    // The new file, whole or not, is named by no message: it goes.
    EXPECT_FALSE(fs::exists(Root / "NEWAUTO.BAT"));
  }
}

// A crash at any call of the edit leaves a complete AUTOEXEC.BAT: the old one until the new
// one has taken its name, and the old one kept under one name or the other.
TEST_F(AutoEditTest, ACrashAtAnyStepLeavesACompleteAutoexec) {
  // The number counts calls of one kind, so {Close, 2} is the second Close of the edit, whatever
  // other calls lie between. A call added to or removed from the edit can shift these numbers.
  const std::pair<ui::DosCall, std::size_t> calls[] = {
      {ui::DosCall::Open, 1},   {ui::DosCall::Create, 1}, {ui::DosCall::Read, 1},
      {ui::DosCall::Write, 1},  {ui::DosCall::Close, 1},  {ui::DosCall::Close, 2},
      {ui::DosCall::Open, 2},   {ui::DosCall::Commit, 1}, {ui::DosCall::Close, 3},
      {ui::DosCall::Delete, 1}, {ui::DosCall::Link, 1},   {ui::DosCall::Rename, 1},
      {ui::DosCall::Commit, 2},
  };
  for (const auto& [call, n] : calls) {
    // The last digit of the trace is the call's number and the digits before it are its kind.
    SCOPED_TRACE(static_cast<int>(call) * 10 + static_cast<int>(n));
    PutFile(Root / "AUTOEXEC.BAT", "PATH=A\r\n");
    PutFile(Root / "AUTOEXEC.BAK", "older\r\n");
    // The statement runs in a child process, so the planned kill ends only the child, while the
    // files it leaves are on disk for the checks below. If the edit never reaches the call, the
    // child exits with 0 and the expected 9 is missed, so each entry also proves that its call
    // happens.
    EXPECT_EXIT(
        {
          ui::DosKillAtCall(call, n, 9);
          installer::AutoEditPath("c:\\omenu");
          _exit(0);
        },
        ::testing::ExitedWithCode(9), "");
    const std::string bat = FileBytes(Root / "AUTOEXEC.BAT");
    EXPECT_TRUE(bat == "PATH=A\r\n" || bat == "PATH=A;c:\\omenu\r\n") << bat;
    // Once the new text is in place, the backup must hold the old one. While the old text still
    // stands, the backup may be the older one or gone, so it is not checked.
    if (bat != "PATH=A\r\n") {
      EXPECT_EQ(FileBytes(Root / "AUTOEXEC.BAK"), "PATH=A\r\n");
    }
    // This loop does not renew the fixture, so what a crash left behind is removed before the next
    // pass.
    fs::remove(Root / "AUTOEXEC.BAK");
    fs::remove(Root / "NEWAUTO.BAT");
  }
}

}  // namespace
}  // namespace installertest
