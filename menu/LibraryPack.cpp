// Packing a library: a new file with the menus in use, in their order, from offset 183 on.
// Menus are copied byte for byte in pieces through one bounded buffer, so a menu of any
// size (sizes are full 32-bit values) is copied whole.
#include <algorithm>

#include "menu/LibraryFile.h"
#include "menu/LibraryOpen.h"
#include "ui/dos/DosFileName.h"

namespace menu {
namespace {

inline constexpr std::size_t PackBufferSize = 64 * 1024;

// Copies `size` bytes from `from` at `source` to the current position of `to`.
std::uint8_t CopyMenu(ui::DosHandle from, std::uint32_t source, std::uint32_t size,
                      ui::DosHandle to, ui::HeapBuffer& buffer) {
  if (!SeekTo(from, source)) return ErrorRead;
  while (size > 0) {
    const std::size_t piece = std::min<std::size_t>(size, buffer.Size());
    std::size_t got = 0;
    std::size_t written = 0;
    if (ui::DosRead(from, buffer.Data(), piece, got) != ui::DosError::None || got != piece) {
      return ErrorRead;
    }
    if (ui::DosWrite(to, buffer.Data(), piece, written) != ui::DosError::None || written != piece) {
      return ErrorWrite;
    }
    size -= static_cast<std::uint32_t>(piece);
  }
  return ErrorNone;
}

std::uint8_t WritePacked(std::string_view libraryFile, std::string_view packedFile) {
  LibraryFileHandle library;
  LibraryHeader header;
  std::uint32_t fileSize = 0;
  if (const std::uint8_t code =
          OpenLibrary(libraryFile, ui::DosAccess::Read, library, header, fileSize)) {
    return code;
  }
  if (FindEntry(header, std::string_view("\xFF", 1)) == 0) return ErrorNoSuchMenu;
  LibraryLayout layout;
  if (const std::uint8_t code = CheckLibraryLayout(header, fileSize, layout)) return code;

  LibraryHeader packed = NewLibraryHeader(header.SubmenuRecordSize);
  std::uint32_t offset = FirstMenuOffset;
  std::uint32_t largest = 0;
  int kept = 0;
  for (int entry = 1; entry <= layout.Entries; ++entry) {
    if (StateOfEntry(header, entry) != EntryState::InUse) continue;
    ++kept;
    SetEntryName(packed, kept, EntryName(header, entry));
    SetEntryOffset(packed, kept, static_cast<std::int32_t>(offset));
    offset += layout.Size[entry - 1];
    largest = std::max(largest, layout.Size[entry - 1]);
  }

  // Creating the copy would empty the library.
  if (ui::DosSameFile(libraryFile, packedFile)) return ErrorCreate;
  ui::HeapBuffer buffer;
  if (!buffer.Allocate(std::max<std::size_t>(1, std::min<std::size_t>(largest, PackBufferSize)))) {
    return ErrorMemory;
  }
  LibraryFileHandle copy;
  if (ui::DosCreateFile(packedFile, copy.Receive()) != ui::DosError::None) {
    return ErrorCreate;
  }
  std::uint8_t code =
      WriteAt(copy.Get(), 0, packed.Bytes.data(), packed.Bytes.size()) ? ErrorNone : ErrorWrite;
  for (int entry = 1, done = 0; code == ErrorNone && entry <= layout.Entries; ++entry) {
    if (StateOfEntry(header, entry) != EntryState::InUse) continue;
    ++done;
    if (!SeekTo(copy.Get(), static_cast<std::uint32_t>(EntryOffset(packed, done)))) {
      code = ErrorWrite;
      break;
    }
    code = CopyMenu(library.Get(), layout.Offset[entry - 1], layout.Size[entry - 1], copy.Get(),
                    buffer);
  }
  if (code == ErrorNone && ui::DosCommitFile(copy.Get()) != ui::DosError::None) code = ErrorWrite;
  if (!copy.Close() && code == ErrorNone) code = ErrorWrite;
  // A copy that is not whole is of no use to anyone: it goes again.
  if (code != ErrorNone) ui::DosDeleteFile(packedFile);
  return code;
}

}  // namespace

void PackLibrary(std::string_view libraryFile, std::string_view packedFile) {
  if (MenuErrorPending()) return;
  SetMenuError(WritePacked(libraryFile, packedFile));
}

}  // namespace menu
