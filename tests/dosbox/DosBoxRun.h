// Batch files run by a real DOS command processor: DOSBox, headless, with a host folder as
// drive C:. A driver batch written there runs what is under test and leaves what happened in
// files on the drive, which the test reads back. The run ends with the driver's EXIT, or is
// killed at the time limit. DOSBox gets a configuration file and a HOME of its own, so it
// reads no user's settings and writes nothing outside the test's folders.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <span>
#include <string>

namespace dosbox {

// Whether a program (`dosbox`) is on the PATH.
bool OnPath(const char* program);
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

// The same, started without waiting: in a window on the X `display` when one is named (so
// that keys can be typed into it), without one otherwise; as the `machine` DOSBox names.
// -1 when it could not be started.
pid_t StartDosBox(const std::filesystem::path& driveC, const std::filesystem::path& privateDir,
                  std::span<const std::string> lines, const std::string& display,
                  const std::string& machine = "svga_s3");
// Waits for it to end by itself within `limit`; kills it after.
DosBoxOutcome WaitForDosBox(pid_t pid, const std::filesystem::path& privateDir,
                            std::chrono::seconds limit);

}  // namespace dosbox
