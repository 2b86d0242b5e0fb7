// GOMENU.BAT and OMENUBAT.BAT as the installer writes them, in both command forms, for a
// directory and a root, run in DOSBox with stand-ins for the runtime: a quit code ends the
// launcher at once; a code below 16 runs the omenudos.bat left for it, deletes it and starts
// the runtime again with the same menu file. Reset.Bat sets the PATH it holds.
#include "installer/setup/LauncherFiles.h"
#include "tests/dosbox/DosBoxFixture.h"

namespace dosboxtest {
namespace {

struct LauncherCase {
  const char* Name;
  bool AdvancedDos;
  const char* Dir;      // as the user chose it
  const char* HostDir;  // the same directory inside the drive's host folder
};

const LauncherCase LauncherCases[] = {
    {"AdvancedInDirectory", true, "c:\\omenu", "OMENU"},
    {"PlainInDirectory", false, "c:\\omenu", "OMENU"},
    {"AdvancedInRoot", true, "c:\\", ""},
    {"PlainInRoot", false, "c:\\", ""},
};

class LauncherDosBoxTest : public DosBoxTest, public ::testing::WithParamInterface<LauncherCase> {
 protected:
  void SetUp() override {
    DosBoxTest::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(InstallDir());
    installer::Installer().AdvancedDos = GetParam().AdvancedDos;
    ASSERT_EQ(installer::WriteLauncherBatches(GetParam().Dir), std::nullopt);
  }
  fs::path InstallDir() { return Root / GetParam().HostDir; }
  std::string InDir(const char* name) { return installer::InDirectory(GetParam().Dir, name); }
  // The user's start: the install directory on the PATH (the DOS commands are on Z:), the
  // root current, GOMENU typed; the line after it shows that the launcher came to its end.
  ::testing::AssertionResult TypeGomenu() {
    return RunDos({std::string("PATH=Z:\\;") + GetParam().Dir, "CD C:\\", "CALL GOMENU",
                   "ECHO launcher ended>>C:\\RUNS.LOG"});
  }
};

TEST_P(LauncherDosBoxTest, QuitCodeEndsTheLauncherAtOnce) {
  PutRuntime(InstallDir() / "OMENU.COM", 16);
  PutFile(InstallDir() / "omenudos.bat", "ECHO omenudos ran>>C:\\RUNS.LOG\r\n");
  ASSERT_TRUE(TypeGomenu());
  EXPECT_EQ(RunsLog(), "runtime 16: " + InDir("MENU.CFG") + "\r\nlauncher ended\r\n");
  EXPECT_TRUE(fs::exists(InstallDir() / "omenudos.bat"));
}

// The item's commands put the quitting stand-in in the runtime's place, so the second start
// is the last.
TEST_P(LauncherDosBoxTest, ChosenItemRunsItsCommandsThenTheMenuAgain) {
  PutRuntime(InstallDir() / "OMENU.COM", 15);
  PutRuntime(Root / "STUBS" / "QUIT.COM", 16);
  PutFile(InstallDir() / "omenudos.bat", "COPY C:\\STUBS\\QUIT.COM " + InDir("OMENU.COM") +
                                             "\r\nECHO omenudos ran>>C:\\RUNS.LOG\r\n");
  ASSERT_TRUE(TypeGomenu());
  const std::string menu = InDir("MENU.CFG");
  EXPECT_EQ(RunsLog(), "runtime 15: " + menu + "\r\nomenudos ran\r\nruntime 16: " + menu +
                           "\r\nlauncher ended\r\n");
  EXPECT_FALSE(fs::exists(InstallDir() / "omenudos.bat"));
}

INSTANTIATE_TEST_SUITE_P(Forms, LauncherDosBoxTest, ::testing::ValuesIn(LauncherCases),
                         [](const auto& info) { return std::string(info.param.Name); });

using ResetBatDosBoxTest = DosBoxTest;

// The PATH known at start replaces the one DOS has; without one, or with one too long for a
// batch line with the directory, DOS's own PATH is kept and the directory added to it.
TEST_F(ResetBatDosBoxTest, SetsThePathItHoldsOrAddsToDosOwn) {
  struct Case {
    const char* Dir;
    const char* Known;  // the PATH at start; nullptr when not known
    const char* Path;
  };
  const std::string tooLong = "Z:\\;C:\\" + std::string(125, 'P');
  const Case cases[] = {
      {"c:\\omenu", "Z:\\;C:\\DOS", "PATH=Z:\\;C:\\DOS;c:\\omenu"},
      {"c:\\", "Z:\\;C:\\DOS", "PATH=Z:\\;C:\\DOS;c:\\"},
      {"c:\\omenu", nullptr, "PATH=Z:\\;C:\\UTIL;c:\\omenu"},
      {"c:\\omenu", tooLong.c_str(), "PATH=Z:\\;C:\\UTIL;c:\\omenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Dir);
    installer::Installer().SystemPath.reset();
    if (c.Known) installer::Installer().SystemPath = ui::DosEnvValue(c.Known);
    installer::WriteResetBat(c.Dir);
    fs::remove(Root / "OUT.TXT");
    ASSERT_TRUE(RunDos({"PATH=Z:\\;C:\\UTIL", "CALL C:\\RESET.BAT", "PATH>C:\\OUT.TXT"}));
    EXPECT_EQ(FileBytes(Root / "OUT.TXT"), c.Path);
  }
}

}  // namespace
}  // namespace dosboxtest
