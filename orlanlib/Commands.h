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
// The menu source text of the menu `name`, with the command files beside the library, on
// standard output or into `file` (the old one kept as its .BAK).
int SourceCommand(std::string_view library, std::string_view name,
                  std::optional<std::string_view> file);
// The menu source file `source` stored in the library as the menu `name`, and each item's
// command lines as its command file beside the library, all or nothing. Command files with
// other lines are replaced only when `replace` says so, each old one kept as OMENUBAK.n.
int ImportCommand(std::string_view source, std::string_view library, std::string_view name,
                  bool replace);

}  // namespace orlanlib
