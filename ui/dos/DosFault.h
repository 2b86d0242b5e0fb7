// Faults the file layer can be told to produce, so that tests reach every failure path of
// its callers: the n-th call of a kind fails with a chosen error, and a drive can be given
// a disk-space limit past which writes are cut short with DiskFull.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/dos/DosError.h"

namespace ui {

enum class DosCall { Create, Open, Read, Write, Seek, Close, Delete, Rename };

// The n-th call of `call` from now on fails with `error` and changes nothing, except that a
// failed close still frees its handle (0: none fails). Each kind keeps its own count;
// later calls succeed again.
void DosFailCall(DosCall call, std::size_t n, DosError error);
// From now on, files on `drive` may grow by `freeBytes` in all; deleting or emptying files
// gives their bytes back. A write past the limit writes what fits and reports DiskFull.
void DosSetDiskLimit(char drive, std::uint64_t freeBytes);
// Drops every planned failure and disk limit.
void DosClearFaults();

}  // namespace ui
