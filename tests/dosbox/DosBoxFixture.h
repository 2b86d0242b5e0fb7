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

  // Runs the driver lines in DOSBox: fails, with what DOSBox printed or what the log holds so
  // far, when DOSBox failed or the batches never came to the driver's EXIT (a launcher that
  // loops forever).
  ::testing::AssertionResult RunDos(const std::vector<std::string>& lines) {
    dosbox::DosBoxOutcome outcome = dosbox::RunDriverBatch(Root, Top / "dosbox", lines);
    if (!outcome.Finished)
      return ::testing::AssertionFailure()
             << "DOSBox did not finish in time; C:\\RUNS.LOG begins:\n"
             << RunsLog().substr(0, 600);
    if (outcome.ExitStatus != 0)
      return ::testing::AssertionFailure() << "DOSBox ended with " << outcome.ExitStatus << ":\n"
                                           << outcome.Log;
    return ::testing::AssertionSuccess();
  }
  std::string RunsLog() { return FileBytes(Root / "RUNS.LOG"); }
  // What DOSBox printed so far and C:\\RUNS.LOG, for a wait that failed.
  std::string DosBoxLog() {
    return "DOSBox:\n" + FileBytes(Top / "dosbox" / "dosbox.log") + "C:\\RUNS.LOG:\n" + RunsLog();
  }
  // The runtime's stand-in that logs "runtime N:" and its arguments and ends with N.
  void PutRuntime(const fs::path& hostPath, std::uint8_t exitCode) {
    PutFile(hostPath, dosbox::StubRuntime(exitCode, "runtime " + std::to_string(exitCode) + ":"));
  }
};

}  // namespace dosboxtest
