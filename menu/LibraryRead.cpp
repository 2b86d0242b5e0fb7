// Reading a menu back from its library: its records are replayed (LibraryRecords.h) from the
// entry's offset.
#include "menu/LibraryFile.h"
#include "menu/LibraryOpen.h"
#include "menu/LibraryRecords.h"
#include "ui/dos/DosStream.h"

namespace menu {
namespace {

// Opens the library and positions `in` at the first record of the named menu.
std::uint8_t OpenMenuStream(std::string_view libraryFile, std::string_view menuName,
                            LibraryFileHandle& file, LibraryHeader& header,
                            ui::DosStreamReader& in) {
  std::uint32_t fileSize = 0;
  if (const std::uint8_t code =
          OpenLibrary(libraryFile, ui::DosAccess::Read, file, header, fileSize)) {
    return code;
  }
  const MenuName name = ReduceMenuName(menuName);
  const int entry = IsUsableMenuName(name.View()) ? FindEntry(header, name.View()) : 0;
  if (entry == 0) return ErrorNoSuchMenu;
  const std::int32_t offset = EntryOffset(header, entry);
  if (const std::uint8_t code = CheckEntryOffset(offset, fileSize)) return code;
  if (!SeekTo(file.Get(), static_cast<std::uint32_t>(offset))) return ErrorRead;
  return in.Start(file.Get()) ? ErrorNone : ErrorMemory;
}

}  // namespace

MenuHandle ReadMenu(std::string_view libraryFile, std::string_view menuName, ItemTextHook hook) {
  if (MenuErrorPending()) return MenuHandle();
  LibraryFileHandle file;
  LibraryHeader header;
  ui::DosStreamReader in;
  if (const std::uint8_t code = OpenMenuStream(libraryFile, menuName, file, header, in)) {
    SetMenuError(code);
    return MenuHandle();
  }
  return ReadMenuRecords(in, header.SubmenuRecordSize, hook);
}

}  // namespace menu
