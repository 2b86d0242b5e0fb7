// Faults the file layer can be told to produce, so that tests reach every failure path of
// its callers: the n-th call of a kind fails with a chosen error or ends the process there,
// as a crash would, and a drive can be given a disk-space limit past which writes are cut
// short with DiskFull.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/dos/DosCall.h"
#include "ui/dos/DosError.h"

namespace ui {

// The n-th call of `call` from now on fails with `error` and changes nothing, except that a
// failed close still frees its handle (0: none fails). Each kind keeps its own count;
// later calls succeed again.
void DosFailCall(DosCall call, std::size_t n, DosError error);
// The n-th call of `call` from now on ends the process at once with exit code `status`,
// before it acts (0: none), so that a test can see what a crash there leaves on the disk.
void DosKillAtCall(DosCall call, std::size_t n, int status);
// From now on, files on `drive` may grow by `freeBytes` in all; deleting or emptying files
// gives their bytes back. A write past the limit writes what fits and reports DiskFull.
void DosSetDiskLimit(char drive, std::uint64_t freeBytes);
// Drops every planned failure and disk limit.
void DosClearFaults();

}  // namespace ui
