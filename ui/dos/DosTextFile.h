// Text files as DOS keeps them: lines ended by CR LF (LF alone is read as well), and a
// Ctrl-Z ending the text wherever it stands. Files are written with CR LF after every line
// and no end-of-file character. The lines read live in buffers from the heap budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/dos/DosError.h"
#include "ui/dos/DosFile.h"
#include "ui/memory/Heap.h"

namespace ui {

class DosTextLines {
 public:
  std::size_t Count() const { return count_; }
  // Line `index` without its line end.
  std::string_view Line(std::size_t index) const;
  void Clear();

 private:
  friend DosError DosReadText(DosHandle handle, DosTextLines& lines);
  HeapBuffer text_;
  HeapBuffer starts_;  // where each line starts in text_, and its length
  std::size_t count_ = 0;
};

// Reads the whole file. A last line without a line end counts; a file ending in a line end
// has no empty line after it. InsufficientMemory when the budget cannot hold the text.
DosError DosReadTextFile(std::string_view path, DosTextLines& lines);
// The same from a file the caller has opened (read from its start); the handle stays open.
DosError DosReadText(DosHandle handle, DosTextLines& lines);
// Creates (or empties) the file and writes each line followed by CR LF.
DosError DosWriteTextFile(std::string_view path, std::span<const std::string_view> lines);
// Writes one line and CR LF to an open file.
DosError DosWriteTextLine(DosHandle handle, std::string_view line);

}  // namespace ui
