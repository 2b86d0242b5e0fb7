// Ctrl-L in each program: output of a background job spoils the screen, and the key repaints
// it whole, cell for cell as it was; the F1 window lists the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/ScratchDrive.h"
#include "e2e/TmuxSession.h"

#if defined(ORLAN_ORLANBLD_PATH) && defined(ORLAN_INSTALLER_PATH) && defined(ORLAN_OMENU_PATH)

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

struct Program {
  const char* Name;
  std::string Command;  // run in drive C:
  const char* Shown;    // on the first screen, once it is there
};

TEST(Repaint, CtrlLRepaintsWhatABackgroundJobSpoilt) {
  e2e::ScratchDrive drive;
  const fs::path worked = fs::path(__FILE__).parent_path().parent_path() / "tests" / "builder" /
                          "fixtures" / "WORKED.CFG";
  drive.Put("MENU.CFG", FileBytes(worked));
  for (const char* name : {"OMENU.EXE", "ORLANBLD.EXE"}) drive.Put(name, "x\r\n");
  drive.Put("AUTOEXEC.BAT", "PATH=C:\\DOS\r\n");
  const Program programs[] = {
      {"omenu", std::string(ORLAN_OMENU_PATH) + " MENU.CFG", "File"},
      {"orlanbld", ORLAN_ORLANBLD_PATH, "Add a new item to the current submenu"},
      {"installer", ORLAN_INSTALLER_PATH, "Welcome to the OrlanMenu Installer"},
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.Name);
    e2e::SessionOptions options;
    options.WorkingDirectory = drive.Dir.string();
    options.Environment = {"ORLAN_DRIVE_C=" + drive.Dir.string(), "ORLAN_DOS_PATH=C:\\DOS"};
    options.Command = "(sleep 2; echo LATE OUTPUT) & exec " + program.Command;
    e2e::TmuxSession session(options);
    ASSERT_TRUE(session.WaitForText(program.Shown)) << session.Text();
    ASSERT_TRUE(session.WaitUntilSettled());
    const auto before = session.Cells();
    ASSERT_TRUE(session.WaitForText("LATE OUTPUT")) << session.Text();
    ASSERT_TRUE(session.WaitUntilSettled());
    session.SendKeys({"C-l"});
    EXPECT_TRUE(session.WaitFor([&] { return session.Cells() == before; })) << session.Text();

    session.SendKeys({"F1"});
    EXPECT_TRUE(session.WaitForText("redraw the whole screen")) << session.Text();
  }
}

}  // namespace

#endif
