// Opening a library and the positioned reads and writes of its header.
#include "menu/LibraryOpen.h"

#include <limits>

#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"

namespace menu {
bool SeekTo(ui::DosHandle file, std::uint32_t offset) {
  // The seek takes a signed 32-bit offset, so 2147483648 (0x80000000) would turn negative in the
  // cast below; it is refused here, before the file position moves.
  if (offset > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return false;
  std::uint32_t position = 0;
  return ui::DosSeek(file, static_cast<std::int32_t>(offset), ui::DosSeekFrom::Start, position) ==
             ui::DosError::None &&
         position == offset;
}

bool LibraryFileHandle::Close() {
  if (handle_ == ui::NoDosHandle) return true;
  const ui::DosHandle handle = handle_;
  // The handle is forgotten before the close is tried, so a failed close is reported once and the
  // destructor does not close the same handle again.
  handle_ = ui::NoDosHandle;
  return ui::DosClose(handle) == ui::DosError::None;
}

namespace {

// The header read and recognised once the open has been tried.
std::uint8_t ReadOpened(ui::DosError opened, LibraryFileHandle& file, LibraryHeader& header,
                        std::uint32_t& fileSize) {
  if (opened != ui::DosError::None) return ErrorOpen;
  // A file of 100 bytes fails here with the read error, before its identifier is looked at,
  // because ReadAt wants all 183 bytes.
  if (!ReadAt(file.Get(), 0, header.Bytes.data(), header.Bytes.size()) ||
      ui::DosFileSize(file.Get(), fileSize) != ui::DosError::None) {
    return ErrorRead;
  }
  return RecogniseLibraryHeader(header) ? ErrorNone : ErrorNotLibrary;
}

}  // namespace

std::uint8_t OpenLibrary(std::string_view path, ui::DosAccess access, LibraryFileHandle& file,
                         LibraryHeader& header, std::uint32_t& fileSize) {
  // The open runs while the arguments are evaluated; `file` goes by reference, so ReadOpened sees
  // the handle that Receive() took in.
  return ReadOpened(ui::DosOpenFile(path, access, file.Receive()), file, header, fileSize);
}

std::uint8_t OpenLibrary(const ui::DosResolvedPath& path, ui::DosAccess access,
                         LibraryFileHandle& file, LibraryHeader& header, std::uint32_t& fileSize) {
  return ReadOpened(ui::DosOpenFile(path, access, file.Receive()), file, header, fileSize);
}

bool ReadAt(ui::DosHandle file, std::uint32_t offset, void* into, std::size_t size) {
  std::size_t got = 0;
  return SeekTo(file, offset) && ui::DosRead(file, into, size, got) == ui::DosError::None &&
         got == size;
}

bool WriteAt(ui::DosHandle file, std::uint32_t offset, const void* data, std::size_t size) {
  std::size_t written = 0;
  return SeekTo(file, offset) && ui::DosWrite(file, data, size, written) == ui::DosError::None &&
         written == size;
}

void ReadLibraryDirectory(std::string_view libraryFile, LibraryDirectory& directory) {
  if (MenuErrorPending()) return;
  // Cleared after the pending-error test: an earlier error leaves the caller's directory as it
  // was, while a failure from here on leaves no entries of a previous library in it.
  directory = LibraryDirectory{};
  LibraryFileHandle file;
  std::uint8_t code =
      OpenLibrary(libraryFile, ui::DosAccess::Read, file, directory.Header, directory.FileSize);
  // The layout check needs the header and file size that a successful open fills in.
  if (code == ErrorNone)
    code = CheckLibraryLayout(directory.Header, directory.FileSize, directory.Layout);
  SetMenuError(code);
}

}  // namespace menu
