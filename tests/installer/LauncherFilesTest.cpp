// The launcher batch files and Reset.Bat, byte for byte, for a directory and a root in both
// command forms, and the I/O error that ends the run when they cannot be written.
#include <sys/wait.h>
#include <unistd.h>

#include "installer/setup/LauncherFiles.h"
#include "tests/installer/InstallerFixture.h"
#include "tests/installer/LauncherBytes.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"

namespace installertest {
namespace {

using LauncherFilesTest = InstallerTest;

// The OMENUBAT.BAT expected for the drive root with AdvancedDos off. Against AdvancedOmenuBat it
// has ECHO without the @ sign and COMMAND /C in place of call, and each path has just the one
// backslash of c:\.
const char* const PlainRoot =
    "ECHO OFF\r\n"
    "c:\\OMENU %1\r\n"
    "if errorlevel 16 goto quit\r\n"
    "COMMAND /C omenudos.bat\r\n"
    "del c:\\omenudos.bat\r\n"
    "c:\\omenubat.bat %1\r\n"
    ":QUIT\r\n"
    "Echo  Thank you for using OMenu                         OrlanMenu 1.0 (c) 2026\r\n"
    "ECHO ON\r\n";

TEST_F(LauncherFilesTest, DirectoryWithAdvancedCommands) {
  fs::create_directory(Root / "OMENU");
  // The old file is 51 bytes and the new text 41, so an overwrite in place that kept the old
  // length would leave a tail and fail the comparison.
  PutFile(Root / "OMENU" / "GOMENU.BAT", "an older launcher that is longer than the new one\r\n");
  installer::Installer().AdvancedDos = true;
  EXPECT_EQ(installer::WriteLauncherBatches("c:\\omenu"), std::nullopt);
  EXPECT_EQ(FileBytes(Root / "OMENU" / "GOMENU.BAT"),
            "c:\\omenu\\OMENUBAT.BAT c:\\omenu\\MENU.CFG\r\n");
  EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENUBAT.BAT"), AdvancedOmenuBat);
  // Writing the batches also leaves the install directory current on C:. It comes back as C:\OMENU
  // although the argument was in lower case.
  ui::DosPathText current;
  ui::DosGetCurrentDir(0, current);
  EXPECT_EQ(current.View(), "C:\\OMENU");
}

TEST_F(LauncherFilesTest, RootWithPlainCommandsHasOneBackslash) {
  // D: is made current first, so that finding C: current afterwards shows that the call itself
  // selected the drive of its argument.
  MapDrive('D');
  ASSERT_EQ(ui::DosSelectDrive('D'), ui::DosError::None);
  installer::Installer().AdvancedDos = false;
  EXPECT_EQ(installer::WriteLauncherBatches("c:\\"), std::nullopt);
  EXPECT_EQ(ui::DosCurrentDrive(), 'C');
  EXPECT_EQ(FileBytes(Root / "GOMENU.BAT"), "c:\\OMENUBAT.BAT c:\\MENU.CFG\r\n");
  EXPECT_EQ(FileBytes(Root / "OMENUBAT.BAT"), PlainRoot);
}

// The other two pairings differ from those above only in the lines that the form chooses.
TEST_F(LauncherFilesTest, TheFormChoosesLinesOneFourAndNineOnly) {
  fs::create_directory(Root / "OMENU");
  installer::Installer().AdvancedDos = false;
  EXPECT_EQ(installer::WriteLauncherBatches("c:\\omenu"), std::nullopt);
  EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENUBAT.BAT"),
            "ECHO OFF\r\n"
            "c:\\omenu\\OMENU %1\r\n"
            "if errorlevel 16 goto quit\r\n"
            "COMMAND /C omenudos.bat\r\n"
            "del c:\\omenu\\omenudos.bat\r\n"
            "c:\\omenu\\omenubat.bat %1\r\n"
            ":QUIT\r\n"
            "Echo  Thank you for using OMenu                         OrlanMenu 1.0 (c) 2026\r\n"
            "ECHO ON\r\n");
  // The second call starts with c:\omenu current, left so by the first, and must still put both
  // files in the root.
  installer::Installer().AdvancedDos = true;
  EXPECT_EQ(installer::WriteLauncherBatches("c:\\"), std::nullopt);
  EXPECT_EQ(FileBytes(Root / "GOMENU.BAT"), "c:\\OMENUBAT.BAT c:\\MENU.CFG\r\n");
  EXPECT_EQ(FileBytes(Root / "OMENUBAT.BAT"),
            "@ECHO OFF\r\n"
            "c:\\OMENU %1\r\n"
            "if errorlevel 16 goto quit\r\n"
            "call omenudos.bat\r\n"
            "del c:\\omenudos.bat\r\n"
            "c:\\omenubat.bat %1\r\n"
            ":QUIT\r\n"
            "Echo  Thank you for using OMenu                         OrlanMenu 1.0 (c) 2026\r\n"
            "@ECHO ON\r\n");
}

// The whole PATH at start with the directory added; a PATH not known at start, or one that
// would take the line past the 127 characters of a DOS batch line, is the one DOS has when
// the file runs.
TEST_F(LauncherFilesTest, ResetBatHoldsTheWholePathWithTheDirectoryAdded) {
  installer::Installer().SystemPath = ui::DosEnvValue("C:\\DOS;C:\\UTIL");
  installer::WriteResetBat("c:\\omenu");
  EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=C:\\DOS;C:\\UTIL;c:\\omenu\r\n");

  // "PATH=", the PATH, ";" and the 8 characters of c:\omenu: 127 with a PATH of 113.
  const std::string longest = "C:\\" + std::string(110, 'P');
  // The text has 3 + 110 = 113 characters, so the line is 5 + 113 + 1 + 8 = 127, the longest that
  // still holds the PATH itself.
  installer::Installer().SystemPath = ui::DosEnvValue(longest);
  installer::WriteResetBat("c:\\omenu");
  EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=" + longest + ";c:\\omenu\r\n");
  // The 2 is for CR and LF, which do not count towards the 127 characters.
  EXPECT_EQ(FileBytes(Root / "RESET.BAT").size(), 127u + 2);
  for (std::size_t length : {114, 150, 250}) {
    installer::Installer().SystemPath = ui::DosEnvValue("C:\\" + std::string(length - 3, 'P'));
    installer::WriteResetBat("c:\\omenu");
    EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=%PATH%;c:\\omenu\r\n") << length;
  }

  // An empty PATH is still a known one, so nothing stands between the equals sign and the
  // semicolon. Only the reset value further down, a PATH not known, gives %PATH%.
  installer::Installer().SystemPath = ui::DosEnvValue();
  installer::WriteResetBat("c:\\");
  EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=;c:\\\r\n");

  installer::Installer().SystemPath.reset();
  installer::WriteResetBat("c:\\omenu");
  EXPECT_EQ(FileBytes(Root / "RESET.BAT"), "PATH=%PATH%;c:\\omenu\r\n");
}

TEST_F(LauncherFilesTest, AResetBatThatCannotBeWrittenSaysSo) {
  // The fault is spent on the first create, so the second call gets as far as the disk limit and
  // reports DiskFull instead. Neither failure may leave a partial RESET.BAT, nor the second its
  // RESET.$$$.
  ui::DosFailCall(ui::DosCall::Create, 1, ui::DosError::AccessDenied);
  EXPECT_EQ(installer::WriteResetBat("c:\\omenu"), ui::DosError::AccessDenied);
  EXPECT_FALSE(fs::exists(Root / "RESET.BAT"));
  ui::DosSetDiskLimit('C', 5);
  EXPECT_EQ(installer::WriteResetBat("c:\\omenu"), ui::DosError::DiskFull);
  EXPECT_FALSE(fs::exists(Root / "RESET.BAT"));
  EXPECT_FALSE(fs::exists(Root / "RESET.$$$"));
}

// A kill at every file call the three files take, each kind in turn, until the writing gets
// through: each file is then the old one or the new one, whole.
TEST_F(LauncherFilesTest, AKillAtAnyCallLeavesEachFileOldOrNewAndWhole) {
  fs::create_directory(Root / "OMENU");
  installer::Installer().AdvancedDos = true;
  installer::Installer().SystemPath = ui::DosEnvValue("C:\\DOS");
  struct File {
    fs::path Path;
    std::string New;
  };
  const File files[] = {
      {Root / "OMENU" / "GOMENU.BAT", "c:\\omenu\\OMENUBAT.BAT c:\\omenu\\MENU.CFG\r\n"},
      {Root / "OMENU" / "OMENUBAT.BAT", AdvancedOmenuBat},
      {Root / "Reset.Bat", "PATH=C:\\DOS;c:\\omenu\r\n"},
  };
  const std::string old = "an old file, longer than some of the new ones, ends here\r\n";
  // The enumerators are walked by number from 0 to Commit inclusive, so a call kind placed after
  // Commit would not be tried here.
  for (int kind = 0; kind <= static_cast<int>(ui::DosCall::Commit); ++kind) {
    const auto call = static_cast<ui::DosCall>(kind);
    bool killed = true;
    // The loop finds the number of calls by itself: if a kind is called three times, n = 1 to 3
    // exit with 9, n = 4 exits with 0 and ends it. A kind that is not called ends at n = 1.
    for (std::size_t n = 1; killed; ++n) {
      SCOPED_TRACE(testing::Message() << "call kind " << kind << ", number " << n);
      // The child's file changes stay on disk after it exits, so each round puts the old texts
      // back before the next kill.
      for (const File& file : files) PutFile(file.Path, old);
      // The statement runs in a child process, so the armed kill and the changed directory end
      // with it. The launcher step leaves c:\omenu current, hence the move back to the root, where
      // Reset.Bat is expected. _exit(0) marks a run that got through, apart from the 9 of a kill.
      EXPECT_EXIT(
          {
            ui::DosKillAtCall(call, n, 9);
            installer::WriteLauncherBatches("c:\\omenu");
            ui::DosChangeDir("C:\\");
            installer::WriteResetBat("c:\\omenu");
            _exit(0);
          },
          [&killed](int status) {
            // This predicate runs in the parent, which is how it can set the loop's flag. An end
            // by a signal or with another code clears the flag and returns false, so the test
            // fails and the loop still stops.
            killed = WIFEXITED(status) && WEXITSTATUS(status) == 9;
            return killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
          },
          "");
      for (const File& file : files) {
        const std::string bytes = FileBytes(file.Path);
        EXPECT_TRUE(bytes == old || bytes == file.New) << file.Path << ":\n" << bytes;
        // Once the kill no longer comes, everything is new.
        if (!killed) {
          EXPECT_EQ(bytes, file.New) << file.Path;
        }
      }
    }
  }
}

TEST_F(LauncherFilesTest, AFailureEndsTheRunNamingTheFile) {
  struct Case {
    ui::DosCall Call;
    std::size_t N;
    ui::DosError Error;
    const char* Report;
  };
  // N counts calls of one kind across the whole of WriteLauncherBatches, not per file. GOMENU.BAT
  // is written first, so Create 1 falls on it and Create 2 on OMENUBAT.BAT.
  const Case cases[] = {
      {ui::DosCall::Create, 1, ui::DosError::AccessDenied,
       "installer: I/O error 5 (access denied): c:\\omenu\\GOMENU.BAT"},
      {ui::DosCall::Create, 2, ui::DosError::TooManyOpenFiles,
       "installer: I/O error 4 (too many open files): c:\\omenu\\OMENUBAT.BAT"},
      {ui::DosCall::Write, 5, ui::DosError::DiskFull,
       "installer: I/O error 39 (disk full): c:\\omenu\\OMENUBAT.BAT"},
      {ui::DosCall::Close, 1, ui::DosError::WriteFault,
       "installer: I/O error 29 (write fault): c:\\omenu\\GOMENU.BAT"},
      {ui::DosCall::Rename, 2, ui::DosError::AccessDenied,
       "installer: I/O error 5 (access denied): c:\\omenu\\OMENUBAT.BAT"},
  };
  fs::create_directory(Root / "OMENU");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Report);
    ui::DosClearFaults();
    // OMENUBAT.BAT must keep this text in every case: either its own writing fails, or the run
    // ends at GOMENU.BAT before reaching it.
    PutFile(Root / "OMENU" / "OMENUBAT.BAT", "old\r\n");
    ui::DosFailCall(c.Call, c.N, c.Error);
    installer::StepEnd end = installer::WriteLauncherBatches("c:\\omenu");
    ASSERT_TRUE(end.has_value());
    // The exit code is the DOS error number that the report also shows, for example 39 for a full
    // disk.
    EXPECT_EQ(end->ExitCode, ui::DosErrorNumber(c.Error));
    EXPECT_EQ(end->Report, c.Report);
    // The file that failed stands as it was, and its new text has gone.
    EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENUBAT.BAT"), "old\r\n");
    EXPECT_FALSE(fs::exists(Root / "OMENU" / "GOMENU.$$$"));
    EXPECT_FALSE(fs::exists(Root / "OMENU" / "OMENUBAT.$$$"));
  }
  ui::DosClearFaults();
  // With no such directory the step ends before it gets to a file, so the report names the
  // directory alone.
  installer::StepEnd missing = installer::WriteLauncherBatches("c:\\nowhere");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->ExitCode, 3);
  EXPECT_EQ(missing->Report, "installer: I/O error 3 (path not found): c:\\nowhere");
}

}  // namespace
}  // namespace installertest
