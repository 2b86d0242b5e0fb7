// Planned faults: a countdown per kind of call, and per drive an optional pool of free
// bytes that growing files draw from.
#include "ui/dos/DosFault.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosFault.h"
#include "ui/dos/detail/DosRecords.h"

namespace ui {
namespace {

DiskLimit* LimitOf(char drive) {
  int index = DosDriveIndex(drive);
  if (index < 0) return nullptr;
  DiskLimit& limit = TheDosRecords().Limits[static_cast<std::size_t>(index)];
  return limit.Set ? &limit : nullptr;
}

}  // namespace

void DosFailCall(DosCall call, std::size_t n, DosError error) {
  PlannedFault& fault = TheDosRecords().Planned[static_cast<std::size_t>(call)];
  fault.Countdown = n;
  fault.Error = error;
}

void DosKillAtCall(DosCall call, std::size_t n, int status) {
  PlannedFault& fault = TheDosRecords().Planned[static_cast<std::size_t>(call)];
  fault.KillCountdown = n;
  fault.KillStatus = status;
}

void DosSetDiskLimit(char drive, std::uint64_t freeBytes) {
  int index = DosDriveIndex(drive);
  if (index >= 0) TheDosRecords().Limits[static_cast<std::size_t>(index)] = {true, freeBytes};
}

void DosClearFaults() {
  TheDosRecords().Planned = {};
  TheDosRecords().Limits = {};
}

DosError DosTakePlannedFault(DosCall call) {
  PlannedFault& fault = TheDosRecords().Planned[static_cast<std::size_t>(call)];
  // No destructor, no buffered output: what is on the disk is what a crash would leave.
  if (fault.KillCountdown != 0 && --fault.KillCountdown == 0) _exit(fault.KillStatus);
  if (fault.Countdown == 0 || --fault.Countdown != 0) return DosError::None;
  return fault.Error;
}

// Takes the bytes from the pool before they are written: with 100 free, a growth of 150 is granted
// 100 and leaves 0. The caller hands back what it does not use through DosReleaseSpace.
std::uint64_t DosChargeGrowth(char drive, std::uint64_t growth) {
  DiskLimit* limit = LimitOf(drive);
  if (limit == nullptr) return growth;
  std::uint64_t granted = std::min(growth, limit->Free);
  limit->Free -= granted;
  return granted;
}

void DosReleaseSpace(char drive, std::uint64_t bytes) {
  if (DiskLimit* limit = LimitOf(drive)) limit->Free += bytes;
}

bool DosDiskLimit(char drive, std::uint64_t& freeBytes) {
  DiskLimit* limit = LimitOf(drive);
  if (limit == nullptr) return false;
  freeBytes = limit->Free;
  return true;
}

}  // namespace ui
