// The planned faults and the drives' space limits as the other pieces of the file layer reach
// them.
#pragma once

#include <cstdint>

#include "ui/dos/DosError.h"
#include "ui/dos/DosFault.h"

namespace ui {

// None, or the error planned for this call of `call` (which then counts as made).
DosError DosTakePlannedFault(DosCall call);
// How many of `growth` new bytes the drive's limit lets a file take; they are charged.
std::uint64_t DosChargeGrowth(char drive, std::uint64_t growth);
// Gives bytes back to the drive's limit (a file deleted or emptied).
void DosReleaseSpace(char drive, std::uint64_t bytes);
// False when the drive has no limit.
bool DosDiskLimit(char drive, std::uint64_t& freeBytes);

}  // namespace ui
