// What the three library operations share: a file handle that closes itself, and opening an
// existing library with its header read and recognised. Internal to the library code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/LibraryFormat.h"
#include "ui/dos/DosFile.h"

namespace menu {

class LibraryFileHandle {
 public:
  LibraryFileHandle() = default;
  LibraryFileHandle(const LibraryFileHandle&) = delete;
  LibraryFileHandle& operator=(const LibraryFileHandle&) = delete;
  ~LibraryFileHandle() { Close(); }

  ui::DosHandle Get() const { return handle_; }
  ui::DosHandle& Receive() { return handle_; }
  // True when the file was not open or closed without error.
  bool Close();

 private:
  ui::DosHandle handle_ = ui::NoDosHandle;
};

// Opens an existing library, reads its header and size: 0, or error 2 (will not open),
// 5 (header cut short) or 3 (not a library).
std::uint8_t OpenLibrary(std::string_view path, ui::DosAccess access, LibraryFileHandle& file,
                         LibraryHeader& header, std::uint32_t& fileSize);
std::uint8_t OpenLibrary(const ui::DosResolvedPath& path, ui::DosAccess access,
                         LibraryFileHandle& file, LibraryHeader& header, std::uint32_t& fileSize);

// Positions the file at `offset` from its start; false when it cannot be.
bool SeekTo(ui::DosHandle file, std::uint32_t offset);
// Positions the file and moves exactly `size` bytes; false on a failed seek or a short count.
bool ReadAt(ui::DosHandle file, std::uint32_t offset, void* into, std::size_t size);
bool WriteAt(ui::DosHandle file, std::uint32_t offset, const void* data, std::size_t size);

}  // namespace menu
