#include "ui/widgets/command/RunInWindow.h"

#include "ui/console/Timing.h"
#include "ui/dos/DosEnvironment.h"
#include "ui/dos/DosExec.h"
#include "ui/memory/FixedText.h"
#include "ui/widgets/command/BuiltinProcessor.h"
#include "ui/widgets/command/CommandWindow.h"

namespace ui {
namespace {

// Shows each piece as it comes, so that a long command is seen at work.
void Show(std::string_view bytes, void* context) {
  WriteToCommandWindow(*static_cast<CommandWindow*>(context), bytes);
  Pause(0);
}

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

DosError RunProgram(std::string_view commandLine, CommandWindow& window) {
  std::size_t start = 0;
  while (start < commandLine.size() && IsBlank(commandLine[start])) ++start;
  std::size_t end = start;
  while (end < commandLine.size() && !IsBlank(commandLine[end])) ++end;
  int exitCode = 0;
  return DosExec(commandLine.substr(start, end - start), commandLine.substr(end), Show, &window,
                 exitCode);
}

// Errors that say COMSPEC names nothing this machine runs, so the built-in processor stands in.
bool CannotRun(DosError error) {
  return error == DosError::FileNotFound || error == DosError::PathNotFound ||
         error == DosError::InvalidDrive || error == DosError::AccessDenied ||
         error == DosError::InvalidFormat;
}

}  // namespace

int RunInWindow(std::string_view commandLine, bool secondProcessor, const BoxRect& window,
                std::uint8_t attr) {
  CommandWindow output;
  if (!OpenCommandWindow(output, window, attr)) return RunBadWindow;
  // A line cut short could name another file; a longer one than DOS takes is not run.
  if (commandLine.size() > MaxStringLength) return DosErrorNumber(DosError::InvalidFunction);
  if (!secondProcessor) return DosErrorNumber(RunProgram(commandLine, output));
  DosEnvValue comspec;
  if (DosGetEnv("COMSPEC", comspec) && !comspec.Empty()) {
    FixedText<MaxStringLength + 3> tail("/C ");
    tail.Append(commandLine);
    int exitCode = 0;
    const DosError error = DosExec(comspec.View(), tail.View(), Show, &output, exitCode);
    if (!CannotRun(error)) return DosErrorNumber(error);
  }
  RunBuiltinCommand(commandLine, Show, &output);
  return 0;
}

}  // namespace ui
