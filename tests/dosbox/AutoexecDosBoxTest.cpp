// C:\AUTOEXEC.BAT as Auto Edit leaves it, run in DOSBox as the start-up would: its PATH holds
// the install directory and its other lines still run; after it GOMENU is found from any
// directory, and so is the omenudos.bat that the launcher runs by its bare name.
#include "installer/setup/AutoEdit.h"
#include "installer/setup/LauncherFiles.h"
#include "tests/dosbox/DosBoxFixture.h"

namespace dosboxtest {
namespace {

// The DOS commands are on Z: in DOSBox. The PATH is set twice, the second time from the
// first as start-ups do, and on the last line.
const char* const Autoexec =
    "@ECHO OFF\r\n"
    "PATH=Z:\\;C:\\DOS\r\n"
    "SET MENUTEST=set\r\n"
    "ECHO autoexec: %MENUTEST%>>C:\\RUNS.LOG\r\n"
    "PATH %PATH%;C:\\UTIL\r\n";

using AutoexecDosBoxTest = DosBoxTest;

TEST_F(AutoexecDosBoxTest, StartUpPathHoldsTheInstallDirectory) {
  struct Case {
    const char* Dir;
    const char* Path;
  };
  const Case cases[] = {
      {"c:\\omenu", "PATH=Z:\\;C:\\DOS;c:\\omenu;C:\\UTIL;c:\\omenu"},
      {"c:\\", "PATH=Z:\\;C:\\DOS;c:\\;C:\\UTIL;c:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Dir);
    PutFile(Root / "AUTOEXEC.BAT", Autoexec);
    fs::remove(Root / "RUNS.LOG");
    ASSERT_EQ(installer::AutoEditPath(c.Dir), std::nullopt);
    ASSERT_TRUE(RunDos({"CALL C:\\AUTOEXEC.BAT", "PATH>C:\\OUT.TXT"}));
    EXPECT_EQ(FileBytes(Root / "OUT.TXT"), c.Path);
    EXPECT_EQ(RunsLog(), "autoexec: set\r\n");
  }
}

// The whole way: the installer's launcher and start-up edit, a restart, GOMENU typed in a
// working directory of the user's, an item chosen once, then the menu left.
TEST_F(AutoexecDosBoxTest, GomenuWorksFromAnyDirectoryAfterTheStartUp) {
  for (bool advanced : {true, false}) {
    SCOPED_TRACE(advanced ? "advanced commands" : "plain commands");
    fs::remove_all(Root);
    fs::create_directories(Root / "OMENU");
    fs::create_directories(Root / "WORK");
    installer::Installer().AdvancedDos = advanced;
    ASSERT_EQ(installer::WriteLauncherBatches("c:\\omenu"), std::nullopt);
    PutFile(Root / "AUTOEXEC.BAT", Autoexec);
    ASSERT_EQ(installer::AutoEditPath("c:\\omenu"), std::nullopt);
    PutRuntime(Root / "OMENU" / "OMENU.COM", 0);
    PutRuntime(Root / "STUBS" / "QUIT.COM", 16);
    PutFile(Root / "OMENU" / "omenudos.bat",
            "COPY C:\\STUBS\\QUIT.COM C:\\OMENU\\OMENU.COM\r\n"
            "CD>>C:\\RUNS.LOG\r\n");
    ASSERT_TRUE(RunDos({"CALL C:\\AUTOEXEC.BAT", "CD C:\\WORK", "CALL GOMENU",
                        "ECHO launcher ended>>C:\\RUNS.LOG"}));
    EXPECT_EQ(RunsLog(),
              "autoexec: set\r\n"
              "runtime 0: c:\\omenu\\MENU.CFG\r\n"
              "C:\\WORK\r\n"
              "runtime 16: c:\\omenu\\MENU.CFG\r\n"
              "launcher ended\r\n");
    EXPECT_FALSE(fs::exists(Root / "OMENU" / "omenudos.bat"));
  }
}

}  // namespace
}  // namespace dosboxtest
