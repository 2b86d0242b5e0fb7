/*
 * Edits go through MoveGap, which brings the unused stretch of the buffer to the place of change;
 * bytes are then written into its front or swallowed at its back. Replace alone writes without
 * moving it. The line searches read through At and so work wherever the gap stands. Each change
 * also adjusts the count of LFs, sparing Breaks a scan.
 */
#include "ui/widgets/memo/MemoText.h"

#include <algorithm>
#include <cstring>

namespace ui {

bool MemoText::Allocate(std::size_t bufferSize) {
  if (!buffer_.Allocate(bufferSize)) return false;
  Clear();
  return true;
}

void MemoText::Release() {
  buffer_.Release();
  gapStart_ = gapEnd_ = breaks_ = 0;
}

void MemoText::Clear() {
  gapStart_ = 0;
  gapEnd_ = buffer_.Size();
  breaks_ = 0;
}

void MemoText::Filled(std::size_t length) {
  gapStart_ = length;
  gapEnd_ = buffer_.Size();
  breaks_ = static_cast<std::size_t>(std::count(buffer_.Data(), buffer_.Data() + length, '\n'));
}

std::size_t MemoText::LineStart(std::size_t offset) const {
  while (offset > 0 && At(offset - 1) != '\n') --offset;
  return offset;
}

// Stepping back one from the LF relies on its CR standing before it: in "ab\r\ncd", offset 0 stops
// at the LF, 3, and gives 2.
std::size_t MemoText::LineEnd(std::size_t offset) const {
  const std::size_t length = Length();
  while (offset < length && At(offset) != '\n') ++offset;
  return offset < length ? offset - 1 : length;
}

std::size_t MemoText::NextLine(std::size_t offset) const {
  const std::size_t end = LineEnd(offset);
  return end < Length() ? end + 2 : end;
}

std::size_t MemoText::BreaksIn(std::size_t from, std::size_t to) const {
  std::size_t count = 0;
  for (std::size_t at = from; at < to; ++at) count += At(at) == '\n';
  return count;
}

void MemoText::MoveGap(std::size_t to) {
  std::uint8_t* data = buffer_.Data();
  if (to < gapStart_) {
    const std::size_t count = gapStart_ - to;
    // The ranges overlap when the gap is shorter than the run moved, hence memmove.
    std::memmove(data + gapEnd_ - count, data + to, count);
    gapStart_ -= count;
    gapEnd_ -= count;
  } else if (to > gapStart_) {
    const std::size_t count = to - gapStart_;
    std::memmove(data + gapStart_, data + gapEnd_, count);
    gapStart_ += count;
    gapEnd_ += count;
  }
}

bool MemoText::Insert(std::size_t at, std::span<const std::uint8_t> bytes) {
  if (bytes.size() > Room()) return false;
  MoveGap(at);
  std::memcpy(buffer_.Data() + gapStart_, bytes.data(), bytes.size());
  gapStart_ += bytes.size();
  breaks_ += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  return true;
}

bool MemoText::InsertCopy(std::size_t at, std::size_t from, std::size_t to) {
  const std::size_t count = to - from;
  if (count > Room()) return false;
  MoveGap(at);
  // With the gap at `at`, no byte of the run lies in it; the run's offsets still hold.
  std::uint8_t* gap = buffer_.Data() + gapStart_;
  // gapStart_ must stay put until the loop ends, since At maps offsets through it; this also lets
  // `at` lie inside the run copied.
  for (std::size_t i = 0; i < count; ++i) gap[i] = At(from + i);
  breaks_ += static_cast<std::size_t>(std::count(gap, gap + count, '\n'));
  gapStart_ += count;
  return true;
}

void MemoText::Erase(std::size_t at, std::size_t count) {
  MoveGap(at);
  const std::uint8_t* erased = buffer_.Data() + gapEnd_;
  // Counted before the gap takes the bytes in; at + count must not pass Length().
  breaks_ -= static_cast<std::size_t>(std::count(erased, erased + count, '\n'));
  gapEnd_ += count;
}

void MemoText::Replace(std::size_t at, std::uint8_t byte) {
  std::uint8_t& cell = buffer_.Data()[at < gapStart_ ? at : at + (gapEnd_ - gapStart_)];
  breaks_ = breaks_ - (cell == '\n') + (byte == '\n');
  cell = byte;
}

void MemoText::Rotate(std::size_t from, std::size_t middle, std::size_t to) {
  // With the gap at `to`, offsets below it equal buffer indexes, so the two runs lie in one piece.
  MoveGap(to);
  std::uint8_t* data = buffer_.Data();
  std::rotate(data + from, data + middle, data + to);
}

}  // namespace ui
