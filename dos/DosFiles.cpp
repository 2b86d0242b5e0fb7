#include "dos/DosFiles.h"

#include <cstring>

#include "dos/DosMemory.h"
#include "dos/RealMode.h"

namespace dos {
namespace {

constexpr std::uint16_t StandardOutput = 1;
// Kept free beyond the file's bytes for the menu built from them; without it the reader
// would fail at once, and later than the clear "too large" line can be given.
constexpr std::size_t RoomForTheMenu = 2048;

// DOS takes buffers and names as 16-bit offsets in the data segment, and the heap may lie
// beyond its first 64 KiB: what does goes through these, which lie low.
constexpr std::uint16_t BounceBytes = 1024;
constexpr std::size_t NameBytes = 128;
char bounce[BounceBytes];
char names[2][NameBytes];

bool Low(const void* data, std::size_t bytes) {
  return reinterpret_cast<std::uintptr_t>(data) + bytes <= 0x10000;
}

// The name as DOS can take it, or null when it is longer than any DOS path.
const char* LowName(const std::string& path, int slot) {
  if (Low(path.c_str(), path.size() + 1)) return path.c_str();
  if (path.size() >= NameBytes) return nullptr;
  std::memcpy(names[slot], path.c_str(), path.size() + 1);
  return names[slot];
}

ui::DosError ErrorOf(const Registers& r) {
  return r.Carry ? static_cast<ui::DosError>(r.Ax) : ui::DosError::None;
}

// A name too long for DOS is as DOS would answer it.
constexpr ui::DosError NameTooLong = ui::DosError::PathNotFound;

// Calls DOS service `ax` on the file `path`; `answer` is what it leaves in Ax (a new handle).
ui::DosError CallOnName(std::uint16_t ax, const std::string& path, std::uint16_t& answer) {
  const char* name = LowName(path, 0);
  if (name == nullptr) return NameTooLong;
  Registers r;
  r.Ax = ax;
  r.Dx = Near(name);
  CallDos(r);
  answer = r.Ax;
  return ErrorOf(r);
}

ui::DosError Close(std::uint16_t handle) {
  Registers r;
  r.Ax = 0x3E00;
  r.Bx = handle;
  CallDos(r);
  return ErrorOf(r);
}

// Moves the file pointer `how` (0 from the start, 2 from the end) to offset 0.
ui::DosError SeekTo(std::uint16_t handle, std::uint8_t how, std::uint32_t& position) {
  Registers r;
  r.Ax = static_cast<std::uint16_t>(0x4200 | how);
  r.Bx = handle;
  CallDos(r);
  position = static_cast<std::uint32_t>(r.Dx) << 16 | r.Ax;
  return ErrorOf(r);
}

// At most 32 KiB of the `left` bytes at `data`: fewer from a buffer out of DOS's reach, which
// goes through the bounce buffer.
ui::DosError Transfer(std::uint8_t service, std::uint16_t handle, const void* data,
                      std::size_t left, std::uint16_t& done) {
  std::uint16_t bytes = static_cast<std::uint16_t>(left > 0x8000 ? 0x8000 : left);
  const bool low = Low(data, bytes);
  if (!low && bytes > BounceBytes) bytes = BounceBytes;
  if (!low && service == 0x40) std::memcpy(bounce, data, bytes);
  Registers r;
  r.Ax = static_cast<std::uint16_t>(service << 8);
  r.Bx = handle;
  r.Cx = bytes;
  r.Dx = Near(low ? data : bounce);
  CallDos(r);
  done = r.Carry ? 0 : r.Ax;
  if (!low && service == 0x3F) std::memcpy(const_cast<void*>(data), bounce, done);
  return ErrorOf(r);
}

ui::DosError ReadOpen(std::uint16_t handle, std::string& bytes) {
  std::uint32_t size = 0;
  std::uint32_t start = 0;
  ui::DosError error = SeekTo(handle, 2, size);
  if (error == ui::DosError::None) error = SeekTo(handle, 0, start);
  if (error != ui::DosError::None) return error;
  if (size + RoomForTheMenu > LargestFreeHeapBlock()) return ui::DosError::InsufficientMemory;
  bytes.resize(size);
  std::size_t at = 0;
  while (at < size) {
    std::uint16_t got = 0;
    error = Transfer(0x3F, handle, bytes.data() + at, size - at, got);
    if (error != ui::DosError::None) return error;
    if (got == 0) break;
    at += got;
  }
  bytes.resize(at);
  return ui::DosError::None;
}

}  // namespace

ui::DosError ReadWholeFile(const std::string& path, std::string& bytes) {
  std::uint16_t handle = 0;
  const ui::DosError opened = CallOnName(0x3D00, path, handle);
  if (opened != ui::DosError::None) return opened;
  const ui::DosError error = ReadOpen(handle, bytes);
  const ui::DosError closed = Close(handle);
  return error != ui::DosError::None ? error : closed;
}

ui::DosError WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::uint16_t handle = 0;
  const ui::DosError opened = CallOnName(0x3C00, path, handle);
  if (opened != ui::DosError::None) return opened;
  ui::DosError error = ui::DosError::None;
  std::size_t at = 0;
  while (error == ui::DosError::None && at < bytes.size()) {
    std::uint16_t written = 0;
    error = Transfer(0x40, handle, bytes.data() + at, bytes.size() - at, written);
    if (error == ui::DosError::None && written == 0) error = ui::DosError::DiskFull;
    at += written;
  }
  const ui::DosError closed = Close(handle);
  if (error == ui::DosError::None) error = closed;
  if (error != ui::DosError::None) DeleteFile(path);
  return error;
}

ui::DosError DeleteFile(const std::string& path) {
  std::uint16_t ignored = 0;
  return CallOnName(0x4100, path, ignored);
}

ui::DosError RenameFile(const std::string& from, const std::string& to) {
  const char* fromName = LowName(from, 0);
  const char* toName = LowName(to, 1);
  if (fromName == nullptr || toName == nullptr) return NameTooLong;
  Registers r;
  r.Ax = 0x5600;
  r.Dx = Near(fromName);
  r.Di = Near(toName);
  CallDos(r);
  return ErrorOf(r);
}

void WriteToStandardOutput(std::string_view text) {
  std::uint16_t written = 1;
  for (std::size_t at = 0; at < text.size() && written != 0; at += written) {
    Transfer(0x40, StandardOutput, text.data() + at, text.size() - at, written);
  }
}

}  // namespace dos
