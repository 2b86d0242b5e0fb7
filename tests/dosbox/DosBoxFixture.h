// The installer's writers on a headless screen with a scratch drive C:, whose files are then
// run by DOSBox. The runtime's stand-ins log each start to C:\RUNS.LOG; the batches under test
// add their own lines there, so the log reads as the story of the run.
#pragma once

#include <string>
#include <vector>

#include "installer/shell/InstallerScreen.h"
#include "tests/dosbox/DosBoxRun.h"
#include "tests/dosbox/StubRuntime.h"
#include "tests/installer/InstallerFixture.h"

namespace dosboxtest {

namespace fs = std::filesystem;

class DosBoxTest : public installertest::InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    installer::ResetTextWindow();
    if (!dosbox::DosBoxInstalled())
      GTEST_SKIP() << "dosbox is not on the PATH (Debian package dosbox): the batch files "
                      "written for DOS are not run";
  }

  // Runs the driver lines in DOSBox; a run that hangs or fails fails the test with DOSBox's
  // own output.
  void RunDos(const std::vector<std::string>& lines) {
    dosbox::DosBoxOutcome outcome = dosbox::RunDriverBatch(Root, Top / "dosbox", lines);
    ASSERT_TRUE(outcome.Finished) << "DOSBox did not finish in time:\n" << outcome.Log;
    ASSERT_EQ(outcome.ExitStatus, 0) << outcome.Log;
  }
  std::string RunsLog() { return FileBytes(Root / "RUNS.LOG"); }
  // The runtime's stand-in that logs "runtime N:" and its arguments and ends with N.
  void PutRuntime(const fs::path& hostPath, std::uint8_t exitCode) {
    PutFile(hostPath, dosbox::StubRuntime(exitCode, "runtime " + std::to_string(exitCode) + ":"));
  }
};

}  // namespace dosboxtest
