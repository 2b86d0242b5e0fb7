// The drive table: for each letter its host root (a real path, so that containment checks
// compare like with like) and its current directory, plus the current drive.
#include "ui/dos/DosDrive.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosLayer.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Root counts only while Mapped is set. CurrentDir is kept without the drive letter and starts
// with a backslash, the root being "\" alone.
struct DriveState {
  bool Mapped = false;
  HostPath Root;
  DosPathText CurrentDir{"\\"};
};

std::array<DriveState, 26> drives;
char currentDrive = 'C';

// Takes either case; null for a character that is no letter as well as for a drive that is not
// mapped.
DriveState* MappedDrive(char drive) {
  int index = DosDriveIndex(drive);
  if (index < 0 || !drives[static_cast<std::size_t>(index)].Mapped) return nullptr;
  return &drives[static_cast<std::size_t>(index)];
}

char Letter(int index) {
  return static_cast<char>('A' + index);
}

// Makes the host directory `relative` (below the drive's root) the drive's current one. False
// when it cannot be: `badName` then holds the name that is no DOS name, or is empty when the
// directory lies too deep for a DOS current directory.
bool ChangeToHostDir(char drive, std::string_view relative, std::string_view& badName) {
  DosPathText path(std::string_view(&drive, 1));
  path.Append(":");
  std::string dosName;
  bool fits = true;
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    const std::string_view name = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    // The part after the root usually starts with a slash: "/work" gives an empty piece first,
    // then "work".
    if (name.empty()) continue;
    if (!DosNameOfHostName(name, dosName)) {
      badName = name;
      return false;
    }
    // The walk goes on once the path is too long, so that a name further down that is no DOS name
    // is reported rather than the depth. The 1 is the backslash before the name.
    fits = fits && path.Size() + 1 + dosName.size() <= DosMaxPath;
    path.Append("\\").Append(dosName);
  }
  // Size 2 means that the path is still just the letter and colon: the start directory is the root
  // itself, which mapping has already made current.
  return fits && (path.Size() == 2 || DosChangeDir(path.View()) == DosError::None);
}

std::string StartProblem(std::string_view start, char drive, std::string_view badName) {
  std::string problem("the start directory ");
  problem.append(start);
  if (badName.empty()) {
    return problem
        .append(
            " lies too deep for DOS (a current directory has at most 64 characters): start higher "
            "up, or map ORLAN_DRIVE_")
        .append(1, drive)
        .append(" to a folder nearer to it");
  }
  return problem.append(" is below \"")
      .append(badName)
      .append(
          "\", which is no DOS name (at most 8 characters, a dot and 3 more, without blanks "
          "or \" * + , . / : ; < = > ? [ \\ ] |): start elsewhere, or map ORLAN_DRIVE_")
      .append(1, drive)
      .append(" to a folder below that name");
}

// Makes current the drive that holds the start directory (the deepest root that does), with
// the start directory as its current one; otherwise C:, or the first drive there is.
bool SelectStartDrive(std::string& problem) {
  char start[PATH_MAX];
  int best = -1;
  if (getcwd(start, sizeof start) != nullptr) {
    char real[PATH_MAX];
    // The roots are stored as real paths, so the start directory must be one too before the two
    // are compared; if it cannot be resolved, the path from getcwd serves.
    std::string_view where = realpath(start, real) != nullptr ? real : start;
    for (int index = 0; index < 26; ++index) {
      const DriveState& drive = drives[static_cast<std::size_t>(index)];
      if (!drive.Mapped || !HostPathWithin(where, drive.Root.View())) continue;
      // The longest root wins: with C: at /home/u and D: at /home/u/src, a start in
      // /home/u/src/lib selects D:. Of two drives with the same root, the earlier letter stays.
      if (best < 0 ||
          drive.Root.View().size() > drives[static_cast<std::size_t>(best)].Root.View().size())
        best = index;
    }
    if (best >= 0) {
      const DriveState& drive = drives[static_cast<std::size_t>(best)];
      currentDrive = Letter(best);
      std::string_view badName;
      if (ChangeToHostDir(currentDrive, where.substr(drive.Root.View().size()), badName))
        return true;
      problem = StartProblem(where, currentDrive, badName);
      return false;
    }
  }
  DosDriveList letters = DosDriveLetters();
  // C: needs no step here, since DosUnmapDrives has already made it current. With no drive mapped
  // at all, C: stays current although it does not exist.
  if (MappedDrive('C') == nullptr && !letters.Empty()) currentDrive = letters.View()[0];
  return true;
}

}  // namespace

int DosDriveIndex(char drive) {
  if (drive >= 'a' && drive <= 'z') return drive - 'a';
  if (drive >= 'A' && drive <= 'Z') return drive - 'A';
  return -1;
}

const HostPath* DosDriveRoot(char drive) {
  const DriveState* state = MappedDrive(drive);
  return state == nullptr ? nullptr : &state->Root;
}

// An unmapped drive answers "\", so a caller that must tell the two apart asks DosDriveExists. For
// a mapped drive the view points into the table and is not a copy; a later DosChangeDir on that
// drive writes over its text.
std::string_view DosDriveCurrentDir(char drive) {
  const DriveState* state = MappedDrive(drive);
  return state == nullptr ? std::string_view("\\") : state->CurrentDir.View();
}

bool DosMapDrivesFromEnvironment(std::string& problem) {
  DosUnmapDrives();
  bool mapped = false;
  std::string unusable;
  for (int index = 0; index < 26; ++index) {
    char name[] = "ORLAN_DRIVE_?";
    // sizeof counts the closing zero, so for this array of 14 the index is 12, the question mark.
    name[sizeof name - 2] = Letter(index);
    const char* dir = std::getenv(name);
    // A variable that is set but empty counts as not set.
    if (dir == nullptr || *dir == '\0') continue;
    // Only the first unusable variable is kept for the message, and it goes unreported as soon as
    // another one maps.
    if (DosMapDrive(Letter(index), dir) == DosError::None)
      mapped = true;
    else if (unusable.empty())
      unusable = std::string(name) + "=" + dir + " is no directory";
  }
  // Falling back to the start directory when every variable named nothing would put the
  // programs' files (AUTOEXEC.BAT among them) somewhere the user did not choose.
  if (!mapped && !unusable.empty()) {
    problem = unusable;
    return false;
  }
  char start[PATH_MAX];
  if (!mapped && getcwd(start, sizeof start) != nullptr) DosMapDrive('C', start);
  // Runs last, since it searches the finished table for the start directory.
  return SelectStartDrive(problem);
}

DosError DosMapDrive(char drive, std::string_view hostDir) {
  int index = DosDriveIndex(drive);
  if (index < 0) return DosError::InvalidDrive;
  HostPath given;
  char real[PATH_MAX];
  // The copy in `given` supplies the closing zero that a string_view need not have. realpath
  // follows links and fails for a path that does not exist, so the root stored below is absolute
  // and free of links.
  if (!given.Assign(hostDir) || realpath(given.CString(), real) == nullptr)
    return DosError::PathNotFound;
  struct stat info;
  if (stat(real, &info) != 0 || !S_ISDIR(info.st_mode)) return DosError::PathNotFound;
  DriveState& state = drives[static_cast<std::size_t>(index)];
  if (!state.Root.Assign(real)) return DosError::PathNotFound;
  state.Mapped = true;
  state.CurrentDir.Assign("\\");
  return DosError::None;
}

void DosUnmapDrives() {
  DosCloseAllFiles();
  for (DriveState& drive : drives) {
    drive.Mapped = false;
    drive.Root.Clear();
    drive.CurrentDir.Assign("\\");
  }
  currentDrive = 'C';
}

bool DosDriveExists(char drive) {
  return MappedDrive(drive) != nullptr;
}

DosDriveList DosDriveLetters() {
  char letters[26];
  std::size_t count = 0;
  for (int index = 0; index < 26; ++index) {
    if (drives[static_cast<std::size_t>(index)].Mapped) letters[count++] = Letter(index);
  }
  return DosDriveList({letters, count});
}

char DosCurrentDrive() {
  return currentDrive;
}

DosError DosSelectDrive(char drive) {
  if (MappedDrive(drive) == nullptr) return DosError::InvalidDrive;
  currentDrive = Letter(DosDriveIndex(drive));
  return DosError::None;
}

DosError DosChangeDir(std::string_view dosPath) {
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(dosPath, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::Directory) return DosError::PathNotFound;
  std::string_view dir = resolved.Dos.View().substr(2);
  // The length includes the leading backslash but not the letter and colon, so 63 characters may
  // follow it. A directory that is too deep leaves the old one current.
  if (dir.size() > DosMaxCurrentDir) return DosError::PathNotFound;
  MappedDrive(resolved.Drive)->CurrentDir.Assign(dir);
  return DosError::None;
}

// `path` is written only on success.
DosError DosGetCurrentDir(char drive, DosPathText& path) {
  if (drive == 0) drive = currentDrive;
  const DriveState* state = MappedDrive(drive);
  if (state == nullptr) return DosError::InvalidDrive;
  char text[DosMaxPath];
  std::string_view dir = state->CurrentDir.View();
  text[0] = Letter(DosDriveIndex(drive));
  text[1] = ':';
  // Two places are taken by the letter and colon. DosChangeDir lets no directory over 64
  // characters in, so this limit cuts nothing it has stored.
  std::size_t length = std::min(dir.size(), DosMaxPath - 2);
  std::copy_n(dir.data(), length, text + 2);
  path.Assign({text, length + 2});
  return DosError::None;
}

DosError DosDiskFree(char drive, std::uint64_t& freeBytes) {
  if (drive == 0) drive = currentDrive;
  const DriveState* state = MappedDrive(drive);
  if (state == nullptr) return DosError::InvalidDrive;
  struct statvfs info;
  if (statvfs(state->Root.CString(), &info) != 0) return DosErrorFromErrno(errno);
  // f_bavail counts blocks of f_frsize bytes that are open to ordinary users: 1000 blocks of 4096
  // give 4096000. Widening before the product keeps it from overflowing where the fields are 32
  // bits wide.
  freeBytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  std::uint64_t limit;
  // `limit` has no value of its own, so it is read only when DosDiskLimit reports one for the
  // drive.
  if (DosDiskLimit(drive, limit)) freeBytes = std::min(freeBytes, limit);
  return DosError::None;
}

}  // namespace ui
