// Batch files run by a real DOS command processor: DOSBox, headless, with a host folder as
// drive C:. A driver batch written there runs what is under test and leaves what happened in
// files on the drive, which the test reads back. The run ends with the driver's EXIT, or is
// killed at the time limit. DOSBox gets a configuration file and a HOME of its own, so it
// reads no user's settings and writes nothing outside the test's folders.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>

namespace dosbox {

// Whether a `dosbox` program is on the PATH.
bool DosBoxInstalled();

struct DosBoxOutcome {
  bool Finished = false;  // ended by itself within the limit
  int ExitStatus = -1;    // DOSBox's, when it finished
  std::string Log;        // what DOSBox printed, for failure messages
};

// Writes `lines` as C:\DRIVER.BAT (CR LF line ends, "@ECHO OFF" before them and "EXIT"
// after) into `driveC`, then runs it in DOSBox. DOSBox's configuration, HOME and log go into
// `privateDir`, which must not lie inside `driveC`.
DosBoxOutcome RunDriverBatch(const std::filesystem::path& driveC,
                             const std::filesystem::path& privateDir,
                             std::span<const std::string> lines,
                             std::chrono::seconds limit = std::chrono::seconds(20));

}  // namespace dosbox
