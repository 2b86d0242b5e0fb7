// The menu source file as lines, fields and numbers: what the reader's grammar stands on. It
// knows the file's layout (line ends, a Ctrl-Z ending the text, blanks, keywords in any case,
// labelled fields on lines of their own, the generator's wrapping of long values and the
// indent of command lines) and nothing of what a statement means. The first fault is kept as
// "FILE:LINE: message".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menu/source/SourceFormat.h"

namespace menu {

inline bool IsSourceBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

// Indents are runs of spaces: they are passed over eight bytes at a time.
std::string_view TrimSourceLeft(std::string_view text);

inline std::string_view TrimSourceRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && IsSourceBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

inline std::string_view TrimSource(std::string_view text) {
  return TrimSourceRight(TrimSourceLeft(text));
}

// Keywords and labels are ASCII, which no other letter upper-cases to: comparing them ignoring
// ASCII case is comparing them ignoring case.
inline char AsciiUpper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline bool SameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != word[i] && AsciiUpper(text[i]) != AsciiUpper(word[i])) return false;
  }
  return true;
}

// Whether `text` starts with `word`, ignoring case; on success `text` is what follows it.
inline bool TakeWord(std::string_view& text, std::string_view word) {
  if (text.size() < word.size() || !SameWord(text.substr(0, word.size()), word)) return false;
  text.remove_prefix(word.size());
  return true;
}

inline bool StartsWithWord(std::string_view text, std::string_view word) {
  return TakeWord(text, word);
}

// The length of a statement's keyword: the ! and the letters after it.
std::size_t KeywordLength(std::string_view text);

// What is wrong with a number, if anything.
enum class NumberFault : std::uint8_t {
  None,
  Range,  // no number, or one outside the range
  Form,   // a number written otherwise than the generator writes it: leading blanks or zeros
};

// A decimal number as the generator writes it (no leading blanks or zeros, a leading '-' only
// where `low` is negative), blanks after it allowed, inside [low, high].
NumberFault ReadSourceNumber(std::string_view text, std::int32_t low, std::int32_t high,
                             std::int32_t& value);
// "LABEL needs a number from LOW to HIGH", or the form a number must have.
std::string NumberFaultText(std::string_view label, NumberFault fault, std::int32_t low,
                            std::int32_t high);
// TRUE or FALSE in any case, between blanks.
bool ParseSourceFlag(std::string_view text, bool& value);

// A piece the generator writes at the start of a line of a group, and the label in it (the
// piece without its indent) that a reader looks for.
struct SourcePiece {
  consteval SourcePiece(const char* text)
      : Text(text), Label(Text.substr(Text.find_first_not_of(' '))) {}
  std::string_view Text;
  std::string_view Label;
};

struct SourceLine {
  std::string_view Text;
  std::int32_t Number = 0;
  std::string_view Statement;  // the text after its leading blanks (set by NextStatement)
};

// The place of the first LF of the `size` bytes at `text`, or `size` when there is none.
std::size_t FindSourceLineEnd(const char* text, std::size_t size);

// The lines of a text from its start: lines end at LF, with a CR before it dropped; a last
// line without its end counts.
class LineWalk {
 public:
  explicit LineWalk(std::string_view text) : text_(text) {}
  // The next line, without its line end; false at the end of the text.
  bool Next(std::string_view& line) {
    const std::size_t left = text_.size() - at_;
    if (left == 0) return false;
    const char* start = text_.data() + at_;
    std::size_t length = FindSourceLineEnd(start, left);
    at_ += length == left ? left : length + 1;
    if (length > 0 && start[length - 1] == '\r') --length;
    line = {start, length};
    ++count_;
    return true;
  }
  // Where the next line starts, and how many lines were walked.
  std::size_t Offset() const { return at_; }
  std::int32_t Count() const { return count_; }
  void MoveTo(std::size_t offset) { at_ = offset; }
  std::string_view From(std::size_t offset) const { return text_.substr(offset); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::int32_t count_ = 0;
};

// The lines of a file's text before its Ctrl-Z as LineWalk splits them, one ahead.
class SourceLines {
 public:
  explicit SourceLines(std::string_view text);
  bool AtEnd() const { return atEnd_; }
  // The line that comes next (when not at the end).
  const SourceLine& Peek() const { return next_; }
  SourceLine Take() {
    const SourceLine line = next_;
    Advance();
    return line;
  }
  // The number of the last line taken, or 1 for a text without lines.
  std::int32_t LastNumber() const { return next_.Number > 1 ? next_.Number - 1 : 1; }
  // The text from the start of the next line on, and from the start of the line after it
  // (nothing at the end).
  std::string_view Ahead() const { return atEnd_ ? std::string_view() : walk_.From(nextStart_); }
  std::string_view AfterNext() const {
    return atEnd_ ? std::string_view() : walk_.From(walk_.Offset());
  }
  // Passes over the first `count` lines of Ahead(), which end after its first `length` bytes.
  void Skip(std::size_t length, std::int32_t count);

 private:
  void Advance();

  LineWalk walk_;
  std::size_t nextStart_ = 0;
  SourceLine next_;
  bool atEnd_ = false;
};

// An item's field lines and command lines as the generator writes them, found ahead in one
// pass: the numbers of its number fields, and the text of the last field as it stands.
struct ItemBlock {
  static constexpr std::size_t FieldCount = 4;
  std::array<std::int32_t, FieldCount - 1> Numbers{};
  std::string_view Text;
  bool TextQuoted = false;   // whether it holds an apostrophe
  bool AheadQuoted = false;  // whether the line ahead does
  std::size_t Length = 0;    // the bytes of its lines, from the line before to the !ENDDOS line's
  std::int32_t Lines = 0;
};

// The lines of one file with the first fault found in them.
class SourceScanner {
 public:
  // `text`: the file's text before its Ctrl-Z.
  SourceScanner(std::string_view text, std::string_view fileName)
      : lines_(text), fileName_(fileName) {}

  // Sets `Error` for `line`; always false, so that a caller returns it.
  bool Fail(std::int32_t line, std::string_view message);
  bool FailAtEnd(std::string_view message);
  // `text` as a number for `label` (ReadSourceNumber), or a fault at `line`: `rangeMessage`,
  // when given, for no number or one outside the range.
  bool Number(std::int32_t line, std::string_view text, std::string_view label, std::int32_t low,
              std::int32_t high, std::int32_t& value, std::string_view rangeMessage = {});

  // The next line that is not blank, taken; false at the end.
  bool NextStatement(SourceLine& line);
  // The next non-blank line must hold `piece`'s label; `value` is what follows it.
  bool LabelLine(const SourcePiece& piece, SourceLine& line, std::string_view& value);
  // A text the generator may have wrapped: `value` is what its label's line holds; when that
  // is nothing, the next line may hold the text after the continuation indent, unless it
  // would not have wrapped there and `isNext` takes that line for the next statement.
  template <typename IsNextStatement>
  std::string_view WrappedText(std::string_view value, const WrapCounter& counter,
                               const IsNextStatement& isNext) {
    if (!value.empty() || lines_.AtEnd()) return value;
    const std::string_view following = lines_.Peek().Text;
    if (!following.starts_with(ContinuationIndent)) return value;
    const std::string_view text = following.substr(ContinuationIndent.size());
    if (!counter.Wraps(text.size()) && isNext(TrimSourceLeft(following))) return value;
    lines_.Take();
    return text;
  }
  // A number field on its own line; the number may have been wrapped to the next line.
  bool NumberField(const SourcePiece& piece, std::int32_t low, std::int32_t high,
                   WrapCounter& counter, std::int32_t& value);
  bool FlagField(const SourcePiece& piece, bool& value);
  // The generator's !DOS line, or a statement that must be !DOS ("expected !DOS after
  // `after`").
  bool DosLine(SourceLine& line, std::string_view after);
  // The lines up to !ENDDOS, without their indent, into `lines`.
  bool CommandBlock(const SourceLine& dosLine, std::vector<std::string_view>& lines);

  // The line ahead when it starts with `piece` byte for byte, and what follows the piece;
  // nothing is taken.
  bool PeekLine(std::string_view piece, SourceLine& line, std::string_view& rest) {
    if (lines_.AtEnd() || !lines_.Peek().Text.starts_with(piece)) return false;
    line = lines_.Peek();
    rest = line.Text.substr(piece.size());
    return true;
  }
  // Whether the lines after the line ahead are `pieces`, each on its own line with its value
  // as the generator writes it (numbers, then a text), then a !DOS line and command lines
  // (none longer than a file may hold) up to !ENDDOS: then `block` has the values and
  // `lines` the command lines, and TakeItemBlock takes them with the line ahead. Nothing is
  // taken; anything else is for the general path to read.
  bool FindItemBlock(std::span<const SourcePiece, ItemBlock::FieldCount> pieces, ItemBlock& block,
                     std::vector<std::string_view>& lines) const;
  void TakeItemBlock(const ItemBlock& block) { lines_.Skip(block.Length, block.Lines); }

  std::string Error;

 private:
  SourceLines lines_;
  std::string_view fileName_;
};

}  // namespace menu
