#include "ui/ProgramStart.h"

#include <cstdio>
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
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.Name.size()), program.Name.data(),
                 problem.c_str());
    return unmapped;
  }
  return std::nullopt;
}

}  // namespace ui
