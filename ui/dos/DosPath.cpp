// Path resolution in two steps: the DOS path is first reduced by the DOS rules alone (drive,
// current directory, "." and "..") to a list of names, which gives the canonical path; the
// names are then looked up on the host one directory at a time, ignoring case, with every
// link checked so that the walk never leaves the drive's root.
#include "ui/dos/DosPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/dos/detail/DosLayer.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Every name takes at least two bytes of the canonical path ("\" and one character).
constexpr std::size_t MaxNames = DosMaxPath / 2;

struct NameList {
  std::array<std::string_view, MaxNames> Names;
  std::size_t Count = 0;
};

// Applies the names of `text` to `list`: "." stays, ".." goes up (not above the root).
DosError ApplyNames(std::string_view text, NameList& list) {
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\\/");
    std::string_view name = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (list.Count > 0) --list.Count;
      continue;
    }
    if (!DosIsValidName(name) || list.Count == MaxNames) return DosError::PathNotFound;
    list.Names[list.Count++] = name;
  }
  return DosError::None;
}

DosError BuildCanonical(char drive, const NameList& list, DosPathText& dos) {
  char text[DosMaxPath];
  std::size_t length = 0;
  text[length++] = drive;
  text[length++] = ':';
  for (std::size_t i = 0; i < list.Count; ++i) {
    if (length + 1 + list.Names[i].size() > DosMaxPath) return DosError::PathNotFound;
    text[length++] = '\\';
    for (char ch : list.Names[i])
      text[length++] = static_cast<char>(UpperCp437(static_cast<std::uint8_t>(ch)));
  }
  if (list.Count == 0) text[length++] = '\\';
  dos.Assign({text, length});
  return DosError::None;
}

// Finds the entry of `dir` named `dosName`: the exact spelling first, else the first name
// (in byte order) that equals it ignoring case. `found` false when there is none.
DosError FindEntry(const HostPath& dir, std::string_view dosName, HostPath& entry, bool& found) {
  found = false;
  entry = dir;
  if (!entry.AppendComponent(Cp437ToUtf8(dosName))) return DosError::PathNotFound;
  struct stat info;
  if (lstat(entry.CString(), &info) == 0) return found = true, DosError::None;
  DIR* stream = opendir(dir.CString());
  if (stream == nullptr) return DosErrorFromErrno(errno);
  std::string best;
  std::string candidate;
  while (const dirent* item = readdir(stream)) {
    std::string_view hostName = item->d_name;
    if (!DosNameOfHostName(hostName, candidate) || !SameIgnoringCase(candidate, dosName)) continue;
    if (!found || hostName < best) best = hostName;
    found = true;
  }
  closedir(stream);
  if (!found) return DosError::None;
  entry = dir;
  return entry.AppendComponent(best) ? DosError::None : DosError::PathNotFound;
}

}  // namespace

bool DosIsValidName(std::string_view name) {
  if (name.find_first_not_of('.') == std::string_view::npos) return false;
  for (char ch : name) {
    auto code = static_cast<std::uint8_t>(ch);
    if (code < 0x20 || std::strchr("*?<>|\":/\\", ch) != nullptr) return false;
  }
  return true;
}

bool DosNameOfHostName(std::string_view hostName, std::string& dosName) {
  dosName = Utf8ToCp437(hostName, 0);
  return DosIsValidName(dosName) && Cp437ToUtf8(dosName) == hostName;
}

DosError DosExamineEntry(const HostPath& entry, char drive, DosEntryKind& kind,
                         std::uint64_t& size) {
  struct stat info;
  if (lstat(entry.CString(), &info) != 0) return DosErrorFromErrno(errno);
  if (S_ISLNK(info.st_mode)) {
    char real[PATH_MAX];
    const HostPath* root = DosDriveRoot(drive);
    if (root == nullptr || realpath(entry.CString(), real) == nullptr ||
        !HostPathWithin(real, root->View()) || stat(real, &info) != 0)
      return DosError::AccessDenied;
  }
  if (S_ISDIR(info.st_mode)) {
    kind = DosEntryKind::Directory;
    size = 0;
  } else if (S_ISREG(info.st_mode)) {
    kind = DosEntryKind::File;
    size = static_cast<std::uint64_t>(info.st_size);
  } else {
    return DosError::AccessDenied;
  }
  return DosError::None;
}

DosError DosResolvePath(std::string_view dosPath, DosResolvedPath& resolved) {
  resolved.Kind = DosEntryKind::Missing;
  if (dosPath.empty()) return DosError::PathNotFound;
  char drive = DosCurrentDrive();
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    if (!DosDriveExists(dosPath[0])) return DosError::InvalidDrive;
    drive = static_cast<char>('A' + DosDriveIndex(dosPath[0]));
    dosPath.remove_prefix(2);
  }
  const HostPath* root = DosDriveRoot(drive);
  // A drive whose folder has gone is no drive at all, as one never mapped.
  struct stat rootInfo;
  if (root == nullptr || stat(root->CString(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode))
    return DosError::InvalidDrive;

  NameList list;
  bool absolute = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
  if (!absolute) ApplyNames(DosDriveCurrentDir(drive), list);
  if (DosError error = ApplyNames(dosPath, list); error != DosError::None) return error;
  resolved.Drive = drive;
  if (DosError error = BuildCanonical(drive, list, resolved.Dos); error != DosError::None)
    return error;
  resolved.Name.Assign(list.Count == 0 ? std::string_view() : list.Names[list.Count - 1]);

  resolved.Host = *root;
  resolved.Kind = DosEntryKind::Directory;
  HostPath entry;
  for (std::size_t i = 0; i < list.Count; ++i) {
    bool last = i + 1 == list.Count;
    bool found = false;
    if (DosError error = FindEntry(resolved.Host, list.Names[i], entry, found);
        error != DosError::None)
      return error;
    if (!found) {
      if (!last) return DosError::PathNotFound;
      resolved.Kind = DosEntryKind::Missing;
      return resolved.Host.AppendComponent(Cp437ToUtf8(list.Names[i])) ? DosError::None
                                                                       : DosError::PathNotFound;
    }
    std::uint64_t size = 0;
    if (DosError error = DosExamineEntry(entry, drive, resolved.Kind, size);
        error != DosError::None)
      return error;
    if (last) {
      resolved.Host = entry;
    } else if (resolved.Kind != DosEntryKind::Directory) {
      return DosError::PathNotFound;
    } else {
      // Walk on from the real directory, so that a link inside the drive is taken once.
      char real[PATH_MAX];
      if (realpath(entry.CString(), real) == nullptr || !resolved.Host.Assign(real))
        return DosError::PathNotFound;
    }
  }
  return DosError::None;
}

}  // namespace ui
