// The calls on names: delete, rename, rename in place of another file, a second name, and
// the folder put on the disk. A call given DOS paths resolves both ends through one resolver,
// so that a folder they share is read once; a call given resolved paths acts on them as
// found and leaves them as it made them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "ui/dos/DosFile.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosFault.h"
#include "ui/dos/detail/DosFile.h"
#include "ui/dos/detail/DosListingCache.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

bool Inside(std::string_view path, std::string_view dir) {
  return path == dir || (path.starts_with(dir) && path[dir.size()] == '\\');
}

// True when `dos` (a canonical path) is its drive's current directory or holds it.
bool HoldsCurrentDir(const DosResolvedPath& resolved) {
  std::string_view dir = resolved.Dos.View().substr(2);
  std::string_view current = DosDriveCurrentDir(resolved.Drive);
  return dir == "\\" || Inside(current, dir);
}

// The entries' own status (a link's, not what it points to) when both can be had, and whether
// they are one entry.
struct EntryPair {
  struct stat A, B;
  bool Same() const { return A.st_dev == B.st_dev && A.st_ino == B.st_ino; }
};

std::optional<EntryPair> BothEntries(const HostPath& a, const HostPath& b) {
  EntryPair both;
  if (lstat(a.CString(), &both.A) != 0 || lstat(b.CString(), &both.B) != 0) return std::nullopt;
  return both;
}

bool SameEntry(const HostPath& a, const HostPath& b) {
  const std::optional<EntryPair> both = BothEntries(a, b);
  return both && both->Same();
}

// The host path under which `path`'s entry is made again: its DOS name in its folder.
void ToDosName(DosResolvedPath& path) {
  HostPath made = path.Host;
  made.RemoveComponent();
  if (made.AppendComponent(Cp437ToUtf8(path.Name.View()))) path.Host = made;
}

// `path` after its entry has gone from under its name.
void MarkGone(DosResolvedPath& path) {
  path.Kind = DosEntryKind::Missing;
  ToDosName(path);
}

// The two ends of a rename or link, checked alike: one drive, a source that exists, a
// target with a name.
DosError CheckEnds(const DosResolvedPath& source, const DosResolvedPath& target) {
  if (source.Drive != target.Drive) return DosError::NotSameDevice;
  if (source.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (target.Name.Empty()) return DosError::AccessDenied;
  return DosError::None;
}

// Both ends through one resolver, then `call` on them.
template <typename Call>
DosError WithEnds(std::string_view from, std::string_view to, Call call) {
  DosPathResolver resolver;
  DosResolvedPath source;
  DosResolvedPath target;
  if (DosError error = resolver.Resolve(from, source); error != DosError::None) return error;
  if (DosError error = resolver.Resolve(to, target); error != DosError::None) return error;
  return call(source, target);
}

DosError DeleteResolved(DosResolvedPath& resolved) {
  if (resolved.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (resolved.Kind == DosEntryKind::Directory || DosReadOnly(resolved.Host))
    return DosError::AccessDenied;
  struct stat info;
  // A file with a second name keeps its bytes under that one.
  bool shared =
      lstat(resolved.Host.CString(), &info) == 0 && (S_ISLNK(info.st_mode) || info.st_nlink > 1);
  std::uint64_t freed = shared ? 0 : DosHostFileSize(resolved.Host);
  if (unlink(resolved.Host.CString()) != 0) return DosErrorFromErrno(errno);
  DosReleaseSpace(resolved.Drive, freed);
  DosNoteEntryGone(resolved.Host);
  MarkGone(resolved);
  return DosError::None;
}

DosError RenameResolved(DosResolvedPath& source, DosResolvedPath& target) {
  if (DosError error = CheckEnds(source, target); error != DosError::None) return error;
  if (source.Kind == DosEntryKind::Directory && HoldsCurrentDir(source))
    return DosError::AccessDenied;
  // Only the same entry under another spelling may be "renamed onto": it takes its DOS name.
  const bool itself = target.Kind != DosEntryKind::Missing;
  if (itself && !SameEntry(source.Host, target.Host)) return DosError::AccessDenied;
  const DosEntryKind kind = source.Kind;
  HostPath to = target.Host;
  if (itself) {
    to.RemoveComponent();
    if (!to.AppendComponent(Cp437ToUtf8(target.Name.View()))) return DosError::PathNotFound;
  }
  if (renameat2(AT_FDCWD, source.Host.CString(), AT_FDCWD, to.CString(), RENAME_NOREPLACE) != 0)
    return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno);
  DosNoteEntryGone(source.Host);
  if (kind == DosEntryKind::Directory) DosNoteFolderGone(source.Host);
  DosNoteEntryMade(to);
  target.Host = to;
  target.Kind = kind;
  if (itself) {
    source.Host = to;
  } else {
    MarkGone(source);
  }
  return DosError::None;
}

DosError RenameReplacingResolved(DosResolvedPath& source, DosResolvedPath& target) {
  if (DosError error = CheckEnds(source, target); error != DosError::None) return error;
  if (source.Kind != DosEntryKind::File || target.Kind == DosEntryKind::Directory)
    return DosError::AccessDenied;
  if (target.Kind == DosEntryKind::File && DosReadOnly(target.Host)) return DosError::AccessDenied;
  // The file replaced gives its space back, unless it was the source under another name.
  const std::optional<EntryPair> both =
      target.Kind == DosEntryKind::File ? BothEntries(source.Host, target.Host) : std::nullopt;
  const struct stat* replaced = both && !both->Same() ? &both->B : nullptr;
  std::uint64_t freed =
      replaced != nullptr && replaced->st_nlink == 1 && !S_ISLNK(replaced->st_mode)
          ? static_cast<std::uint64_t>(replaced->st_size)
          : 0;
  if (rename(source.Host.CString(), target.Host.CString()) != 0) return DosErrorFromErrno(errno);
  DosReleaseSpace(target.Drive, freed);
  if (source.Host.View() != target.Host.View()) DosNoteEntryGone(source.Host);
  DosNoteEntryMade(target.Host);
  target.Kind = DosEntryKind::File;
  if (source.Host.View() != target.Host.View()) MarkGone(source);
  return DosError::None;
}

DosError LinkResolved(const DosResolvedPath& source, DosResolvedPath& target) {
  if (DosError error = CheckEnds(source, target); error != DosError::None) return error;
  if (source.Kind != DosEntryKind::File || target.Kind != DosEntryKind::Missing)
    return DosError::AccessDenied;
  // A link inside the drive is followed to its file, so the new name is never a link to a
  // link that might later point elsewhere.
  if (linkat(AT_FDCWD, source.Host.CString(), AT_FDCWD, target.Host.CString(), AT_SYMLINK_FOLLOW) ==
      0) {
    DosNoteEntryMade(target.Host);
    target.Kind = DosEntryKind::File;
    return DosError::None;
  }
  switch (errno) {
    case EEXIST:
      return DosError::AccessDenied;
    case EPERM:  // what Linux says for a file system without hard links
    case EOPNOTSUPP:
    case EMLINK:
    case EXDEV:
      return DosError::InvalidFunction;
    default:
      return DosErrorFromErrno(errno);
  }
}

DosError SyncResolved(const DosResolvedPath& resolved) {
  HostPath folder = resolved.Host;
  if (!resolved.Name.Empty()) folder.RemoveComponent();
  int descriptor = open(folder.CString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return DosErrorFromErrno(errno);
  int result = fsync(descriptor);
  int error = errno;
  close(descriptor);
  return result == 0 ? DosError::None : DosErrorFromErrno(error);
}

}  // namespace

DosError DosDeleteFile(std::string_view path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Delete); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  return DeleteResolved(resolved);
}

DosError DosDeleteFile(DosResolvedPath& path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Delete); fault != DosError::None) return fault;
  return DeleteResolved(path);
}

DosError DosRename(std::string_view from, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  return WithEnds(from, to, RenameResolved);
}

DosError DosRename(DosResolvedPath& from, DosResolvedPath& to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  return RenameResolved(from, to);
}

DosError DosRenameReplacing(std::string_view from, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  return WithEnds(from, to, RenameReplacingResolved);
}

DosError DosRenameReplacing(DosResolvedPath& from, DosResolvedPath& to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  return RenameReplacingResolved(from, to);
}

DosError DosLinkFile(std::string_view existing, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Link); fault != DosError::None) return fault;
  return WithEnds(existing, to, LinkResolved);
}

DosError DosLinkFile(const DosResolvedPath& existing, DosResolvedPath& to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Link); fault != DosError::None) return fault;
  return LinkResolved(existing, to);
}

DosError DosSyncDirectoryOf(std::string_view path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Commit); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  return SyncResolved(resolved);
}

DosError DosSyncDirectoryOf(const DosResolvedPath& path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Commit); fault != DosError::None) return fault;
  return SyncResolved(path);
}

}  // namespace ui
