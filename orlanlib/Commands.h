// The commands of orlanlib. Each takes host paths and menu names as given on the command
// line, reports what went wrong on standard error, and gives the exit status.
#pragma once

#include <optional>
#include <string_view>

namespace orlanlib {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;

int ListCommand(std::string_view library);
int DumpCommand(std::string_view library, std::string_view name);
// Without `newName` the menu keeps its name.
int CopyCommand(std::string_view library, std::string_view name, std::string_view toLibrary,
                std::optional<std::string_view> newName);
int PackCommand(std::string_view library);

}  // namespace orlanlib
