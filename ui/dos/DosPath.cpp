// Path resolution in two steps: the DOS path is first reduced by the DOS rules alone (drive,
// current directory, "." and "..", each name cut as DOS cuts it) to a list of names, which
// gives the canonical path; the names are then looked up on the host one directory at a time,
// ignoring case, with every link checked so that the walk never leaves the drive's root.
#include "ui/dos/DosPath.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosListingCache.h"
#include "ui/dos/detail/DosPath.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

constexpr std::size_t BaseLength = 8;
constexpr std::size_t ExtensionLength = 3;
// Every name takes at least two bytes of the canonical path ("\" and one character).
constexpr std::size_t MaxNames = DosMaxPath / 2;

bool AllowedInName(char ch) {
  const auto code = static_cast<std::uint8_t>(ch);
  if (code >= 0x80) return true;
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) return true;
  return ch != '\0' && std::strchr("!#$%&'()-@^_`{}~", ch) != nullptr;
}

// The name cut as DOS cuts it, in the case given: false when DOS refuses it.
bool CutName(std::string_view name, DosNameText& cut) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || extension.find('.') != std::string_view::npos) return false;
  for (char ch : base) {
    if (!AllowedInName(ch)) return false;
  }
  for (char ch : extension) {
    if (!AllowedInName(ch)) return false;
  }
  cut.Assign(base.substr(0, BaseLength));
  if (!extension.empty()) cut.Append(".").Append(extension.substr(0, ExtensionLength));
  return true;
}

DosNameText Upper(const DosNameText& name) {
  DosNameText upper;
  for (char ch : name.View()) {
    const char cased = static_cast<char>(UpperCp437(static_cast<std::uint8_t>(ch)));
    upper.Append(std::string_view(&cased, 1));
  }
  return upper;
}

// The names of a path, cut but in the case given.
struct NameList {
  std::array<DosNameText, MaxNames> Names;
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
    if (list.Count == MaxNames || !CutName(name, list.Names[list.Count]))
      return DosError::PathNotFound;
    ++list.Count;
  }
  return DosError::None;
}

// The drive `dosPath` names (or the current one) and the names it leads to from that
// drive's root.
DosError ReduceToNames(std::string_view dosPath, char& drive, NameList& list) {
  if (dosPath.empty()) return DosError::PathNotFound;
  drive = DosCurrentDrive();
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    if (!DosDriveExists(dosPath[0])) return DosError::InvalidDrive;
    drive = static_cast<char>('A' + DosDriveIndex(dosPath[0]));
    dosPath.remove_prefix(2);
  }
  // A drive whose folder has gone is no drive at all, as one never mapped.
  const HostPath* root = DosDriveRoot(drive);
  struct stat rootInfo;
  if (root == nullptr || stat(root->CString(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode))
    return DosError::InvalidDrive;
  const bool absolute = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
  if (!absolute) ApplyNames(DosDriveCurrentDir(drive), list);
  return ApplyNames(dosPath, list);
}

DosError BuildCanonical(char drive, const NameList& list, DosPathText& dos) {
  char text[DosMaxPath];
  std::size_t length = 0;
  text[length++] = drive;
  text[length++] = ':';
  for (std::size_t i = 0; i < list.Count; ++i) {
    const DosNameText form = Upper(list.Names[i]);
    if (length + 1 + form.Size() > DosMaxPath) return DosError::PathNotFound;
    text[length++] = '\\';
    form.View().copy(text + length, form.Size());
    length += form.Size();
  }
  if (list.Count == 0) text[length++] = '\\';
  dos.Assign({text, length});
  return DosError::None;
}

bool Exists(const HostPath& entry) {
  struct stat info;
  return lstat(entry.CString(), &info) == 0;
}

// Walks on from the real directory behind `entry`, so that a link inside the drive is taken
// once.
DosError EnterDirectory(const HostPath& entry, HostPath& dir) {
  char real[PATH_MAX];
  if (realpath(entry.CString(), real) == nullptr || !dir.Assign(real))
    return DosError::PathNotFound;
  return DosError::None;
}

}  // namespace

bool DosNameForm(std::string_view name, DosNameText& form) {
  DosNameText cut;
  if (!CutName(name, cut)) return false;
  form = Upper(cut);
  return true;
}

bool DosNameOfHostName(std::string_view hostName, std::string& dosName) {
  dosName = Utf8ToCp437(hostName, 0);
  DosNameText cut;
  return CutName(dosName, cut) && cut.Size() == dosName.size() && Cp437ToUtf8(dosName) == hostName;
}

bool DosNameKeyOfHostName(std::string_view hostName, std::string& key) {
  if (!DosNameOfHostName(hostName, key)) return false;
  key = UpperCp437(key);
  return true;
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

DosPathResolver::DosPathResolver() = default;
DosPathResolver::~DosPathResolver() = default;

DosError DosPathResolver::ListFolder(const HostPath& dir, const FolderNames*& names) {
  if (DosListingActive()) return DosListedFolder(dir, &DosNameKeyOfHostName, names);
  if (!names_) names_ = std::make_unique<FolderNames>(&DosNameKeyOfHostName);
  names = names_.get();
  if (listed_.View() == dir.View()) return DosError::None;
  listed_.Clear();
  if (DosError error = names_->Read(dir); error != DosError::None) return error;
  listed_ = dir;
  return DosError::None;
}

// The entry of `dir` for the name `given` (cut, in the case given) with the DOS form `form`:
// the spelling given, else the DOS form, else the first host name in byte order whose DOS
// name is `form` ignoring case. `found` false when there is none.
DosError DosPathResolver::FindEntry(const HostPath& dir, std::string_view given,
                                    std::string_view form, HostPath& entry, bool& found) {
  found = true;
  entry = dir;
  if (!entry.AppendComponent(Cp437ToUtf8(given))) return DosError::PathNotFound;
  if (Exists(entry)) return DosError::None;
  entry = dir;
  if (given != form && entry.AppendComponent(Cp437ToUtf8(form)) && Exists(entry))
    return DosError::None;
  const FolderNames* names = nullptr;
  if (DosError error = ListFolder(dir, names); error != DosError::None) return error;
  const std::string_view best = names->Find(form);
  found = !best.empty();
  entry = dir;
  if (found && !entry.AppendComponent(best)) return DosError::PathNotFound;
  return DosError::None;
}

// One name of the walk, `given` (cut, in the case given): `resolved` holds the directory
// reached so far and becomes the entry named, or for a name on the way the directory it is.
DosError DosPathResolver::Step(const DosNameText& given, bool last, DosResolvedPath& resolved) {
  const DosNameText form = Upper(given);
  HostPath entry;
  bool found = false;
  if (DosError error = FindEntry(resolved.Host, given.View(), form.View(), entry, found);
      error != DosError::None)
    return error;
  if (!found) {
    if (!last) return DosError::PathNotFound;
    resolved.Kind = DosEntryKind::Missing;
    return resolved.Host.AppendComponent(Cp437ToUtf8(form.View())) ? DosError::None
                                                                   : DosError::PathNotFound;
  }
  std::uint64_t size = 0;
  if (DosError error = DosExamineEntry(entry, resolved.Drive, resolved.Kind, size);
      error != DosError::None)
    return error;
  if (last) {
    resolved.Host = entry;
    return DosError::None;
  }
  if (resolved.Kind != DosEntryKind::Directory) return DosError::PathNotFound;
  return EnterDirectory(entry, resolved.Host);
}

DosError DosPathResolver::Resolve(std::string_view dosPath, DosResolvedPath& resolved) {
  resolved.Kind = DosEntryKind::Missing;
  NameList list;
  if (DosError error = ReduceToNames(dosPath, resolved.Drive, list); error != DosError::None)
    return error;
  if (DosError error = BuildCanonical(resolved.Drive, list, resolved.Dos); error != DosError::None)
    return error;
  resolved.Name = list.Count == 0 ? DosNameText() : Upper(list.Names[list.Count - 1]);
  resolved.Host = *DosDriveRoot(resolved.Drive);
  resolved.Kind = DosEntryKind::Directory;
  for (std::size_t i = 0; i < list.Count; ++i) {
    if (DosError error = Step(list.Names[i], i + 1 == list.Count, resolved);
        error != DosError::None)
      return error;
  }
  return DosError::None;
}

DosError DosResolvePath(std::string_view dosPath, DosResolvedPath& resolved) {
  return DosPathResolver().Resolve(dosPath, resolved);
}

}  // namespace ui
