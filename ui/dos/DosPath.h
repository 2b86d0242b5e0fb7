// DOS paths resolved against the current drive and directory into a canonical DOS path and
// the host path behind it. A DOS path never reaches outside its drive's host directory:
// ".." at the root stays at the root, and a symbolic link is followed only when it ends
// inside the drive; one that leads out (or nowhere) is refused with AccessDenied.
//
// Names are CP437 and matched without regard to case against the host's UTF-8 names: an
// existing entry whose name equals the given one ignoring case is used (an exact match
// first); a name not found keeps the spelling given, so new files get the caller's name.
#pragma once

#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"
#include "ui/dos/detail/HostPath.h"

namespace ui {

enum class DosEntryKind { Missing, File, Directory };

struct DosResolvedPath {
  char Drive = 'C';
  DosPathText Dos;   // canonical and upper-cased: "C:\SUB\FILE.TXT"
  DosPathText Name;  // the last name as the caller spelt it; empty for the root
  HostPath Host;     // the entry on the host, existing or to be created
  DosEntryKind Kind = DosEntryKind::Missing;
};

// True when `name` is a usable name for one path component: not empty, not dots only, no
// control characters and none of * ? < > | " : / \.
bool DosIsValidName(std::string_view name);

// Resolves `dosPath` (drive letter optional; "\" or "/" between names; relative or
// absolute; "." and ".."). Errors: InvalidDrive for an unmapped drive or one whose host
// directory has gone, PathNotFound for a
// missing directory on the way (or a file used as one), an invalid name or a path longer
// than DOS allows, and AccessDenied for a link that leaves the drive or an entry that is
// neither file nor directory. The last component need not exist.
DosError DosResolvePath(std::string_view dosPath, DosResolvedPath& resolved);

}  // namespace ui
