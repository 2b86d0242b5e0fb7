// The drive table as the other pieces of the file layer reach it.
#pragma once

#include <string_view>

#include "ui/dos/HostPath.h"

namespace ui {

// 0 to 25 for a drive letter of either case, -1 for anything else.
int DosDriveIndex(char drive);
// The host directory behind a mapped drive (its real path, links resolved), or null.
const HostPath* DosDriveRoot(char drive);
// The drive's current directory without the drive: "\" or "\SUB\DIR".
std::string_view DosDriveCurrentDir(char drive);
// Every drive unmapped, each current directory the root, C: current; open files stay.
void DosClearDriveTable();
// Sets a mapped drive's current directory; `dir` fits DosMaxCurrentDir.
void DosSetDriveCurrentDir(char drive, std::string_view dir);

}  // namespace ui
