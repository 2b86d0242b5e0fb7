// The records of one menu as a library holds them, written to and read from a file's stream or
// memory alike: the same code gives the bytes of a library entry and of a copy of the menu held
// in memory, so that reading what was written gives the same menu in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "menu/MenuModel.h"
#include "ui/dos/DosStream.h"
#include "ui/memory/Heap.h"

namespace menu {

// A menu's records in memory, in a buffer from the heap budget that grows as they come. Once
// the budget runs short every later write is dropped and Failed() tells.
class MenuRecordBuffer {
 public:
  void WriteBytes(const void* data, std::size_t size) {
    if (failed_ || (size > room_.Size() - used_ && !Grow(size))) return;
    if (size != 0) std::memcpy(room_.Data() + used_, data, size);
    used_ += size;
  }
  void WriteByte(std::uint8_t value) { WriteBytes(&value, 1); }
  void WriteShortString(std::string_view text);
  // Starts again from no bytes, keeping the room.
  void Clear() {
    used_ = 0;
    failed_ = false;
  }
  // Gives the room back to the budget.
  void Release() {
    room_.Release();
    Clear();
  }
  bool Failed() const { return failed_; }
  std::span<const std::uint8_t> Bytes() const { return {room_.Data(), used_}; }

 private:
  bool Grow(std::size_t more);

  ui::HeapBuffer room_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

// Reads records from bytes in memory, as ui::DosStreamReader reads them from a file.
class MenuRecordReader {
 public:
  explicit MenuRecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool ReadBytes(void* into, std::size_t size) {
    if (size > bytes_.size() - next_) return false;
    if (size != 0) std::memcpy(into, bytes_.data() + next_, size);
    next_ += size;
    return true;
  }
  bool ReadByte(std::uint8_t& value) { return ReadBytes(&value, 1); }
  bool ReadShortString(ui::ShortText& text) {
    return ReadByte(text.Length) && ReadBytes(text.Chars, text.Length);
  }
  // The texts view the bytes themselves; the rooms are not used.
  bool ReadShortStrings(ui::ShortText& /*firstRoom*/, std::string_view& first,
                        ui::ShortText& /*secondRoom*/, std::string_view& second) {
    return ReadView(first) && ReadView(second);
  }

 private:
  bool ReadView(std::string_view& text) {
    std::uint8_t length = 0;
    if (!ReadByte(length) || length > bytes_.size() - next_) return false;
    text = {reinterpret_cast<const char*>(bytes_.data()) + next_, length};
    next_ += length;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

// Menu start, the top submenu's block and menu end, with submenu records of `recordSize`
// bytes (18 for a version-1 library, 20 otherwise); false for a tree deeper than a library may
// hold, which no reader would take back. `Out` is ui::DosStreamWriter or MenuRecordBuffer.
template <typename Out>
bool WriteMenuRecords(Out& out, const Menu& menu, std::size_t recordSize);

// Replays records through the construction operations until the menu end, each checked against
// the place it may stand in; a damaged stream sets error 5 or 8 and returns what was built
// (none before a menu start), never a tree deeper than MaxSubmenuDepth. `In` is
// ui::DosStreamReader or MenuRecordReader.
template <typename In>
MenuHandle ReadMenuRecords(In& in, std::size_t recordSize, ItemTextHook hook);

}  // namespace menu
