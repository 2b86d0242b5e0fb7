// The builder and the installer started in a folder that DOS cannot name, below the folder
// mapped as drive C:: each ends at once with its own error line and exit status, and the
// screen is never taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/ScratchDrive.h"
#include "e2e/TmuxSession.h"

#if defined(ORLAN_ORLANBLD_PATH) && defined(ORLAN_INSTALLER_PATH)

namespace {

namespace fs = std::filesystem;

class StartDirectoryE2eTest : protected e2e::ScratchDrive, public ::testing::Test {};

TEST_F(StartDirectoryE2eTest, BelowANameThatIsNoDosNameEndsBeforeTheScreenIsTaken) {
  const fs::path start = Dir / "c" / "LongDirectoryName" / "MENUS";
  fs::create_directories(start);
  const struct {
    const char* Program;
    const char* Name;
    int Status;
  } cases[] = {{ORLAN_ORLANBLD_PATH, "orlanbld", 1}, {ORLAN_INSTALLER_PATH, "installer", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    e2e::SessionOptions options;
    options.Command = e2e::ReportingExit(c.Program);
    options.Environment = {"ORLAN_DRIVE_C=" + (Dir / "c").string()};
    options.WorkingDirectory = start.string();
    e2e::TmuxSession session(options);
    ASSERT_TRUE(session.Started());
    EXPECT_EQ(session.WaitForReportedExit(), c.Status);
    const std::string text = session.Text();
    EXPECT_NE(text.find(std::string(c.Name) + ": the start directory " + start.string()),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"LongDirectoryName\", which is no DOS name"), std::string::npos) << text;
    EXPECT_EQ(session.Format("#{alternate_on}"), "0");
    EXPECT_TRUE(fs::is_empty(start));
  }
}

}  // namespace

#endif
