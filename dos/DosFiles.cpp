#include "dos/DosFiles.h"

#include "dos/DosMemory.h"
#include "dos/RealMode.h"

namespace dos {
namespace {

constexpr std::uint16_t StandardOutput = 1;
// Kept free beyond the file's bytes for the menu built from them; without it the reader
// would fail at once, and later than the clear "too large" line can be given.
constexpr std::size_t RoomForTheMenu = 2048;

ui::DosError ErrorOf(const Registers& r) {
  return r.Carry ? static_cast<ui::DosError>(r.Ax) : ui::DosError::None;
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

ui::DosError Transfer(std::uint8_t service, std::uint16_t handle, const void* data,
                      std::uint16_t bytes, std::uint16_t& done) {
  Registers r;
  r.Ax = static_cast<std::uint16_t>(service << 8);
  r.Bx = handle;
  r.Cx = bytes;
  r.Dx = Near(data);
  CallDos(r);
  done = r.Carry ? 0 : r.Ax;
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
    const std::size_t left = size - at;
    std::uint16_t got = 0;
    error = Transfer(0x3F, handle, bytes.data() + at,
                     static_cast<std::uint16_t>(left > 0x8000 ? 0x8000 : left), got);
    if (error != ui::DosError::None) return error;
    if (got == 0) break;
    at += got;
  }
  bytes.resize(at);
  return ui::DosError::None;
}

}  // namespace

ui::DosError ReadWholeFile(const std::string& path, std::string& bytes) {
  Registers r;
  r.Ax = 0x3D00;
  r.Dx = Near(path.c_str());
  CallDos(r);
  if (r.Carry) return ErrorOf(r);
  const std::uint16_t handle = r.Ax;
  const ui::DosError error = ReadOpen(handle, bytes);
  const ui::DosError closed = Close(handle);
  return error != ui::DosError::None ? error : closed;
}

ui::DosError WriteWholeFile(const std::string& path, std::string_view bytes) {
  Registers r;
  r.Ax = 0x3C00;
  r.Dx = Near(path.c_str());
  CallDos(r);
  if (r.Carry) return ErrorOf(r);
  const std::uint16_t handle = r.Ax;
  ui::DosError error = ui::DosError::None;
  std::size_t at = 0;
  while (error == ui::DosError::None && at < bytes.size()) {
    const std::size_t left = bytes.size() - at;
    std::uint16_t written = 0;
    error = Transfer(0x40, handle, bytes.data() + at,
                     static_cast<std::uint16_t>(left > 0x8000 ? 0x8000 : left), written);
    if (error == ui::DosError::None && written == 0) error = ui::DosError::DiskFull;
    at += written;
  }
  const ui::DosError closed = Close(handle);
  if (error == ui::DosError::None) error = closed;
  if (error != ui::DosError::None) DeleteFile(path);
  return error;
}

ui::DosError DeleteFile(const std::string& path) {
  Registers r;
  r.Ax = 0x4100;
  r.Dx = Near(path.c_str());
  CallDos(r);
  return ErrorOf(r);
}

ui::DosError RenameFile(const std::string& from, const std::string& to) {
  Registers r;
  r.Ax = 0x5600;
  r.Dx = Near(from.c_str());
  r.Di = Near(to.c_str());
  CallDos(r);
  return ErrorOf(r);
}

void WriteToStandardOutput(std::string_view text) {
  std::uint16_t written = 0;
  Transfer(0x40, StandardOutput, text.data(), static_cast<std::uint16_t>(text.size()), written);
}

}  // namespace dos
