// DOS error numbers, as the DOS services report them. Every file, drive and directory call
// of the file layer returns one of these; None means the call did what was asked.
#pragma once

#include <cstdint>

namespace ui {

enum class DosError : std::uint16_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InsufficientMemory = 8,
  InvalidFormat = 11,
  InvalidAccess = 12,
  InvalidDrive = 15,
  RemoveCurrentDirectory = 16,
  NotSameDevice = 17,
  SeekError = 25,
  WriteFault = 29,
  ReadFault = 30,
  GeneralFailure = 31,
  DiskFull = 39,
  FileExists = 80,
};

// The number a program ends with or shows in an I/O error report.
inline int DosErrorNumber(DosError error) {
  return static_cast<int>(error);
}
// A short English text for messages ("File not found").
const char* DosErrorText(DosError error);

}  // namespace ui
