// The handle table: DOS handles 5 to 19 stand for host file descriptors opened through
// resolved DOS paths. Faults planned by tests and disk limits are applied here and in the
// calls on names (DosEntries.cpp), at the one place each call reaches the host.
#include "ui/dos/DosFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosFault.h"
#include "ui/dos/detail/DosFile.h"
#include "ui/dos/detail/DosListingCache.h"
#include "ui/dos/detail/DosRecords.h"

namespace ui {
namespace {

// DOS keeps handles 0 to 4 for its standard devices. The table is indexed by the handle itself, so
// the slots below 5 are never handed out here.
constexpr DosHandle FirstFileHandle = 5;

// The gate for calls that take a handle: null when it is out of range or its slot is free, which a
// negative descriptor marks. The pointer leads into the shared table, so changes through it are
// seen by later calls.
OpenFile* FileOf(DosHandle handle) {
  if (handle < FirstFileHandle || handle >= DosHandleLimit) return nullptr;
  OpenFile& file = TheDosRecords().Files[static_cast<std::size_t>(handle)];
  return file.Descriptor < 0 ? nullptr : &file;
}

// The lowest free handle, as DOS gives it: with 5 and 6 open and 5 closed again, the next open
// gets 5.
DosHandle FreeHandle() {
  for (DosHandle handle = FirstFileHandle; handle < DosHandleLimit; ++handle) {
    if (TheDosRecords().Files[static_cast<std::size_t>(handle)].Descriptor < 0) return handle;
  }
  return NoDosHandle;
}

DosError OpenResolved(const DosResolvedPath& resolved, int flags, DosAccess access,
                      DosHandle& handle) {
  // The slot is found before the host is asked, so that a full table cannot leave a file created
  // or emptied with no handle to show for it.
  DosHandle free = FreeHandle();
  if (free == NoDosHandle) return DosError::TooManyOpenFiles;
  // A missing entry has no link to follow; refusing one keeps a link made meanwhile out.
  if (resolved.Kind == DosEntryKind::Missing) flags |= O_NOFOLLOW;
  // O_CLOEXEC keeps the file out of programs started later; the umask still takes its bits from
  // 0666.
  int descriptor = open(resolved.Host.CString(), flags | O_CLOEXEC, 0666);
  if (descriptor < 0) return DosErrorFromErrno(errno);
  TheDosRecords().Files[static_cast<std::size_t>(free)] = {descriptor, resolved.Drive, access};
  handle = free;
  return DosError::None;
}

// Kind and the read-only attribute are checked before the open, because O_TRUNC would already have
// emptied the file. On success the resolved path is updated, so the caller can go on using it.
DosError CreateResolved(DosResolvedPath& resolved, bool newOnly, DosHandle& handle) {
  if (resolved.Kind == DosEntryKind::Directory) return DosError::AccessDenied;
  if (resolved.Kind == DosEntryKind::File) {
    if (newOnly) return DosError::FileExists;
    if (DosReadOnly(resolved.Host)) return DosError::AccessDenied;
  }
  // Measured now, since the open sets the length to 0, and given back to the disk limit only once
  // the open has succeeded.
  const std::uint64_t emptied =
      resolved.Kind == DosEntryKind::File ? DosHostFileSize(resolved.Host) : 0;
  // O_EXCL covers a file that appears after the path was resolved: the host refuses it and the
  // error is still FileExists.
  int flags = O_RDWR | O_CREAT | O_TRUNC | (newOnly ? O_EXCL : 0);
  DosError error = OpenResolved(resolved, flags, DosAccess::ReadWrite, handle);
  if (error != DosError::None) return error;
  DosReleaseSpace(resolved.Drive, emptied);
  if (resolved.Kind == DosEntryKind::Missing) DosNoteEntryMade(resolved.Host);
  resolved.Kind = DosEntryKind::File;
  return DosError::None;
}

DosError CreateFile(std::string_view path, bool newOnly, DosHandle& handle) {
  handle = NoDosHandle;
  // Taken before the path is resolved, so a call with a bad path counts towards the planned one
  // too.
  if (DosError fault = DosTakePlannedFault(DosCall::Create); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  return CreateResolved(resolved, newOnly, handle);
}

// Relies on the kind found when the path was resolved; a file deleted since then fails in the
// host's open, again as FileNotFound.
DosError OpenExisting(const DosResolvedPath& resolved, DosAccess access, DosHandle& handle) {
  if (resolved.Kind == DosEntryKind::Missing) return DosError::FileNotFound;
  if (resolved.Kind == DosEntryKind::Directory) return DosError::AccessDenied;
  if (access != DosAccess::Read && DosReadOnly(resolved.Host)) return DosError::AccessDenied;
  int flags = access == DosAccess::Read ? O_RDONLY : access == DosAccess::Write ? O_WRONLY : O_RDWR;
  return OpenResolved(resolved, flags, access, handle);
}

// The open file of `handle` for a write or a cut at its pointer (a Write call for planned
// faults).
DosError OpenForChange(DosHandle handle, OpenFile*& file) {
  file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  // A bad handle has already returned and uses up no planned fault; a handle opened for reading
  // does use one.
  if (DosError fault = DosTakePlannedFault(DosCall::Write); fault != DosError::None) return fault;
  return file->Access == DosAccess::Read ? DosError::AccessDenied : DosError::None;
}

// Where the file's pointer is and how long the file is.
DosError MeasureFile(const OpenFile& file, std::uint64_t& position, std::uint64_t& length) {
  struct stat info;
  // Moving by 0 from the current place reports the pointer without changing it.
  off_t pointer = lseek(file.Descriptor, 0, SEEK_CUR);
  if (pointer < 0 || fstat(file.Descriptor, &info) != 0) return DosErrorFromErrno(errno);
  position = static_cast<std::uint64_t>(pointer);
  length = static_cast<std::uint64_t>(info.st_size);
  return DosError::None;
}

}  // namespace

// DOS's read-only attribute is the host's missing owner write permission (checked here, not
// left to the host, which lets a privileged user write anyway).
bool DosReadOnly(const HostPath& path) {
  // The mode is that of the file behind a link. Mode 0444 is read-only and 0644 is not; a path
  // that cannot be examined counts as not read-only.
  struct stat info;
  return stat(path.CString(), &info) == 0 && (info.st_mode & S_IWUSR) == 0;
}

// Links are followed, and whatever is no regular file counts as 0, so that no space is credited
// for it.
std::uint64_t DosHostFileSize(const HostPath& path) {
  struct stat info;
  return stat(path.CString(), &info) == 0 && S_ISREG(info.st_mode)
             ? static_cast<std::uint64_t>(info.st_size)
             : 0;
}

// Takes no planned faults and ignores the results of closing. Emptied slots are skipped, so a
// second call does no harm.
void DosCloseAllFiles() {
  for (OpenFile& file : TheDosRecords().Files) {
    if (file.Descriptor >= 0) close(file.Descriptor);
    file = {};
  }
}

// A path that cannot be resolved counts as no file, and so does a directory.
bool DosFileExists(std::string_view path) {
  DosResolvedPath resolved;
  return DosResolvePath(path, resolved) == DosError::None && DosFileExists(resolved);
}

// Answers from the kind recorded in the path, without asking the host again.
bool DosFileExists(const DosResolvedPath& path) {
  return path.Kind == DosEntryKind::File;
}

DosError DosCreateFile(std::string_view path, DosHandle& handle) {
  return CreateFile(path, false, handle);
}

DosError DosCreateFile(DosResolvedPath& path, DosHandle& handle) {
  handle = NoDosHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Create); fault != DosError::None) return fault;
  return CreateResolved(path, false, handle);
}

DosError DosCreateNewFile(std::string_view path, DosHandle& handle) {
  return CreateFile(path, true, handle);
}

DosError DosOpenFile(std::string_view path, DosAccess access, DosHandle& handle) {
  handle = NoDosHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Open); fault != DosError::None) return fault;
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  return OpenExisting(resolved, access, handle);
}

DosError DosOpenFile(const DosResolvedPath& path, DosAccess access, DosHandle& handle) {
  handle = NoDosHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Open); fault != DosError::None) return fault;
  return OpenExisting(path, access, handle);
}

DosError DosClose(DosHandle handle) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  // Held back until the slot is free, so that even a planned failure does not leak the descriptor.
  DosError fault = DosTakePlannedFault(DosCall::Close);
  int result = close(file->Descriptor);
  // Saved at once, before a later step can change errno. A failed close is not retried: on Linux
  // the descriptor is gone all the same.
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
  // The host may return less than asked, so reading goes on until the buffer is full or the file
  // ends. No error with got below size therefore means the end of the file; after an error, got
  // still counts the bytes that arrived.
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
  if (DosError error = OpenForChange(handle, file); error != DosError::None) return error;

  // What the write would add to the file, and how much of that the disk still has: only a
  // drive with a limit needs to know.
  std::uint64_t start = 0;
  std::uint64_t length = 0;
  std::uint64_t free = 0;
  const bool limited = DosDiskLimit(file->Drive, free);
  if (limited) {
    if (DosError error = MeasureFile(*file, start, length); error != DosError::None) return error;
  }
  // Overwriting costs nothing. With a file of 100 bytes, the pointer at 90 and 30 bytes to write,
  // growth is 20; if the disk has 10 left, 10 are granted, the shortage is 10 and 20 bytes are
  // written.
  std::uint64_t growth = limited && start + size > length ? start + size - length : 0;
  std::uint64_t granted = DosChargeGrowth(file->Drive, growth);
  std::uint64_t shortage = growth - granted;
  // A gap before the pointer is growth too, so the shortage can exceed size, and a plain
  // subtraction would wrap round.
  std::size_t wanted = shortage < size ? size - static_cast<std::size_t>(shortage) : 0;

  DosError error = DosError::None;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (written < wanted) {
    ssize_t count = write(file->Descriptor, bytes + written, wanted - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // EIO is singled out because DosErrorFromErrno would make it a GeneralFailure.
      error = count < 0 && errno == EIO ? DosError::WriteFault : DosErrorFromErrno(errno);
      break;
    }
    written += static_cast<std::size_t>(count);
  }
  // The charge was made in advance, so what did not turn into growth goes back. If the host takes
  // only 5 of the 20 bytes above, the end is 95, still inside the file, and all 10 granted are
  // released.
  std::uint64_t end = start + written;
  DosReleaseSpace(file->Drive, granted - (end > length ? std::min(end - length, granted) : 0));
  // A short count without a host error means the disk limit cut the write.
  if (error == DosError::None && written < size) error = DosError::DiskFull;
  return error;
}

DosError DosSeek(DosHandle handle, std::int32_t offset, DosSeekFrom from, std::uint32_t& position) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Seek); fault != DosError::None) return fault;
  // 64 bits hold the sum of the base and a 32-bit offset, so the range check below sees the true
  // target.
  std::int64_t base = 0;
  if (from == DosSeekFrom::Current) {
    base = lseek(file->Descriptor, 0, SEEK_CUR);
  } else if (from == DosSeekFrom::End) {
    struct stat info;
    base = fstat(file->Descriptor, &info) == 0 ? info.st_size : -1;
  }
  if (base < 0) return DosErrorFromErrno(errno);
  std::int64_t target = base + offset;
  // Checked before the pointer moves, so a refused seek leaves it and position as they were. A
  // target past the end of the file is allowed.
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
  // A file too long for 32 bits reports 4294967295 instead of a wrapped, smaller length.
  size = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), UINT32_MAX));
  return DosError::None;
}

DosError DosTruncate(DosHandle handle) {
  OpenFile* file = nullptr;
  std::uint64_t position = 0;
  std::uint64_t length = 0;
  if (DosError error = OpenForChange(handle, file); error != DosError::None) return error;
  if (DosError error = MeasureFile(*file, position, length); error != DosError::None) return error;
  // With the pointer at or past the end there is nothing to cut, and ftruncate would lengthen the
  // file.
  if (position >= length) return DosError::None;
  if (ftruncate(file->Descriptor, static_cast<off_t>(position)) != 0)
    return DosErrorFromErrno(errno);
  // A file of 100 bytes cut at 60 gives 40 back.
  DosReleaseSpace(file->Drive, length - position);
  return DosError::None;
}

DosError DosCommitFile(DosHandle handle) {
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return DosError::InvalidHandle;
  if (DosError fault = DosTakePlannedFault(DosCall::Commit); fault != DosError::None) return fault;
  // This covers the file; a newly made name in its folder needs DosSyncDirectoryOf as well.
  return fsync(file->Descriptor) == 0 ? DosError::None : DosErrorFromErrno(errno);
}

// By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which DosWrite
// reports as DiskFull. The setting holds for the whole process.
void DosKeepFileSizeLimitFromEndingWrites() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace ui
