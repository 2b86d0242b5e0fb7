// The handle table: DOS handles 5 to 19 stand for host file descriptors opened through
// resolved DOS paths. Faults planned by tests and disk limits are applied here, at the one
// place each call reaches the host.
#include "ui/dos/DosFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosLayer.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

constexpr DosHandle FirstFileHandle = 5;

struct OpenFile {
  int Descriptor = -1;
  char Drive = 0;
  DosAccess Access = DosAccess::Read;
};

std::array<OpenFile, DosHandleLimit> files;

OpenFile* FileOf(DosHandle handle) {
  if (handle < FirstFileHandle || handle >= DosHandleLimit) return nullptr;
  OpenFile& file = files[static_cast<std::size_t>(handle)];
  return file.Descriptor < 0 ? nullptr : &file;
}

DosHandle FreeHandle() {
  for (DosHandle handle = FirstFileHandle; handle < DosHandleLimit; ++handle) {
    if (files[static_cast<std::size_t>(handle)].Descriptor < 0) return handle;
  }
  return NoDosHandle;
}

// DOS's read-only attribute is the host's missing owner write permission (checked here, not
// left to the host, which lets a privileged user write anyway).
bool ReadOnly(const HostPath& path) {
  struct stat info;
  return stat(path.CString(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

std::uint64_t HostFileSize(const HostPath& path) {
  struct stat info;
  return stat(path.CString(), &info) == 0 && S_ISREG(info.st_mode)
             ? static_cast<std::uint64_t>(info.st_size)
             : 0;
}

DosError OpenResolved(const DosResolvedPath& resolved, int flags, DosAccess access,
                      DosHandle& handle) {
  DosHandle free = FreeHandle();
  if (free == NoDosHandle) return DosError::TooManyOpenFiles;
  // A missing entry has no link to follow; refusing one keeps a link made meanwhile out.
  if (resolved.Kind == DosEntryKind::Missing) flags |= O_NOFOLLOW;
  int descriptor = open(resolved.Host.CString(), flags | O_CLOEXEC, 0666);
  if (descriptor < 0) return DosErrorFromErrno(errno);
  files[static_cast<std::size_t>(free)] = {descriptor, resolved.Drive, access};
  handle = free;
  return DosError::None;
}

DosError CreateFile(std::string_view path, bool newOnly, DosHandle& handle) {
  handle = NoDosHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Create); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind == DosEntryKind::Directory) return DosError::AccessDenied;
  if (resolved.Kind == DosEntryKind::File) {
    if (newOnly) return DosError::FileExists;
    if (ReadOnly(resolved.Host)) return DosError::AccessDenied;
  }
  std::uint64_t emptied = HostFileSize(resolved.Host);
  int flags = O_RDWR | O_CREAT | O_TRUNC | (newOnly ? O_EXCL : 0);
  DosError error = OpenResolved(resolved, flags, DosAccess::ReadWrite, handle);
  if (error == DosError::None) DosReleaseSpace(resolved.Drive, emptied);
  return error;
}

// The open file of `handle` for a write or a cut at its pointer (a Write call for planned
// faults): where the pointer is and how long the file is.
DosError OpenForChange(DosHandle handle, OpenFile*& file, std::uint64_t& position,
                       std::uint64_t& length) {
  file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Write); fault != DosError::None) return fault;
  if (file->Access == DosAccess::Read) return DosError::AccessDenied;
  struct stat info;
  off_t pointer = lseek(file->Descriptor, 0, SEEK_CUR);
  if (pointer < 0 || fstat(file->Descriptor, &info) != 0) return DosErrorFromErrno(errno);
  position = static_cast<std::uint64_t>(pointer);
  length = static_cast<std::uint64_t>(info.st_size);
  return DosError::None;
}

bool Inside(std::string_view path, std::string_view dir) {
  return path == dir || (path.starts_with(dir) && path[dir.size()] == '\\');
}

// True when `dos` (a canonical path) is its drive's current directory or holds it.
bool HoldsCurrentDir(const DosResolvedPath& resolved) {
  std::string_view dir = resolved.Dos.View().substr(2);
  std::string_view current = DosDriveCurrentDir(resolved.Drive);
  return dir == "\\" || Inside(current, dir);
}

// The two ends of a rename or link, resolved and checked alike: one drive, a source that
// exists, a target with a name.
DosError ResolveEnds(std::string_view from, std::string_view to, DosResolvedPath& source,
                     DosResolvedPath& target) {
  if (DosError error = DosResolvePath(from, source); error != DosError::None) return error;
  if (DosError error = DosResolvePath(to, target); error != DosError::None) return error;
  if (source.Drive != target.Drive) return DosError::NotSameDevice;
  if (source.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (target.Name.Empty()) return DosError::AccessDenied;
  return DosError::None;
}

}  // namespace

void DosCloseAllFiles() {
  for (OpenFile& file : files) {
    if (file.Descriptor >= 0) close(file.Descriptor);
    file = {};
  }
}

bool DosFileExists(std::string_view path) {
  DosResolvedPath resolved;
  return DosResolvePath(path, resolved) == DosError::None && resolved.Kind == DosEntryKind::File;
}

DosError DosCreateFile(std::string_view path, DosHandle& handle) {
  return CreateFile(path, false, handle);
}

DosError DosCreateNewFile(std::string_view path, DosHandle& handle) {
  return CreateFile(path, true, handle);
}

DosError DosOpenFile(std::string_view path, DosAccess access, DosHandle& handle) {
  handle = NoDosHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Open); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (resolved.Kind == DosEntryKind::Directory) return DosError::AccessDenied;
  if (access != DosAccess::Read && ReadOnly(resolved.Host)) return DosError::AccessDenied;
  int flags = access == DosAccess::Read ? O_RDONLY : access == DosAccess::Write ? O_WRONLY : O_RDWR;
  return OpenResolved(resolved, flags, access, handle);
}

DosError DosClose(DosHandle handle) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  DosError fault = DosTakePlannedFault(DosCall::Close);
  int result = close(file->Descriptor);
  int error = errno;
  *file = {};
  if (fault != DosError::None) return fault;
  return result == 0 ? DosError::None : DosErrorFromErrno(error);
}

DosError DosRead(DosHandle handle, void* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Read); fault != DosError::None) return fault;
  if (file->Access == DosAccess::Write) return DosError::AccessDenied;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (got < size) {
    ssize_t count = read(file->Descriptor, bytes + got, size - got);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno == EIO ? DosError::ReadFault : DosErrorFromErrno(errno);
    if (count == 0) break;
    got += static_cast<std::size_t>(count);
  }
  return DosError::None;
}

DosError DosWrite(DosHandle handle, const void* data, std::size_t size, std::size_t& written) {
  written = 0;
  OpenFile* file = nullptr;
  std::uint64_t start = 0;
  std::uint64_t length = 0;
  if (DosError error = OpenForChange(handle, file, start, length); error != DosError::None)
    return error;

  // What the write would add to the file, and how much of that the disk still has.
  std::uint64_t growth = start + size > length ? start + size - length : 0;
  std::uint64_t granted = DosChargeGrowth(file->Drive, growth);
  std::uint64_t shortage = growth - granted;
  std::size_t wanted = shortage < size ? size - static_cast<std::size_t>(shortage) : 0;

  DosError error = DosError::None;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (written < wanted) {
    ssize_t count = write(file->Descriptor, bytes + written, wanted - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      error = count < 0 && errno == EIO ? DosError::WriteFault : DosErrorFromErrno(errno);
      break;
    }
    written += static_cast<std::size_t>(count);
  }
  std::uint64_t end = start + written;
  DosReleaseSpace(file->Drive, granted - (end > length ? std::min(end - length, granted) : 0));
  if (error == DosError::None && written < size) error = DosError::DiskFull;
  return error;
}

DosError DosSeek(DosHandle handle, std::int32_t offset, DosSeekFrom from, std::uint32_t& position) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Seek); fault != DosError::None) return fault;
  std::int64_t base = 0;
  if (from == DosSeekFrom::Current) {
    base = lseek(file->Descriptor, 0, SEEK_CUR);
  } else if (from == DosSeekFrom::End) {
    struct stat info;
    base = fstat(file->Descriptor, &info) == 0 ? info.st_size : -1;
  }
  if (base < 0) return DosErrorFromErrno(errno);
  std::int64_t target = base + offset;
  if (target < 0 || target > UINT32_MAX) return DosError::SeekError;
  if (lseek(file->Descriptor, static_cast<off_t>(target), SEEK_SET) < 0)
    return DosErrorFromErrno(errno);
  position = static_cast<std::uint32_t>(target);
  return DosError::None;
}

DosError DosFileSize(DosHandle handle, std::uint32_t& size) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  struct stat info;
  if (fstat(file->Descriptor, &info) != 0) return DosErrorFromErrno(errno);
  size = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), UINT32_MAX));
  return DosError::None;
}

DosError DosTruncate(DosHandle handle) {
  OpenFile* file = nullptr;
  std::uint64_t position = 0;
  std::uint64_t length = 0;
  if (DosError error = OpenForChange(handle, file, position, length); error != DosError::None)
    return error;
  if (position >= length) return DosError::None;
  if (ftruncate(file->Descriptor, static_cast<off_t>(position)) != 0)
    return DosErrorFromErrno(errno);
  DosReleaseSpace(file->Drive, length - position);
  return DosError::None;
}

DosError DosCommitFile(DosHandle handle) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Commit); fault != DosError::None) return fault;
  return fsync(file->Descriptor) == 0 ? DosError::None : DosErrorFromErrno(errno);
}

DosError DosDeleteFile(std::string_view path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Delete); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (resolved.Kind == DosEntryKind::Directory || ReadOnly(resolved.Host))
    return DosError::AccessDenied;
  struct stat info;
  // A file with a second name keeps its bytes under that one.
  bool shared =
      lstat(resolved.Host.CString(), &info) == 0 && (S_ISLNK(info.st_mode) || info.st_nlink > 1);
  std::uint64_t freed = shared ? 0 : HostFileSize(resolved.Host);
  if (unlink(resolved.Host.CString()) != 0) return DosErrorFromErrno(errno);
  DosReleaseSpace(resolved.Drive, freed);
  return DosError::None;
}

DosError DosRename(std::string_view from, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  DosResolvedPath source;
  DosResolvedPath target;
  if (DosError error = ResolveEnds(from, to, source, target); error != DosError::None) return error;
  if (source.Kind == DosEntryKind::Directory && HoldsCurrentDir(source))
    return DosError::AccessDenied;
  if (target.Kind != DosEntryKind::Missing) {
    // Only the same entry under another spelling may be "renamed onto".
    struct stat a, b;
    if (lstat(source.Host.CString(), &a) != 0 || lstat(target.Host.CString(), &b) != 0 ||
        a.st_dev != b.st_dev || a.st_ino != b.st_ino)
      return DosError::AccessDenied;
    target.Host.RemoveComponent();
    if (!target.Host.AppendComponent(Cp437ToUtf8(target.Name.View())))
      return DosError::PathNotFound;
  }
  if (renameat2(AT_FDCWD, source.Host.CString(), AT_FDCWD, target.Host.CString(),
                RENAME_NOREPLACE) != 0)
    return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno);
  return DosError::None;
}

DosError DosRenameReplacing(std::string_view from, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Rename); fault != DosError::None) return fault;
  DosResolvedPath source;
  DosResolvedPath target;
  if (DosError error = ResolveEnds(from, to, source, target); error != DosError::None) return error;
  if (source.Kind != DosEntryKind::File || target.Kind == DosEntryKind::Directory)
    return DosError::AccessDenied;
  if (target.Kind == DosEntryKind::File && ReadOnly(target.Host)) return DosError::AccessDenied;
  // The file replaced gives its space back, unless it was the source under another name.
  struct stat a, b;
  bool replaces = target.Kind == DosEntryKind::File && lstat(target.Host.CString(), &b) == 0 &&
                  lstat(source.Host.CString(), &a) == 0 &&
                  (a.st_dev != b.st_dev || a.st_ino != b.st_ino);
  std::uint64_t freed = replaces && b.st_nlink == 1 && !S_ISLNK(b.st_mode)
                            ? static_cast<std::uint64_t>(b.st_size)
                            : 0;
  if (rename(source.Host.CString(), target.Host.CString()) != 0) return DosErrorFromErrno(errno);
  DosReleaseSpace(target.Drive, freed);
  return DosError::None;
}

DosError DosLinkFile(std::string_view existing, std::string_view to) {
  if (DosError fault = DosTakePlannedFault(DosCall::Link); fault != DosError::None) return fault;
  DosResolvedPath source;
  DosResolvedPath target;
  if (DosError error = ResolveEnds(existing, to, source, target); error != DosError::None)
    return error;
  if (source.Kind != DosEntryKind::File || target.Kind != DosEntryKind::Missing)
    return DosError::AccessDenied;
  // A link inside the drive is followed to its file, so the new name is never a link to a
  // link that might later point elsewhere.
  if (linkat(AT_FDCWD, source.Host.CString(), AT_FDCWD, target.Host.CString(), AT_SYMLINK_FOLLOW) ==
      0)
    return DosError::None;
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

DosError DosSyncDirectoryOf(std::string_view path) {
  if (DosError fault = DosTakePlannedFault(DosCall::Commit); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (!resolved.Name.Empty()) resolved.Host.RemoveComponent();
  int descriptor = open(resolved.Host.CString(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return DosErrorFromErrno(errno);
  int result = fsync(descriptor);
  int error = errno;
  close(descriptor);
  return result == 0 ? DosError::None : DosErrorFromErrno(error);
}

void DosKeepFileSizeLimitFromEndingWrites() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace ui
