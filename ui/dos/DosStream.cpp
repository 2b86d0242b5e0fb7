// Buffered input and output: a short read or write fails the stream for good, so a
// caller checks once after a record instead of after every field.
#include "ui/dos/DosStream.h"

#include <algorithm>
#include <cstring>

namespace ui {

bool DosStreamReader::Start(DosHandle file) {
  file_ = file;
  next_ = filled_ = 0;
  failed_ = false;
  // The buffer needs no clearing, because only bytes below `filled_`, which a read has put there,
  // are ever copied out.
  return buffer_.AllocateUncleared(DosStreamBufferSize);
}

bool DosStreamReader::Refill() {
  std::size_t got = 0;
  // End of file counts as a failure too, so this is called only when at least one more byte is
  // wanted.
  if (DosRead(file_, buffer_.Data(), buffer_.Size(), got) != DosError::None || got == 0) {
    failed_ = true;
    return false;
  }
  next_ = 0;
  filled_ = got;
  return true;
}

// Takes what the buffer still holds, then refills as often as needed: with 10 bytes left and 30
// asked, it copies 10, refills and copies 20. On false, `into` may already hold part of the data.
bool DosStreamReader::ReadThrough(void* into, std::size_t size) {
  auto* out = static_cast<std::uint8_t*>(into);
  while (size > 0) {
    if (failed_ || (next_ == filled_ && !Refill())) return false;
    const std::size_t take = std::min(size, filled_ - next_);
    std::memcpy(out, buffer_.Data() + next_, take);
    next_ += take;
    out += take;
    size -= take;
  }
  // A request for 0 bytes skips the loop, and on a failed stream it must still report false.
  return !failed_;
}

bool DosStreamWriter::Reserve() {
  // A buffer already held is kept, so Start after Reserve needs no new memory.
  return !buffer_.Empty() || buffer_.Allocate(DosStreamBufferSize);
}

bool DosStreamWriter::Start(DosHandle file) {
  file_ = file;
  used_ = 0;
  failed_ = false;
  return Reserve();
}

bool DosStreamWriter::Flush() {
  if (failed_) return false;
  std::size_t written = 0;
  if (used_ > 0 &&
      (DosWrite(file_, buffer_.Data(), used_, written) != DosError::None || written != used_)) {
    failed_ = true;
    return false;
  }
  used_ = 0;
  return true;
}

void DosStreamWriter::WriteThrough(const void* data, std::size_t size) {
  const auto* in = static_cast<const std::uint8_t*>(data);
  while (size > 0 && !failed_) {
    // A full buffer is flushed only when another byte has to go in, so a buffer filled exactly
    // waits for the next write or Finish.
    if (used_ == buffer_.Size() && !Flush()) return;
    const std::size_t take = std::min(size, buffer_.Size() - used_);
    std::memcpy(buffer_.Data() + used_, in, take);
    used_ += take;
    in += take;
    size -= take;
  }
}

void DosStreamWriter::WriteShortString(std::string_view text) {
  // The cut comes before the length byte, where 256 would otherwise wrap to 0.
  if (text.size() > MaxStringLength) text = text.substr(0, MaxStringLength);
  WriteByte(static_cast<std::uint8_t>(text.size()));
  WriteBytes(text.data(), text.size());
}

// Must be called after the last write, as nothing else sends out a partly filled buffer. The file
// stays open.
bool DosStreamWriter::Finish() {
  return Flush();
}

}  // namespace ui
