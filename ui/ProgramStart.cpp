/*
 * Runs the common start in order and stops at the first step that yields an exit status; an empty
 * result tells the caller to carry on.
 */
#include "ui/ProgramStart.h"

#include <string>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"

namespace ui {

std::optional<int> StartOnDosDrives(int argc, const char* const* argv,
                                    const ProgramDescription& program, int unmapped) {
  const CommandLine line = ReadCommandLine(argc, argv, program);
  if (line.ExitStatus) return line.ExitStatus;
  DosKeepFileSizeLimitFromEndingWrites();
  std::string problem;
  if (!DosMapDrivesFromEnvironment(problem)) {
    SayProgramError(problem);
    return unmapped;
  }
  return std::nullopt;
}

}  // namespace ui
