// The directory calls: change, make, remove, and list. A listing is gathered into a buffer from
// the heap budget and sorted, since host directories come in no useful order.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosPath.h"
#include "ui/dos/detail/DosDrive.h"
#include "ui/dos/detail/DosError.h"
#include "ui/dos/detail/DosListingCache.h"
#include "ui/dos/detail/DosPath.h"
#include "ui/dos/detail/FolderNames.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// Entries gathered so far, in a buffer that doubles as it fills.
class EntryList {
 public:
  // False only when the buffer is full and cannot grow; the entries gathered before then stay as
  // they were.
  bool Add(const DosDirEntry& entry) {
    if (count_ == Capacity() && !Grow()) return false;
    Entries()[count_++] = entry;
    return true;
  }
  DosDirEntry* Entries() { return reinterpret_cast<DosDirEntry*>(buffer_.Data()); }
  std::size_t Count() const { return count_; }

 private:
  std::size_t Capacity() const { return buffer_.Size() / sizeof(DosDirEntry); }
  // Capacity goes from 0 to 16, then doubles, so the 17th entry asks for room for 32. Old and new
  // buffer are both held during the copy, so the heap budget must cover the two together.
  bool Grow() {
    HeapBuffer larger;
    std::size_t capacity = Capacity() == 0 ? 16 : Capacity() * 2;
    if (!larger.Allocate(capacity * sizeof(DosDirEntry))) return false;
    if (count_ > 0) std::memcpy(larger.Data(), buffer_.Data(), count_ * sizeof(DosDirEntry));
    buffer_ = std::move(larger);
    return true;
  }
  HeapBuffer buffer_;
  std::size_t count_ = 0;
};

// Compares by upper-cased CP437 characters, a name before the longer ones it begins. Names equal
// but for case fall back to their raw bytes ("A.TXT" before "a.txt"), so that different names
// never compare as equal and the order does not depend on the host.
bool ListedBefore(const DosDirEntry& a, const DosDirEntry& b) {
  std::string_view x = a.Name.View(), y = b.Name.View();
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    std::uint8_t p = UpperCp437(static_cast<std::uint8_t>(x[i]));
    std::uint8_t q = UpperCp437(static_cast<std::uint8_t>(y[i]));
    if (p != q) return p < q;
  }
  return x.size() != y.size() ? x.size() < y.size() : x < y;
}

// The entries are the names the drive sees in the folder, from the operation's listing when
// one lives.
DosError GatherEntries(const DosResolvedPath& dir, EntryList& list) {
  // `names` points at this local listing until DosListedFolder is asked for the operation's own;
  // only without an active listing is the folder read here.
  FolderNames own(&DosNameKeyOfHostName);
  const FolderNames* names = &own;
  if (DosError error = DosListingActive() ? DosListedFolder(dir.Host, &DosNameKeyOfHostName, names)
                                          : own.Read(dir.Host);
      error != DosError::None)
    return error;
  DosError error = DosError::None;
  std::string dosName;
  HostPath entryPath;
  names->ForEach([&](std::string_view hostName) {
    // The visit of the names cannot be broken off, so after a failed Add the remaining names fall
    // through here.
    if (error != DosError::None || !DosNameOfHostName(hostName, dosName)) return;
    // Starts from the folder again for each name, since AppendComponent lengthens the path.
    entryPath = dir.Host;
    DosEntryKind kind;
    std::uint64_t size = 0;
    // An entry that cannot be examined, such as one deleted since the names were read, is left out
    // without failing the listing.
    if (!entryPath.AppendComponent(hostName) ||
        DosExamineEntry(entryPath, dir.Drive, kind, size) != DosError::None)
      return;
    DosDirEntry entry;
    entry.Name.Assign(dosName);
    entry.Directory = kind == DosEntryKind::Directory;
    // Sizes have 32 bits here: a file of 5,000,000,000 bytes is listed with 4,294,967,295 instead
    // of a wrapped, smaller number.
    entry.Size = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, UINT32_MAX));
    if (!list.Add(entry)) error = DosError::InsufficientMemory;
  });
  return error;
}

}  // namespace

DosError DosChangeDir(std::string_view dosPath) {
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(dosPath, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::Directory) return DosError::PathNotFound;
  // Drops the drive and colon: "C:\SUB" is kept as "\SUB", the form the drive table holds.
  std::string_view dir = resolved.Dos.View().substr(2);
  if (dir.size() > DosMaxCurrentDir) return DosError::PathNotFound;
  DosSetDriveCurrentDir(resolved.Drive, dir);
  return DosError::None;
}

// Everything is gathered and sorted before the first visit, so on an error `visit` is never
// called, and what it does to the folder does not change the listing under way. A visitor that
// returns false ends the listing early, which still counts as success.
DosError DosListDir(std::string_view path, DosDirVisitor visit, void* context) {
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::Directory) return DosError::PathNotFound;
  EntryList list;
  if (DosError error = GatherEntries(resolved, list); error != DosError::None) return error;
  std::sort(list.Entries(), list.Entries() + list.Count(), ListedBefore);
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (!visit(list.Entries()[i], context)) break;
  }
  return DosError::None;
}

DosError DosMakeDir(std::string_view path) {
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::Missing) return DosError::AccessDenied;
  // EEXIST means that the name appeared after it was resolved as missing; it gets the same
  // AccessDenied as a name found above.
  if (mkdir(resolved.Host.CString(), 0777) != 0)
    return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno);
  DosNoteFolderGone(resolved.Host);  // a listing under the name was of a folder gone before
  DosNoteEntryMade(resolved.Host);
  return DosError::None;
}

DosError DosRemoveDir(std::string_view path) {
  DosResolvedPath resolved;
  if (DosError error = DosResolvePath(path, resolved); error != DosError::None) return error;
  if (resolved.Kind != DosEntryKind::Directory) return DosError::PathNotFound;
  // Without a last name in the path there is no entry to remove from a parent folder.
  if (resolved.Name.Empty()) return DosError::AccessDenied;
  // Compares with the current directory of the path's own drive, so D:\WORK is refused while it is
  // current on D:, even when C: is the current drive.
  if (resolved.Dos.View().substr(2) == DosDriveCurrentDir(resolved.Drive))
    return DosError::RemoveCurrentDirectory;
  if (rmdir(resolved.Host.CString()) != 0) return DosErrorFromErrno(errno);
  // Noted only once rmdir has succeeded: first the entry goes from its parent's listing, then the
  // listing of the folder itself.
  DosNoteEntryGone(resolved.Host);
  DosNoteFolderGone(resolved.Host);
  return DosError::None;
}

}  // namespace ui
