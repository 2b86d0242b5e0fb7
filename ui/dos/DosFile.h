// DOS file handles over host files, and the directory calls. Every call returns a DosError;
// counts, handles and positions come back through reference parameters. Reading at the end
// of a file gives 0 bytes and no error, as DOS does; a write cut short by a full disk
// reports the bytes written and DiskFull.
//
// The calls on names take a DOS path, or a path resolved beforehand (DosPath.h) for an
// operation that names one file in several calls: it is looked up once, the calls act on the
// entry found, and each keeps the resolved path true to what it did (a file made, deleted or
// renamed), so that the next call of the operation can take it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"
#include "ui/dos/DosHandle.h"
#include "ui/dos/DosPath.h"

namespace ui {

enum class DosSeekFrom { Start, Current, End };

// True when `path` names an existing file (not a directory).
bool DosFileExists(std::string_view path);
bool DosFileExists(const DosResolvedPath& path);

// Creates the file, or empties an existing one, open for reading and writing.
DosError DosCreateFile(std::string_view path, DosHandle& handle);
DosError DosCreateFile(DosResolvedPath& path, DosHandle& handle);
// Creates a file that must not exist yet (FileExists when it does).
DosError DosCreateNewFile(std::string_view path, DosHandle& handle);
DosError DosOpenFile(std::string_view path, DosAccess access, DosHandle& handle);
DosError DosOpenFile(const DosResolvedPath& path, DosAccess access, DosHandle& handle);
DosError DosClose(DosHandle handle);

DosError DosRead(DosHandle handle, void* buffer, std::size_t size, std::size_t& got);
DosError DosWrite(DosHandle handle, const void* data, std::size_t size, std::size_t& written);
// Moves the file pointer; `position` is where it ends up. SeekError before the start.
DosError DosSeek(DosHandle handle, std::int32_t offset, DosSeekFrom from, std::uint32_t& position);
DosError DosFileSize(DosHandle handle, std::uint32_t& size);
// Cuts the file off at the file pointer, as a DOS write of 0 bytes does (it counts as a
// Write call for planned faults); the bytes cut off give their space back. A pointer at or
// past the end changes nothing.
DosError DosTruncate(DosHandle handle);
// Puts the file's data on the disk before returning (DOS 3.3 commit file), so that what is
// written next cannot reach the disk before it. A Commit call for planned faults.
DosError DosCommitFile(DosHandle handle);

// AccessDenied for a directory or a read-only file.
DosError DosDeleteFile(std::string_view path);
DosError DosDeleteFile(DosResolvedPath& path);
// Renames or moves a file or directory within one drive (NotSameDevice across drives,
// AccessDenied when `to` exists). An entry renamed onto itself takes its DOS name, so a host
// name in another case becomes the upper-case one.
DosError DosRename(std::string_view from, std::string_view to);
DosError DosRename(DosResolvedPath& from, DosResolvedPath& to);
// Renames the file `from` to `to` in one step, taking the place of a file already named `to`
// (AccessDenied when `to` is a directory); a crash leaves one file or the other under `to`,
// never none.
DosError DosRenameReplacing(std::string_view from, std::string_view to);
DosError DosRenameReplacing(DosResolvedPath& from, DosResolvedPath& to);
// Gives the file `existing` the second name `to` on the same drive (AccessDenied when `to`
// exists; InvalidFunction when the host cannot give this file a second name).
DosError DosLinkFile(std::string_view existing, std::string_view to);
DosError DosLinkFile(const DosResolvedPath& existing, DosResolvedPath& to);
// Puts the entries of the directory holding `path` (a file or directory name, existing or
// not) on the disk, so that a rename or link made in it survives a power cut.
DosError DosSyncDirectoryOf(std::string_view path);
DosError DosSyncDirectoryOf(const DosResolvedPath& path);

// For every program that writes files, before its first write: past a file-size limit
// (ulimit -f) a write then comes up short as on a full disk, and the caller rolls back,
// instead of the program being ended half way through it.
void DosKeepFileSizeLimitFromEndingWrites();

DosError DosMakeDir(std::string_view path);
// AccessDenied when the directory is not empty, RemoveCurrentDirectory for a current one.
DosError DosRemoveDir(std::string_view path);

struct DosDirEntry {
  DosPathText Name;  // CP437, as the host spells it
  bool Directory = false;
  std::uint32_t Size = 0;  // bytes; 0 for a directory
};

// Calls `visit` for each entry of the directory, sorted by name ignoring case, without "."
// and ".."; host entries that no DOS name can reach (no CP437 spelling, forbidden
// characters, links that leave the drive) are left out. `visit` returns false to stop.
// InsufficientMemory when the heap budget cannot hold the names for sorting.
using DosDirVisitor = bool (*)(const DosDirEntry& entry, void* context);
DosError DosListDir(std::string_view path, DosDirVisitor visit, void* context);

template <typename Visit>
DosError DosListDir(std::string_view path, Visit&& visit) {
  return DosListDir(
      path,
      [](const DosDirEntry& entry, void* context) {
        return (*static_cast<std::remove_reference_t<Visit>*>(context))(entry);
      },
      &visit);
}

}  // namespace ui
