// The file layer's module-wide records, all in one struct, so that the layer's one reset
// (ResetDosRecords, DosDrive.h) is an assignment of a fresh one and a record added here
// cannot miss it: every member starts as a program starts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/dos/DosCall.h"
#include "ui/dos/DosError.h"
#include "ui/dos/DosHandle.h"
#include "ui/dos/DosPathText.h"
#include "ui/dos/HostPath.h"

namespace ui {

struct DriveState {
  bool Mapped = false;
  HostPath Root;
  DosPathText CurrentDir{"\\"};
};

struct OpenFile {
  int Descriptor = -1;
  char Drive = 0;
  DosAccess Access = DosAccess::Read;
};

struct PlannedFault {
  std::size_t Countdown = 0;
  DosError Error = DosError::None;
  std::size_t KillCountdown = 0;
  int KillStatus = 0;
};

struct DiskLimit {
  bool Set = false;
  std::uint64_t Free = 0;
};

inline constexpr std::size_t DosCallKinds = static_cast<std::size_t>(DosCall::List) + 1;

struct DosRecords {
  std::array<DriveState, 26> Drives;
  char CurrentDrive = 'C';
  std::array<OpenFile, DosHandleLimit> Files;  // by handle
  std::array<PlannedFault, DosCallKinds> Planned;
  std::array<DiskLimit, 26> Limits;
};

DosRecords& TheDosRecords();

}  // namespace ui
