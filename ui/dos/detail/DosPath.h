// Examining a host entry as the other pieces of the file layer need it.
#pragma once

#include <cstdint>

#include "ui/dos/DosError.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/HostPath.h"

namespace ui {

// What the existing host entry `entry` on `drive` is, following a link only when it stays
// inside the drive: AccessDenied for a link out of it or to nothing, and for an entry that
// is neither file nor directory. `size` is the file's length.
DosError DosExamineEntry(const HostPath& entry, char drive, DosEntryKind& kind,
                         std::uint64_t& size);

}  // namespace ui
