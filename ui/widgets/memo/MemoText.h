// The memo editor's text: one buffer from the heap budget holding the bytes as a DOS text
// file has them (lines joined by CR LF), with a gap at the place of the last change, so that
// an edit costs the distance from the previous one rather than the size of the text. Every
// LF stands right after its CR (loading makes it so and the editing keeps it), so the line
// breaks are the LF bytes. Offsets are positions in the text, gap left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/memory/Heap.h"

namespace ui {

class MemoText {
 public:
  // The buffer keeps this many bytes spare, as the toolkit always did: a text fits when it
  // is at most the buffer size less these.
  static constexpr std::size_t Reserve = 3;

  // Takes `bufferSize` bytes from the budget, the text empty; false (and no buffer) when
  // they are not there.
  bool Allocate(std::size_t bufferSize);
  void Release();
  void Clear();

  std::size_t Capacity() const { return buffer_.Size() > Reserve ? buffer_.Size() - Reserve : 0; }
  std::size_t Length() const { return buffer_.Size() - (gapEnd_ - gapStart_); }
  std::size_t Room() const { return Capacity() - Length(); }
  std::size_t Breaks() const { return breaks_; }
  std::uint8_t At(std::size_t offset) const {
    return buffer_.Data()[offset < gapStart_ ? offset : offset + (gapEnd_ - gapStart_)];
  }

  // Start of the line holding `offset`; where its CR LF (or the text's end) is; start of
  // the next line (Length() on the last line).
  std::size_t LineStart(std::size_t offset) const;
  std::size_t LineEnd(std::size_t offset) const;
  std::size_t NextLine(std::size_t offset) const;
  std::size_t BreaksIn(std::size_t from, std::size_t to) const;

  // False, changing nothing, when the text has no room for the bytes.
  bool Insert(std::size_t at, std::span<const std::uint8_t> bytes);
  bool InsertCopy(std::size_t at, std::size_t from, std::size_t to);
  void Erase(std::size_t at, std::size_t count);
  void Replace(std::size_t at, std::uint8_t byte);
  // Swaps the runs [from, middle) and [middle, to).
  void Rotate(std::size_t from, std::size_t middle, std::size_t to);

  // The text in two runs, for writing it out.
  std::span<const std::uint8_t> FirstRun() const { return {buffer_.Data(), gapStart_}; }
  std::span<const std::uint8_t> SecondRun() const {
    return {buffer_.Data() + gapEnd_, buffer_.Size() - gapEnd_};
  }

  // Loading: the whole buffer to fill from the start, then the length filled.
  std::span<std::uint8_t> Fill() { return {buffer_.Data(), buffer_.Size()}; }
  void Filled(std::size_t length);

 private:
  void MoveGap(std::size_t to);

  HeapBuffer buffer_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
  std::size_t breaks_ = 0;
};

}  // namespace ui
