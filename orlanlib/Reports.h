// How the commands report: "orlanlib: FILE: message" on standard error, the engine's error
// codes and the replacement's failed steps in words, and the host paths from the command line
// mapped onto drives with a message when they cannot be.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "HostFiles.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/FileReplace.h"

namespace orlanlib {

enum class Use { Read, Write, Pack, List };

void Say(std::string_view file, const std::string& message);
// Says it and gives ExitFailure.
int Fail(std::string_view file, const std::string& message);
// The engine's error `code` as met while using `file` (the menu `name` in it) for `use`.
std::string Problem(std::uint8_t code, Use use, std::string_view file, std::string_view name);
// The step of putting a new `file` in place that failed, with the names involved.
std::string ReplaceProblem(const ui::ReplaceResult& result, const HostDrives& drives,
                           std::string_view file);
// Puts the new file (`name` with the extension "$$$") in place of `name` (shown as
// `shownName`), keeping a backup. On failure the new file is removed and the old one stands.
int PutInPlace(const HostDrives& drives, std::string_view name, std::string_view shownName);
// Menu names come as UTF-8 and are CP437 inside.
std::string MenuName(std::string_view utf8);
// After `dosPath`, mapped from `host`, has been written: says the name it is stored under when
// `host` does not name it (a new file gets its DOS name, in upper case).
void SayStoredName(const HostDrives& drives, std::string_view host, std::string_view dosPath);
// False, with the message said, when `host` cannot be mapped.
bool MapFile(HostDrives& drives, std::string_view host, ui::DosPathText& dos);

}  // namespace orlanlib
