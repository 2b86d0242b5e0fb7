// Writing a menu into its library. The new copy's records are appended and put on the disk
// first, and only then is the directory rewritten to name them, so a library is never left
// with an entry that points at missing data: on any failure the old directory and the old
// length are put back and the file is byte for byte as it was. A new library takes its name
// only once it is whole.
#include <array>
#include <limits>

#include "menu/LibraryFile.h"
#include "menu/LibraryOpen.h"
#include "menu/LibraryRecords.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/DosStream.h"

namespace menu {
namespace {

// The menu's records at `offset`, on the disk when it returns 0.
std::uint8_t AppendMenu(ui::DosHandle file, const Menu& menu, std::uint32_t offset,
                        std::size_t recordSize, ui::DosStreamWriter& out) {
  if (!SeekTo(file, offset) || !out.Start(file)) return ErrorWrite;
  if (!WriteMenuRecords(out, menu, recordSize)) return ErrorBadRecord;
  if (!out.Finish() || ui::DosCommitFile(file) != ui::DosError::None) return ErrorWrite;
  return ErrorNone;
}

bool WriteHeader(ui::DosHandle file, const LibraryHeader& header) {
  return WriteAt(file, 0, header.Bytes.data(), header.Bytes.size()) &&
         ui::DosCommitFile(file) == ui::DosError::None;
}

std::uint8_t StoreInLibrary(const ui::DosResolvedPath& path, const Menu& menu,
                            std::string_view name, ui::DosStreamWriter& out) {
  LibraryFileHandle file;
  LibraryHeader old;
  std::uint32_t size = 0;
  if (const std::uint8_t code = OpenLibrary(path, ui::DosAccess::ReadWrite, file, old, size)) {
    return code;
  }
  // A damaged directory is not written into: the new entry would only spread the damage.
  LibraryLayout layout;
  if (const std::uint8_t code = CheckLibraryLayout(old, size, layout)) return code;

  // Every older copy goes, so the one read under this name is the new one even in a
  // library that somehow holds the name twice.
  LibraryHeader updated = old;
  while (const int same = FindEntry(updated, name)) MarkEntryDeleted(updated, same);
  const int entry = FindEntry(updated, "");
  if (entry == 0) return ErrorDirectoryFull;
  // An offset must fit the directory's signed 32-bit field.
  if (size > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return ErrorWrite;
  }
  SetEntryName(updated, entry, name);
  SetEntryOffset(updated, entry, static_cast<std::int32_t>(size));

  std::uint8_t code = AppendMenu(file.Get(), menu, size, old.SubmenuRecordSize, out);
  bool headerTouched = false;
  if (code == ErrorNone) {
    headerTouched = true;
    if (!WriteHeader(file.Get(), updated)) code = ErrorWrite;
  }
  if (code != ErrorNone) {
    // Back to the old bytes: overwriting needs no new space, cutting gives space back.
    if (headerTouched) WriteHeader(file.Get(), old);
    if (SeekTo(file.Get(), size)) ui::DosTruncate(file.Get());
    ui::DosCommitFile(file.Get());
  }
  // After the commit the data are on the disk, so a failing close changes nothing.
  file.Close();
  return code;
}

// A new library is made under a name of its own beside the final one, with the extension
// "$$$" ("$$L" for a library that has that one itself), put on the disk and only then
// renamed into place: a kill or a full disk at any moment leaves either no library or a
// whole one, never one cut short that every later write refuses. A file left under the
// passing name by a kill is a leftover and is written over.
std::uint8_t StoreInNewLibrary(std::string_view pathText, ui::DosResolvedPath& path,
                               ui::DosPathResolver& resolver, const Menu& menu,
                               std::string_view name, ui::DosStreamWriter& out) {
  ui::DosPathText passingText;
  if (!ui::DosWithForcedExtension(pathText, "$$$", passingText)) return ErrorCreate;
  if (ui::DosHasExtensionOf(pathText, "$$$") &&
      !ui::DosWithForcedExtension(pathText, "$$L", passingText)) {
    return ErrorCreate;
  }
  ui::DosResolvedPath passing;
  LibraryFileHandle file;
  if (resolver.Resolve(passingText.View(), passing) != ui::DosError::None ||
      ui::DosCreateFile(passing, file.Receive()) != ui::DosError::None) {
    return ErrorCreate;
  }
  LibraryHeader header = NewLibraryHeader();
  SetEntryName(header, 1, name);
  SetEntryOffset(header, 1, static_cast<std::int32_t>(FirstMenuOffset));
  // One commit for header and records: until the rename nothing names the file.
  std::uint8_t code =
      WriteAt(file.Get(), 0, header.Bytes.data(), header.Bytes.size()) ? ErrorNone : ErrorWrite;
  if (code == ErrorNone) {
    code = AppendMenu(file.Get(), menu, FirstMenuOffset, header.SubmenuRecordSize, out);
  }
  if (!file.Close() && code == ErrorNone) code = ErrorWrite;
  if (code == ErrorNone && ui::DosRename(passing, path) != ui::DosError::None) {
    code = ErrorCreate;
  }
  if (code != ErrorNone) {
    ui::DosDeleteFile(passing);
    return code;
  }
  // The library is whole under its name; only a power cut could still take the name away.
  return ui::DosSyncDirectoryOf(path) == ui::DosError::None ? ErrorNone : ErrorWrite;
}

std::uint8_t StoreMenu(const Menu& menu, std::string_view libraryFile, std::string_view menuName) {
  const MenuName name = ReduceMenuName(menuName);
  if (!IsUsableMenuName(name.View())) return ErrorNoSuchMenu;
  if (!menu.Root) return ErrorBadRecord;  // a menu start needs its top submenu
  ui::DosStreamWriter out;
  if (!out.Reserve()) return ErrorMemory;
  // The library and a new one's passing name are looked up together: their folder is read
  // once, and every step after takes them as found.
  ui::DosPathResolver resolver;
  ui::DosResolvedPath library;
  if (resolver.Resolve(libraryFile, library) != ui::DosError::None) return ErrorCreate;
  return ui::DosFileExists(library)
             ? StoreInLibrary(library, menu, name.View(), out)
             : StoreInNewLibrary(libraryFile, library, resolver, menu, name.View(), out);
}

}  // namespace

void WriteMenu(Menu& menu, std::string_view libraryFile, std::string_view menuName) {
  if (MenuErrorPending()) return;
  SetMenuError(StoreMenu(menu, libraryFile, menuName));
}

}  // namespace menu
