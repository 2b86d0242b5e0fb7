// The memo editor's editing rules over its text, without a screen: the cursor (an offset,
// with its line number and the start of its line kept beside it), the insert switch,
// auto-indent, word wrap at the right margin, tabs, the line limit, the marked block and the
// modified flag. Each change reports what the editor's error display is to say, if anything.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/widgets/memo/MemoText.h"

namespace ui {

inline constexpr int MemoMaxMargin = 127;
// Typing into a line this long first breaks it at the cursor.
inline constexpr std::size_t MemoMaxLineLength = 255;

struct MemoOptions {
  bool Insert = true;
  bool AutoIndent = true;
  bool WordWrap = true;
  int RightMargin = 72;  // capped at MemoMaxMargin
  int TabWidth = 8;
  std::size_t MaxLines = 0;  // 0: no limit
  // A file larger than the buffer is cut to what fits (at a line end) rather than refused.
  bool CutOversized = true;
};

// The toolkit's conditions, in the order of their texts.
enum class MemoError {
  None,
  BufferFull,
  LineTooLong,  // a note: the change was made, with a line break put in
  LinesReached,
  LinesExceeded,
  Unknown,
};

// "Edit buffer is full" and so on; empty for None.
const char* MemoErrorText(MemoError error);

class MemoDocument {
 public:
  static constexpr std::size_t NoMark = static_cast<std::size_t>(-1);

  bool Allocate(std::size_t bufferSize) { return text_.Allocate(bufferSize); }
  void Release() { text_.Release(); }
  MemoText& Text() { return text_; }
  const MemoText& Text() const { return text_; }
  MemoOptions& Options() { return options_; }
  const MemoOptions& Options() const { return options_; }

  // After the text was replaced (loaded or cleared): cursor at the start, no block,
  // unmodified.
  void Restart();

  std::size_t Cursor() const { return cursor_; }
  std::size_t Line() const { return line_; }  // from 1
  std::size_t Column() const { return cursor_ - lineStart_ + 1; }
  std::size_t LineStart() const { return lineStart_; }
  // Lines that count against the limit: an empty last line after a final CR LF does not.
  std::size_t LineCount() const;
  bool OverLineLimit() const;
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  // Counts every change of the text, saved or not.
  std::uint64_t Changes() const { return changes_; }

  // Typing and the editing keys.
  MemoError Type(std::uint8_t ch);
  MemoError Enter();
  MemoError Tab();
  void Backspace();
  void Delete();
  void DeleteLine();
  void ToggleInsert() { options_.Insert = !options_.Insert; }

  // Cursor moves; Up, Down and the page moves keep the column aimed at.
  void Left();
  void Right();
  void Up() { MoveLines(-1); }
  void Down() { MoveLines(1); }
  void MoveLines(long count);
  void Home();
  void End();
  void WordLeft();
  void WordRight();
  void TextStart();
  void TextEnd();
  // Line and column from 1, each kept inside the text.
  void PlaceAt(std::size_t line, std::size_t column);

  // The block between the two marks; shown when both are set, in order and not hidden. The
  // block commands work on a shown block only.
  void MarkBegin();
  void MarkEnd();
  void ToggleBlockHidden() { blockHidden_ = !blockHidden_; }
  bool BlockShown() const;
  std::size_t BlockBegin() const { return blockBegin_; }
  std::size_t BlockEnd() const { return blockEnd_; }
  MemoError CopyBlock();
  MemoError MoveBlock();
  void DeleteBlock();

 private:
  bool BlockMarked() const;
  std::size_t LineEnd() const { return text_.LineEnd(lineStart_); }
  bool OnLastLine() const { return LineEnd() == text_.Length(); }
  std::size_t IndentOf(std::size_t lineStart, std::size_t limit) const;
  // The change primitives: they keep the cursor, its line, the marks and the modified flag.
  MemoError InsertAt(std::size_t at, std::span<const std::uint8_t> bytes, bool cursorAfter);
  MemoError Inserted(std::size_t at, std::size_t count, std::size_t linesBefore, bool cursorAfter);
  void EraseAt(std::size_t at, std::size_t count);
  MemoError InsertBreak(std::size_t at, std::size_t indent, bool cursorAfter);
  MemoError Wrap();
  void GoTo(std::size_t offset, std::size_t line);
  void Changed() {
    modified_ = true;
    ++changes_;
  }

  MemoText text_;
  MemoOptions options_;
  std::size_t cursor_ = 0;
  std::size_t line_ = 1;
  std::size_t lineStart_ = 0;
  std::size_t aimedColumn_ = 0;
  std::size_t blockBegin_ = NoMark;
  std::size_t blockEnd_ = NoMark;
  bool blockHidden_ = false;
  bool modified_ = false;
  std::uint64_t changes_ = 0;
};

}  // namespace ui
