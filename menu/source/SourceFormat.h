// What the menu source file's writer and reader share: the limits of its style tables, the
// quoting of texts, the indents, and the wrapping of long statements. A piece that would end
// past column 124 starts a new line after a two-space indent; the column counter is set to 0
// only where a statement group starts ("!SUBMENU", "!MODE", "!ITEM"), so line ends inside a
// group do not reset it and a wrap can fall on a later line of the group.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/memory/FixedText.h"

namespace menu {

inline constexpr std::size_t MaxSourceFrames = 10;
inline constexpr std::size_t MaxSourceColors = 40;
inline constexpr std::size_t MaxSourceText = 255;
inline constexpr std::size_t MaxCommandLength = 80;
// The longest command line a file may hold: the longest the builder's DOS command editor
// keeps whole.
inline constexpr std::size_t MaxSourceCommandLine = 255;

inline constexpr std::size_t SourceWrapColumn = 124;
inline constexpr std::string_view ContinuationIndent = "  ";
inline constexpr std::string_view CommandIndent = "     ";
inline constexpr std::string_view DosStart = "!DOS;REM {Enter you DOS commands starting here} ";
inline constexpr std::string_view DosEnd = "!ENDDOS   {Do not add any DOS commands on this line}";
// A Ctrl-Z ends a file's text: what follows it is not read.
inline constexpr char SourceEndOfText = 0x1A;
inline std::string_view SourceTextBeforeEnd(std::string_view text) {
  return text.substr(0, text.find(SourceEndOfText));
}

// The command lines of an item that has no command file: they run nothing.
inline constexpr std::string_view NoCommandLines[] = {"ECHO OFF", "CLS"};

// The column counter of a statement group.
class WrapCounter {
 public:
  void StartGroup() { column_ = 0; }
  // Whether a piece of `length` characters starts a new line.
  bool Wraps(std::size_t length) const { return column_ + length > SourceWrapColumn; }
  // Counts a piece written (after its wrap, if it wraps).
  void Add(std::size_t length) {
    if (Wraps(length)) column_ = ContinuationIndent.size();
    column_ += length;
  }

 private:
  std::size_t column_ = 0;
};

using SourceText = ui::FixedText<MaxSourceText>;

// Every apostrophe doubled, nothing else added, the result cut to 255 characters. A text
// that needs no change is `text` itself; another is put in `room`.
std::string_view QuoteSourceText(std::string_view text, SourceText& room);
// The reverse: a doubled apostrophe is one; a single one (a hand edit, or a pair the cut
// split) stays one. A text without apostrophes is `quoted` itself; another is put in `room`.
std::string_view UnquoteSourceText(std::string_view quoted, SourceText& room);

}  // namespace menu
