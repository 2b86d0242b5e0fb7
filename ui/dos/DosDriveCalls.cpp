// The drive calls that stand on the drive table, the open files and the paths together: the
// drives a program starts with (those the environment maps, and the drive and directory it
// starts in), dropping every mapping, the records' reset, and a drive's free space.
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/HostPath.h"
#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosFault.h"
#include "ui/dos/detail/DosFile.h"
#include "ui/dos/detail/DosRecords.h"

namespace ui {
namespace {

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
    if (name.empty()) continue;
    if (!DosNameOfHostName(name, dosName)) {
      badName = name;
      return false;
    }
    fits = fits && path.Size() + 1 + dosName.size() <= DosMaxPath;
    path.Append("\\").Append(dosName);
  }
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
    std::string_view where = realpath(start, real) != nullptr ? real : start;
    for (int index = 0; index < 26; ++index) {
      const HostPath* root = DosDriveRoot(Letter(index));
      if (root == nullptr || !HostPathWithin(where, root->View())) continue;
      if (best < 0 || root->View().size() > DosDriveRoot(Letter(best))->View().size()) {
        best = index;
      }
    }
    if (best >= 0) {
      const char drive = Letter(best);
      DosSelectDrive(drive);
      std::string_view badName;
      if (ChangeToHostDir(drive, where.substr(DosDriveRoot(drive)->View().size()), badName)) {
        return true;
      }
      problem = StartProblem(where, drive, badName);
      return false;
    }
  }
  DosDriveList letters = DosDriveLetters();
  if (!DosDriveExists('C') && !letters.Empty()) DosSelectDrive(letters.View()[0]);
  return true;
}

}  // namespace

bool DosMapDrivesFromEnvironment(std::string& problem) {
  DosUnmapDrives();
  bool mapped = false;
  std::string unusable;
  for (int index = 0; index < 26; ++index) {
    char name[] = "ORLAN_DRIVE_?";
    name[sizeof name - 2] = Letter(index);
    const char* dir = std::getenv(name);
    if (dir == nullptr || *dir == '\0') continue;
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
  return SelectStartDrive(problem);
}

void DosUnmapDrives() {
  DosCloseAllFiles();
  DosClearDriveTable();
}

void ResetDosRecords() {
  // Forgetting a handle would leave its host file open: the files are closed first.
  DosCloseAllFiles();
  TheDosRecords() = DosRecords{};
}

DosError DosDiskFree(char drive, std::uint64_t& freeBytes) {
  if (drive == 0) drive = DosCurrentDrive();
  const HostPath* root = DosDriveRoot(drive);
  if (root == nullptr) return DosError::InvalidDrive;
  struct statvfs info;
  if (statvfs(root->CString(), &info) != 0) return DosErrorFromErrno(errno);
  freeBytes = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  std::uint64_t limit;
  if (DosDiskLimit(drive, limit)) freeBytes = std::min(freeBytes, limit);
  return DosError::None;
}

}  // namespace ui
