// How the pieces of the DOS file layer reach each other's state: the drive table, the
// handle table and the planned faults. Only the file layer's own sources include this.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/dos/DosError.h"
#include "ui/dos/DosFault.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/detail/HostPath.h"

namespace ui {

// 0 to 25 for a drive letter of either case, -1 for anything else.
int DosDriveIndex(char drive);
// The host directory behind a mapped drive (its real path, links resolved), or null.
const HostPath* DosDriveRoot(char drive);
// The drive's current directory without the drive: "\" or "\SUB\DIR".
std::string_view DosDriveCurrentDir(char drive);

void DosCloseAllFiles();

// DOS's read-only attribute: the host's owner write permission missing.
bool DosReadOnly(const HostPath& path);
// The length of the host file `path`; 0 for anything else.
std::uint64_t DosHostFileSize(const HostPath& path);

// What the existing host entry `entry` on `drive` is, following a link only when it stays
// inside the drive: AccessDenied for a link out of it or to nothing, and for an entry that
// is neither file nor directory. `size` is the file's length.
DosError DosExamineEntry(const HostPath& entry, char drive, DosEntryKind& kind,
                         std::uint64_t& size);

// None, or the error planned for this call of `call` (which then counts as made).
DosError DosTakePlannedFault(DosCall call);
// How many of `growth` new bytes the drive's limit lets a file take; they are charged.
std::uint64_t DosChargeGrowth(char drive, std::uint64_t growth);
// Gives bytes back to the drive's limit (a file deleted or emptied).
void DosReleaseSpace(char drive, std::uint64_t bytes);
// False when the drive has no limit.
bool DosDiskLimit(char drive, std::uint64_t& freeBytes);

// The DOS error for a host errno, for calls on an existing path.
DosError DosErrorFromErrno(int error);

}  // namespace ui
