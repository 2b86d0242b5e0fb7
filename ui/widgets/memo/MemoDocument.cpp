// Every change goes through Inserted or EraseAt, which keep the cursor's line, the marks and
// the modified flag; the commands only decide what to insert or erase where.
#include "ui/widgets/memo/MemoDocument.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

// Carries out typing, editing keys, cursor moves and block commands on a text whose lines end in
// CR LF. A command works out offsets from cursor_ and lineStart_ and changes the text; the
// primitives then bring the cursor, its line and the marks into step. Replacing a character and
// moving a block keep the length, so Type and MoveBlock write to the text directly and call
// Changed themselves. The cursor moves step over both bytes of a break, hence the many offsets of
// 2. MoveLines reads aimedColumn_ without setting it.
constexpr std::uint8_t Blank = ' ';

}  // namespace

const char* MemoErrorText(MemoError error) {
  switch (error) {
    case MemoError::None:
      return "";
    case MemoError::BufferFull:
      return "Edit buffer is full";
    case MemoError::LineTooLong:
      return "Line too long, carriage return inserted";
    case MemoError::LinesReached:
      return "Limit on number of lines has been reached";
    case MemoError::LinesExceeded:
      return "Limit on number of lines has been exceeded";
    case MemoError::Unknown:
      break;
  }
  return "Unknown error";
}

void MemoDocument::Restart() {
  cursor_ = lineStart_ = aimedColumn_ = 0;
  line_ = 1;
  blockBegin_ = blockEnd_ = NoMark;
  blockHidden_ = false;
  modified_ = false;
}

std::size_t MemoDocument::LineCount() const {
  const std::size_t length = text_.Length();
  const bool lastEmpty = length == 0 || text_.At(length - 1) == '\n';
  // One line counts 1 with or without its break, and an empty text counts 0.
  return text_.Breaks() + (lastEmpty ? 0 : 1);
}

bool MemoDocument::OverLineLimit() const {
  return options_.MaxLines != 0 && LineCount() > options_.MaxLines;
}

std::size_t MemoDocument::IndentOf(std::size_t lineStart, std::size_t limit) const {
  const std::size_t end = std::min(limit, text_.LineEnd(lineStart));
  std::size_t at = lineStart;
  while (at < end && text_.At(at) == Blank) ++at;
  // The cap of 254 keeps break and indent within InsertBreak's 257 bytes and leaves room for a
  // character on the new line.
  return std::min(at - lineStart, MemoMaxLineLength - 1);
}

// Runs after the bytes are in the text, and either adjusts the offsets or takes the bytes out
// again. A mark exactly at the insertion stays, so text put in at the block's start joins the
// block and text put in at its end does not. The cursor at that place moves only with cursorAfter.
MemoError MemoDocument::Inserted(std::size_t at, std::size_t count, std::size_t linesBefore,
                                 bool cursorAfter) {
  // A text already over the limit may still change, as long as it gets no longer.
  if (options_.MaxLines != 0 && LineCount() > options_.MaxLines && LineCount() > linesBefore) {
    // This is not EraseAt, because the cursor and marks have not moved yet. With a limit of 10 and
    // 12 lines loaded, a typed letter passes, but a break making 13 is taken back.
    text_.Erase(at, count);
    return MemoError::LinesReached;
  }
  // NoMark is the largest offset, so an unset mark passes the first test and needs the second to
  // stay unset.
  if (at < blockBegin_ && blockBegin_ != NoMark) blockBegin_ += count;
  if (at < blockEnd_ && blockEnd_ != NoMark) blockEnd_ += count;
  if (at < cursor_ || (at == cursor_ && cursorAfter)) {
    const std::size_t breaks = text_.BreaksIn(at, at + count);
    cursor_ += count;
    line_ += breaks;
    if (breaks != 0) {
      lineStart_ = text_.LineStart(cursor_);
    } else if (at < lineStart_) {
      lineStart_ += count;
    }
  }
  Changed();
  return MemoError::None;
}

MemoError MemoDocument::InsertAt(std::size_t at, std::span<const std::uint8_t> bytes,
                                 bool cursorAfter) {
  const std::size_t linesBefore = LineCount();
  if (!text_.Insert(at, bytes)) return MemoError::BufferFull;
  return Inserted(at, bytes.size(), linesBefore, cursorAfter);
}

void MemoDocument::EraseAt(std::size_t at, std::size_t count) {
  // Breaks are counted while the bytes are still there, and only those before the cursor lower
  // line_. A range that runs past the cursor leaves it at the range's start.
  if (at + count <= cursor_) {
    line_ -= text_.BreaksIn(at, at + count);
    cursor_ -= count;
  } else if (at < cursor_) {
    line_ -= text_.BreaksIn(at, cursor_);
    cursor_ = at;
  }
  const bool lineMoved = at < lineStart_;
  text_.Erase(at, count);
  if (lineMoved) lineStart_ = text_.LineStart(cursor_);
  // Erasing 5 bytes at 10 takes a mark at 20 to 15 and a mark at 12 to 10.
  for (std::size_t* mark : {&blockBegin_, &blockEnd_}) {
    if (*mark == NoMark || *mark <= at) continue;
    *mark = *mark >= at + count ? *mark - count : at;
  }
  Changed();
}

MemoError MemoDocument::InsertBreak(std::size_t at, std::size_t indent, bool cursorAfter) {
  std::array<std::uint8_t, 2 + MemoMaxLineLength> bytes;
  bytes.fill(Blank);
  bytes[0] = '\r';
  bytes[1] = '\n';
  return InsertAt(at, std::span(bytes.data(), 2 + indent), cursorAfter);
}

MemoError MemoDocument::Type(std::uint8_t ch) {
  MemoError note = MemoError::None;
  const bool overwrite = !options_.Insert && cursor_ < LineEnd();
  if (!overwrite && LineEnd() - lineStart_ >= MemoMaxLineLength) {
    if (MemoError error = InsertBreak(cursor_, 0, true); error != MemoError::None) return error;
    note = MemoError::LineTooLong;
  }
  const std::uint8_t old = overwrite ? text_.At(cursor_) : 0;
  if (overwrite) {
    text_.Replace(cursor_++, ch);
    Changed();
  } else if (MemoError error = InsertAt(cursor_, std::span(&ch, 1), true);
             error != MemoError::None) {
    return error;
  }
  // A blank may pass the margin; the wrap comes with the next other character.
  if (options_.WordWrap && ch != Blank) {
    // A failed Wrap has left the text as it was, so cursor_ still stands right behind the typed
    // character.
    if (MemoError error = Wrap(); error != MemoError::None) {
      // The character that would have needed the wrap is refused with it.
      if (overwrite) {
        text_.Replace(--cursor_, old);
      } else {
        EraseAt(cursor_ - 1, 1);
      }
      return error;
    }
  }
  aimedColumn_ = cursor_ - lineStart_;
  return note;
}

// Breaks the line once, before the word that crosses the margin. With a margin of 10, "hello
// world" has length 11: the search goes down from index 10 to the blank at 5, the break goes in at
// 6, and the blank at 5 is erased. A word with no blank before it stays longer than the margin.
MemoError MemoDocument::Wrap() {
  const std::size_t margin =
      static_cast<std::size_t>(std::clamp(options_.RightMargin, 1, MemoMaxMargin));
  const std::size_t end = LineEnd();
  const std::size_t length = end - lineStart_;
  if (length <= margin) return MemoError::None;
  const auto blank = [this](std::size_t index) { return text_.At(lineStart_ + index) == Blank; };
  // The blanks before the word that crosses the margin; what stands before them stays.
  std::size_t split = margin;
  while (split > 0 && !blank(split)) --split;
  if (split == 0) return MemoError::None;
  std::size_t runStart = split;
  while (runStart > 0 && blank(runStart - 1)) --runStart;
  std::size_t runEnd = split;
  while (runEnd < length && blank(runEnd)) ++runEnd;
  if (runStart == 0 || runEnd == length) return MemoError::None;
  std::size_t indent = options_.AutoIndent ? IndentOf(lineStart_, end) : 0;
  if (indent >= margin) indent = 0;
  // Worked out now because InsertBreak moves lineStart_ when the cursor goes to the new line.
  const std::size_t from = lineStart_ + runStart;
  // The break goes first because it can be refused and the erasure cannot. The buffer must
  // therefore hold it before the blanks are gone.
  if (MemoError error = InsertBreak(lineStart_ + runEnd, indent, true); error != MemoError::None)
    return error;
  EraseAt(from, runEnd - runStart);
  return MemoError::None;
}

MemoError MemoDocument::Enter() {
  if (!options_.Insert && !OnLastLine()) {
    GoTo(text_.NextLine(lineStart_), line_ + 1);
    aimedColumn_ = 0;
    return MemoError::None;
  }
  if (!options_.Insert) cursor_ = LineEnd();
  // Only blanks before the cursor count. At offset 3 in an indent of 8, 3 blanks follow the break
  // and then the 5 carried down, so the text keeps its offset.
  const std::size_t indent = options_.AutoIndent ? IndentOf(lineStart_, cursor_) : 0;
  const MemoError error = InsertBreak(cursor_, indent, true);
  aimedColumn_ = cursor_ - lineStart_;
  return error;
}

MemoError MemoDocument::Tab() {
  const std::size_t width = static_cast<std::size_t>(std::max(options_.TabWidth, 1));
  const std::size_t column = cursor_ - lineStart_;
  // The stop lies beyond the cursor even when it stands on one: with width 8, offset 3 gives 8 and
  // offset 8 gives 16.
  const std::size_t stop = (column / width + 1) * width;
  const std::size_t length = LineEnd() - lineStart_;
  if (!options_.Insert && stop <= length) {
    cursor_ = lineStart_ + stop;
  } else {
    if (!options_.Insert) cursor_ = LineEnd();
    const std::size_t count = stop - (cursor_ - lineStart_);
    // This also keeps count within the array below.
    if (length + count > MemoMaxLineLength) return MemoError::None;
    std::array<std::uint8_t, MemoMaxLineLength> blanks;
    blanks.fill(Blank);
    if (MemoError error = InsertAt(cursor_, std::span(blanks.data(), count), true);
        error != MemoError::None)
      return error;
  }
  aimedColumn_ = cursor_ - lineStart_;
  return MemoError::None;
}

void MemoDocument::Backspace() {
  if (cursor_ > lineStart_) {
    EraseAt(cursor_ - 1, 1);
  } else if (line_ > 1) {
    EraseAt(cursor_ - 2, 2);
  }
  aimedColumn_ = cursor_ - lineStart_;
}

void MemoDocument::Delete() {
  if (cursor_ < LineEnd()) {
    EraseAt(cursor_, 1);
  } else if (!OnLastLine()) {
    EraseAt(cursor_, 2);
  }
}

void MemoDocument::DeleteLine() {
  const std::size_t end = LineEnd();
  const std::size_t start = lineStart_;
  // The last line has no break after it, so it is emptied but stays.
  if (end == text_.Length()) {
    EraseAt(start, end - start);
  } else {
    EraseAt(start, end + 2 - start);
  }
  cursor_ = lineStart_;
  aimedColumn_ = 0;
}

void MemoDocument::GoTo(std::size_t offset, std::size_t line) {
  cursor_ = offset;
  line_ = line;
  lineStart_ = text_.LineStart(offset);
}

void MemoDocument::Left() {
  if (cursor_ > lineStart_) {
    --cursor_;
  } else if (line_ > 1) {
    GoTo(cursor_ - 2, line_ - 1);
  }
  aimedColumn_ = cursor_ - lineStart_;
}

void MemoDocument::Right() {
  if (cursor_ < LineEnd()) {
    ++cursor_;
  } else if (!OnLastLine()) {
    GoTo(cursor_ + 2, line_ + 1);
  }
  aimedColumn_ = cursor_ - lineStart_;
}

// Stops at the first or last line if count asks for more. When aiming at 20, the cursor stands at
// 5 on a line of 5 characters and is back at 20 on a line of 30.
void MemoDocument::MoveLines(long count) {
  std::size_t start = lineStart_;
  std::size_t line = line_;
  for (; count < 0 && line > 1; ++count, --line) start = text_.LineStart(start - 2);
  for (; count > 0; --count, ++line) {
    const std::size_t end = text_.LineEnd(start);
    if (end == text_.Length()) break;
    start = end + 2;
  }
  line_ = line;
  lineStart_ = start;
  cursor_ = start + std::min(aimedColumn_, text_.LineEnd(start) - start);
}

void MemoDocument::Home() {
  cursor_ = lineStart_;
  aimedColumn_ = 0;
}

void MemoDocument::End() {
  cursor_ = LineEnd();
  aimedColumn_ = cursor_ - lineStart_;
}

void MemoDocument::WordLeft() {
  if (cursor_ == lineStart_) {
    Left();
    return;
  }
  while (cursor_ > lineStart_ && text_.At(cursor_ - 1) == Blank) --cursor_;
  while (cursor_ > lineStart_ && text_.At(cursor_ - 1) != Blank) --cursor_;
  aimedColumn_ = cursor_ - lineStart_;
}

// From a line's end, Right goes to the next line and the last loop skips its indent. That loop
// asks LineEnd again because end belongs to the line left behind.
void MemoDocument::WordRight() {
  const std::size_t end = LineEnd();
  if (cursor_ == end) {
    Right();
  } else {
    while (cursor_ < end && text_.At(cursor_) != Blank) ++cursor_;
  }
  while (cursor_ < LineEnd() && text_.At(cursor_) == Blank) ++cursor_;
  aimedColumn_ = cursor_ - lineStart_;
}

void MemoDocument::TextStart() {
  GoTo(0, 1);
  aimedColumn_ = 0;
}

void MemoDocument::TextEnd() {
  GoTo(text_.Length(), line_ + text_.BreaksIn(cursor_, text_.Length()));
  aimedColumn_ = cursor_ - lineStart_;
}

void MemoDocument::PlaceAt(std::size_t line, std::size_t column) {
  aimedColumn_ = column > 0 ? column - 1 : 0;
  MoveLines(static_cast<long>(line) - static_cast<long>(line_));
}

void MemoDocument::MarkBegin() {
  blockBegin_ = cursor_;
  blockHidden_ = false;
}

void MemoDocument::MarkEnd() {
  blockEnd_ = cursor_;
  blockHidden_ = false;
}

bool MemoDocument::BlockMarked() const {
  // A begin without an end would pass the comparison alone, as NoMark is the largest value.
  return blockBegin_ != NoMark && blockEnd_ != NoMark && blockBegin_ < blockEnd_;
}

bool MemoDocument::BlockShown() const {
  return BlockMarked() && !blockHidden_;
}

MemoError MemoDocument::CopyBlock() {
  if (!BlockShown()) return MemoError::None;
  const std::size_t count = blockEnd_ - blockBegin_;
  const std::size_t linesBefore = LineCount();
  if (!text_.InsertCopy(cursor_, blockBegin_, blockEnd_)) return MemoError::BufferFull;
  const std::size_t at = cursor_;
  // The cursor stays in front of the copy, which then becomes the marked block.
  if (MemoError error = Inserted(at, count, linesBefore, false); error != MemoError::None)
    return error;
  blockBegin_ = at;
  blockEnd_ = at + count;
  return MemoError::None;
}

MemoError MemoDocument::MoveBlock() {
  if (!BlockShown() || (cursor_ > blockBegin_ && cursor_ < blockEnd_)) return MemoError::None;
  const std::size_t count = blockEnd_ - blockBegin_;
  const bool before = cursor_ <= blockBegin_;
  if (cursor_ == (before ? blockBegin_ : blockEnd_)) return MemoError::None;
  // The breaks stay, but when the text's last line break leaves its end, the last line
  // starts to count.
  const std::size_t length = text_.Length();
  const std::uint8_t newLast = text_.At(before ? blockBegin_ - 1 : blockEnd_ - 1);
  // With a limit of 2, take "a" and "bb", each with its break: moving just the "a" to the end
  // leaves it as a third line without a break, so the move is refused before anything changes.
  if (options_.MaxLines != 0 && (before ? blockEnd_ : cursor_) == length &&
      text_.At(length - 1) == '\n' && newLast != '\n' && LineCount() >= options_.MaxLines) {
    return MemoError::LinesReached;
  }
  if (before) {
    text_.Rotate(cursor_, blockBegin_, blockEnd_);
    blockBegin_ = cursor_;
  } else {
    // The breaks are counted before Rotate puts other bytes at these offsets. With the block at 2
    // to 5 and the cursor at 9, the cursor goes to 6 and the block to 6 to 9.
    line_ -= text_.BreaksIn(blockBegin_, blockEnd_);
    text_.Rotate(blockBegin_, blockEnd_, cursor_);
    cursor_ -= count;
    lineStart_ = text_.LineStart(cursor_);
    blockBegin_ = cursor_;
  }
  blockEnd_ = blockBegin_ + count;
  aimedColumn_ = cursor_ - lineStart_;
  Changed();
  return MemoError::None;
}

void MemoDocument::DeleteBlock() {
  if (!BlockShown()) return;
  EraseAt(blockBegin_, blockEnd_ - blockBegin_);
  blockBegin_ = blockEnd_ = NoMark;
  aimedColumn_ = cursor_ - lineStart_;
}

}  // namespace ui
