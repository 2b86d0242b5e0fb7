// The drive table: for each letter its host root (a real path, so that containment checks
// compare like with like) and its current directory, plus the current drive.
#include "ui/dos/DosDrive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>

#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosRecords.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Null both for a character that is no letter and for a letter without a mapping, so callers need
// just one check. The pointer leads into the shared records, and writes through it change the
// table.
DriveState* MappedDrive(char drive) {
  std::array<DriveState, 26>& drives = TheDosRecords().Drives;
  int index = DosDriveIndex(drive);
  if (index < 0 || !drives[static_cast<std::size_t>(index)].Mapped) return nullptr;
  return &drives[static_cast<std::size_t>(index)];
}

char Letter(int index) {
  return static_cast<char>('A' + index);
}

}  // namespace

// Either case gives 0 to 25 ('c' and 'C' both 2); anything else, the 0 that stands for the current
// drive included, gives -1.
int DosDriveIndex(char drive) {
  if (drive >= 'a' && drive <= 'z') return drive - 'a';
  if (drive >= 'A' && drive <= 'Z') return drive - 'A';
  return -1;
}

const HostPath* DosDriveRoot(char drive) {
  const DriveState* state = MappedDrive(drive);
  return state == nullptr ? nullptr : &state->Root;
}

// An unmapped drive answers with the root, so a caller that must tell the two apart asks
// DosDriveExists.
std::string_view DosDriveCurrentDir(char drive) {
  const DriveState* state = MappedDrive(drive);
  return state == nullptr ? std::string_view("\\") : state->CurrentDir.View();
}

DosError DosMapDrive(char drive, std::string_view hostDir) {
  int index = DosDriveIndex(drive);
  if (index < 0) return DosError::InvalidDrive;
  HostPath given;
  char real[PATH_MAX];
  // realpath resolves symbolic links and relative parts, and fails for a path that does not exist.
  if (!given.Assign(hostDir) || realpath(given.CString(), real) == nullptr)
    return DosError::PathNotFound;
  struct stat info;
  if (stat(real, &info) != 0 || !S_ISDIR(info.st_mode)) return DosError::PathNotFound;
  DriveState& state = TheDosRecords().Drives[static_cast<std::size_t>(index)];
  if (!state.Root.Assign(real)) return DosError::PathNotFound;
  // Set only once the root is stored, so a letter not mapped before stays unmapped on every
  // failure above.
  state.Mapped = true;
  // Mapping a letter again also goes back to the root, as the old current directory may not exist
  // under the new one.
  state.CurrentDir.Assign("\\");
  return DosError::None;
}

// Open files are not touched here; DosUnmapDrives closes them before it calls this. C: becomes
// current although it is unmapped too.
void DosClearDriveTable() {
  for (DriveState& drive : TheDosRecords().Drives) {
    drive.Mapped = false;
    drive.Root.Clear();
    drive.CurrentDir.Assign("\\");
  }
  TheDosRecords().CurrentDrive = 'C';
}

bool DosDriveExists(char drive) {
  return MappedDrive(drive) != nullptr;
}

DosDriveList DosDriveLetters() {
  char letters[26];
  std::size_t count = 0;
  for (int index = 0; index < 26; ++index) {
    if (TheDosRecords().Drives[static_cast<std::size_t>(index)].Mapped)
      letters[count++] = Letter(index);
  }
  return DosDriveList({letters, count});
}

char DosCurrentDrive() {
  return TheDosRecords().CurrentDrive;
}

DosError DosSelectDrive(char drive) {
  if (MappedDrive(drive) == nullptr) return DosError::InvalidDrive;
  // Going through the index stores an upper-case letter: 'd' becomes 'D'.
  TheDosRecords().CurrentDrive = Letter(DosDriveIndex(drive));
  return DosError::None;
}

// Checks neither the length nor the existence of `dir`, which DosChangeDir has done before; an
// unmapped drive is passed over in silence.
void DosSetDriveCurrentDir(char drive, std::string_view dir) {
  if (DriveState* state = MappedDrive(drive)) state->CurrentDir.Assign(dir);
}

DosError DosGetCurrentDir(char drive, DosPathText& path) {
  // Must come before the lookup, where 0 would count as an invalid drive.
  if (drive == 0) drive = TheDosRecords().CurrentDrive;
  const DriveState* state = MappedDrive(drive);
  if (state == nullptr) return DosError::InvalidDrive;
  char text[DosMaxPath];
  std::string_view dir = state->CurrentDir.View();
  text[0] = Letter(DosDriveIndex(drive));
  text[1] = ':';
  // Leaves two characters for the letter and colon; the directory brings its own leading
  // backslash, so "\SUB" on C: gives "C:\SUB", 4 + 2 characters.
  std::size_t length = std::min(dir.size(), DosMaxPath - 2);
  std::copy_n(dir.data(), length, text + 2);
  path.Assign({text, length + 2});
  return DosError::None;
}

}  // namespace ui
