// A text read whole: one buffer with the bytes up to the first Ctrl-Z, and one with the
// start and length of each line in it.
#include "ui/dos/DosTextFile.h"

#include <cstring>

namespace ui {
namespace {

constexpr char CtrlZ = 0x1A;

// A line as an offset into the text, not a pointer. 32 bits are enough because the file size
// itself is a 32-bit value.
struct LineSpan {
  std::uint32_t Start;
  std::uint32_t Length;
};

// Reads the whole open file into `text`, cut at the first Ctrl-Z.
DosError ReadAll(DosHandle handle, HeapBuffer& text, std::size_t& length) {
  std::uint32_t size = 0;
  if (DosError error = DosFileSize(handle, size); error != DosError::None) return error;
  if (!text.Allocate(size)) return DosError::InsufficientMemory;
  std::size_t got = 0;
  if (DosError error = DosRead(handle, text.Data(), size, got); error != DosError::None)
    return error;
  // The search covers `got` bytes, not `size`, since a read may bring fewer than the size
  // promised.
  const void* end = std::memchr(text.Data(), CtrlZ, got);
  // Ctrl-Z itself is left out: with one at index 2, the length is 2 and the rest is ignored.
  length = end == nullptr
               ? got
               : static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - text.Data());
  return DosError::None;
}

// Calls `take(start, length)` for each line of `text`, its CR LF or LF cut off.
template <typename Take>
std::size_t SplitLines(const std::uint8_t* text, std::size_t length, Take&& take) {
  // "A\r\n\nB" gives three lines as (start, length): (0, 1), (3, 0) and (4, 1).
  std::size_t count = 0;
  std::size_t start = 0;
  // A line break at the very end starts no further empty line, and an empty text has no lines.
  while (start < length) {
    const void* found = std::memchr(text + start, '\n', length - start);
    std::size_t end =
        found == nullptr ? length
                         : static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - text);
    // `end > start` keeps the look back inside this line. One CR is dropped, and only before an
    // LF; a CR that ends the text without an LF stays in its line.
    std::size_t stop = found != nullptr && end > start && text[end - 1] == '\r' ? end - 1 : end;
    take(count++, start, stop - start);
    start = end + 1;
  }
  return count;
}

}  // namespace

std::string_view DosTextLines::Line(std::size_t index) const {
  // An index past the end gives an empty view, just as an empty line does, so callers tell them
  // apart by the count. The view points into the text buffer and ends with the next Clear or read.
  if (index >= count_) return {};
  const auto* spans = reinterpret_cast<const LineSpan*>(starts_.Data());
  return {reinterpret_cast<const char*>(text_.Data()) + spans[index].Start, spans[index].Length};
}

void DosTextLines::Clear() {
  text_.Release();
  starts_.Release();
  count_ = 0;
}

DosError DosReadTextFile(std::string_view path, DosTextLines& lines) {
  lines.Clear();
  DosHandle handle;
  if (DosError error = DosOpenFile(path, DosAccess::Read, handle); error != DosError::None)
    return error;
  DosError error = DosReadText(handle, lines);
  // The handle is closed even when the read failed, and the read's error is the one reported.
  DosError closed = DosClose(handle);
  if (error == DosError::None && closed != DosError::None) {
    // A failed close fails the whole call, so the lines already read are dropped and the caller
    // never gets both an error and text.
    lines.Clear();
    return closed;
  }
  return error;
}

// Leaves the handle open for the caller to close. On any error `lines` ends up empty, not half
// filled.
DosError DosReadText(DosHandle handle, DosTextLines& lines) {
  lines.Clear();
  std::size_t length = 0;
  if (DosError error = ReadAll(handle, lines.text_, length); error != DosError::None) {
    lines.Clear();
    return error;
  }
  const std::uint8_t* text = lines.text_.Data();
  // The first pass only counts, so that the span table can be allocated at its exact size; the
  // second runs the same splitting over the same bytes and so fills exactly that many entries.
  std::size_t count = SplitLines(text, length, [](std::size_t, std::size_t, std::size_t) {});
  if (!lines.starts_.Allocate(count * sizeof(LineSpan))) {
    lines.Clear();
    return DosError::InsufficientMemory;
  }
  auto* spans = reinterpret_cast<LineSpan*>(lines.starts_.Data());
  SplitLines(text, length, [spans](std::size_t index, std::size_t start, std::size_t size) {
    spans[index] = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(size)};
  });
  // Set last: until the spans are written the count stays 0 and Line does not look at them.
  lines.count_ = count;
  return DosError::None;
}

DosError DosWriteTextLine(DosHandle handle, std::string_view line) {
  std::size_t written = 0;
  if (DosError error = DosWrite(handle, line.data(), line.size(), written); error != DosError::None)
    return error;
  // Each line, the last one included, ends in CR LF, the pair SplitLines cuts off again on
  // reading.
  return DosWrite(handle, "\r\n", 2, written);
}

DosError DosWriteTextFile(std::string_view path, std::span<const std::string_view> lines) {
  DosHandle handle;
  if (DosError error = DosCreateFile(path, handle); error != DosError::None) return error;
  DosError error = DosError::None;
  for (std::string_view line : lines) {
    error = DosWriteTextLine(handle, line);
    // The first failure ends the writing, but the file is still closed below.
    if (error != DosError::None) break;
  }
  DosError closed = DosClose(handle);
  // An error from writing came first and wins; otherwise the result of the close decides.
  return error != DosError::None ? error : closed;
}

}  // namespace ui
