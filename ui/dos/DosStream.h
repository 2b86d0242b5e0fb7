// Buffered input and output on an open file, for writers and readers of many small fields
// (library records, source text): the bytes pass through one buffer from the heap budget, so
// a file of many fields costs a few large file calls rather than one call a field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"
#include "ui/memory/HeapString.h"

namespace ui {

inline constexpr std::size_t DosStreamBufferSize = 64 * 1024;

// A length-prefixed text as read; its room is not cleared first, since a reader of many
// records reads two of them a record.
struct ShortText {
  std::string_view View() const { return {Chars, Length}; }
  char Chars[MaxStringLength];
  std::uint8_t Length = 0;
};

class DosStreamReader {
 public:
  // False when the buffer cannot be had from the heap budget.
  bool Start(DosHandle file);
  // Each is false when the file ends first or cannot be read; the reader then stays failed.
  // What the buffer holds is copied inline: readers take many small fields one by one.
  bool ReadBytes(void* into, std::size_t size) {
    if (size <= filled_ - next_ && !failed_) {
      if (size != 0) std::memcpy(into, buffer_.Data() + next_, size);
      next_ += size;
      return true;
    }
    return ReadThrough(into, size);
  }
  bool ReadByte(std::uint8_t& value) { return ReadBytes(&value, 1); }
  // A length byte and exactly that many bytes of text.
  bool ReadShortString(ShortText& text) {
    return ReadByte(text.Length) && ReadBytes(text.Chars, text.Length);
  }
  // The same without a copy where the buffer holds the whole text: `text` then views the
  // buffer until the next read; otherwise it views `room`, where the text was put.
  bool ReadShortString(ShortText& room, std::string_view& text) {
    std::uint8_t length = 0;
    if (!ReadByte(length)) return false;
    if (length <= filled_ - next_) {
      text = {reinterpret_cast<const char*>(buffer_.Data()) + next_, length};
      next_ += length;
      return true;
    }
    room.Length = length;
    text = room.View();
    return ReadThrough(room.Chars, length);
  }
  // Two texts one after the other, each read as above; the first still holds when the second
  // has been read (it is put in its room before the buffer is filled again).
  bool ReadShortStrings(ShortText& firstRoom, std::string_view& first, ShortText& secondRoom,
                        std::string_view& second) {
    if (!ReadShortString(firstRoom, first)) return false;
    const bool inBuffer = next_ < filled_ && buffer_.Data()[next_] < filled_ - next_;
    if (!inBuffer && first.data() != firstRoom.Chars) {
      std::copy(first.begin(), first.end(), firstRoom.Chars);
      firstRoom.Length = static_cast<std::uint8_t>(first.size());
      first = firstRoom.View();
    }
    return ReadShortString(secondRoom, second);
  }

 private:
  bool Refill();
  bool ReadThrough(void* into, std::size_t size);

  DosHandle file_ = NoDosHandle;
  HeapBuffer buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  bool failed_ = false;
};

class DosStreamWriter {
 public:
  // Takes the buffer (false when the heap budget cannot give it), so that a writer can make
  // sure of its memory before it touches any file.
  bool Reserve();
  // Writes go to `file` from its current position on; false when the buffer cannot be had.
  bool Start(DosHandle file);
  // Writes go to the buffer; a failed flush makes every later call a no-op and Finish false.
  // What fits the buffer is copied inline: writers put many small fields one by one.
  void WriteBytes(const void* data, std::size_t size) {
    if (size <= buffer_.Size() - used_) {
      if (size == 0) return;  // an empty text may come without its bytes
      std::memcpy(buffer_.Data() + used_, data, size);
      used_ += size;
      return;
    }
    WriteThrough(data, size);
  }
  void WriteByte(std::uint8_t value) { WriteBytes(&value, 1); }
  // The text cut to 255 characters, after its length byte.
  void WriteShortString(std::string_view text);
  // Writes what is still buffered; false when any write fell short.
  bool Finish();

 private:
  bool Flush();
  void WriteThrough(const void* data, std::size_t size);

  DosHandle file_ = NoDosHandle;
  HeapBuffer buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace ui
