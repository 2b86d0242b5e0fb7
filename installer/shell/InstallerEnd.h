// How a run of the installer ends: its exit code and, when the user must be told why after
// the screen has gone, the line for standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/dos/DosError.h"

namespace installer {

inline constexpr int BuildNowExitCode = 20;

struct InstallerEnd {
  int ExitCode = 0;
  std::string Report;  // CP437; empty for none
};

// What a step gives back: an end of the run, or nothing when the flow goes on.
using StepEnd = std::optional<InstallerEnd>;

// The text followed by the number in decimal ("Status = 8").
std::string TextAndNumber(std::string_view text, int number);

// A file or directory failure that ends the run: "installer: I/O error 3 (path not found):
// C:\OMENU", with the DOS error number as the exit code.
InstallerEnd IoErrorEnd(ui::DosError error, std::string_view name);

}  // namespace installer
