#include "menu/source/SourceScanner.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace menu {
namespace {

// Eight bytes of the text as one number, the first byte lowest.
std::uint64_t LoadEight(const char* at) {
  std::uint64_t chunk = 0;
  std::memcpy(&chunk, at, 8);
  if constexpr (std::endian::native == std::endian::big) chunk = __builtin_bswap64(chunk);
  return chunk;
}

constexpr std::uint64_t EachByte(char ch) {
  return 0x0101010101010101u * static_cast<unsigned char>(ch);
}

// The place of the lowest byte whose high bit is set in `marks` (not 0).
std::size_t FirstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// The first LF, sixteen bytes at a time where the machine compares them at once, else eight:
// lines are short, and a call to memchr a line cost more than the search itself.
}  // namespace

std::size_t FindSourceLineEnd(const char* text, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lineEnds = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineEnds)));
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found));
  }
#endif
  for (; i + 8 <= size; i += 8) {
    const std::uint64_t other = LoadEight(text + i) ^ EachByte('\n');
    // A byte's high bit for each byte that is 0; a wrong mark only above a right one.
    const std::uint64_t zeros = (other - EachByte(1)) & ~other & EachByte('\x80');
    if (zeros != 0) return i + FirstMarked(zeros);
  }
  for (; i < size; ++i) {
    if (text[i] == '\n') return i;
  }
  return size;
}

namespace {

// The first LF of the `size` bytes at `text` (or `size`), and whether an apostrophe comes
// before it, in one pass.
std::size_t FindQuotedLineEnd(const char* text, std::size_t size, bool& quoted) {
  std::size_t i = 0;
  quoted = false;
#if defined(__SSE2__)
  const __m128i lineEnds = _mm_set1_epi8('\n');
  const __m128i apostrophes = _mm_set1_epi8('\'');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineEnds)));
    const auto marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, apostrophes)));
    if (ends != 0) {
      // The marks below the first line end.
      quoted = quoted || (marks & (ends - 1) & ~ends) != 0;
      return i + static_cast<std::size_t>(std::countr_zero(ends));
    }
    quoted = quoted || marks != 0;
  }
#endif
  for (; i < size && text[i] != '\n'; ++i) quoted = quoted || text[i] == '\'';
  return i;
}

// Whether a line of up to 32 bytes holds an apostrophe, with 32 bytes from its start in the
// text: so the !ITEM line of a block (the block's lines come after it), whose name is then
// unquoted only when it holds one.
bool ShortLineQuoted(std::string_view line, [[maybe_unused]] std::size_t readable) {
#if defined(__SSE2__)
  if (line.size() <= 32 && readable >= 32) {
    const __m128i apostrophes = _mm_set1_epi8('\'');
    const auto marks = [&](std::size_t at) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
      return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, apostrophes)));
    };
    const std::uint64_t found = marks(0) | std::uint64_t{marks(16)} << 16;
    return (found & ((std::uint64_t{1} << line.size()) - 1)) != 0;
  }
#endif
  return line.find('\'') != std::string_view::npos;
}

// Whether `text` starts with `prefix`, byte for byte; the pieces compared are longer than
// eight bytes mostly, and shorter than a call to memcmp costs.
bool SameBytesAtStart(std::string_view text, std::string_view prefix) {
  const std::size_t n = prefix.size();
  if (text.size() < n) return false;
  if (n >= 8) {
    return LoadEight(text.data()) == LoadEight(prefix.data()) &&
           LoadEight(text.data() + n - 8) == LoadEight(prefix.data() + n - 8) &&
           (n <= 16 || text.substr(8, n - 16) == prefix.substr(8, n - 16));
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] != prefix[i]) return false;
  }
  return true;
}

// A command line without its indent: up to CommandIndent's length of blanks.
std::string_view CommandText(std::string_view line) {
  std::size_t indent = 0;
  while (indent < CommandIndent.size() && indent < line.size() && IsSourceBlank(line[indent])) {
    ++indent;
  }
  return line.substr(indent);
}

bool IsEndDos(std::string_view line) {
  return !line.empty() && line[0] == '!' && StartsWithWord(line, "!ENDDOS");
}

// Past this magnitude one more digit leaves every range a field has, so no digit overflows.
constexpr std::uint32_t MaxMagnitudeBeforeDigit = 214748364u;
constexpr std::uint32_t MaxPositive = 2147483647u;

}  // namespace

std::string_view TrimSourceLeft(std::string_view text) {
  std::size_t i = 0;
  while (i + 8 <= text.size()) {
    const std::uint64_t other = LoadEight(text.data() + i) ^ EachByte(' ');
    if (other != 0) {
      // Any bit of a byte that is no space marks it.
      i += static_cast<std::size_t>(std::countr_zero(other)) / 8;
      break;
    }
    i += 8;
  }
  while (i < text.size() && IsSourceBlank(text[i])) ++i;
  return text.substr(i);
}

std::size_t KeywordLength(std::string_view text) {
  std::size_t end = 1;
  while (end < text.size() &&
         ((text[end] >= 'A' && text[end] <= 'Z') || (text[end] >= 'a' && text[end] <= 'z'))) {
    ++end;
  }
  return end;
}

NumberFault ReadSourceNumber(std::string_view text, std::int32_t low, std::int32_t high,
                             std::int32_t& value) {
  text = TrimSourceRight(text);
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.empty() || (negative && low >= 0)) return NumberFault::Range;
  if (IsSourceBlank(digits[0])) return NumberFault::Form;
  std::uint32_t magnitude = 0;
  bool tooLarge = false;
  for (char ch : digits) {
    const auto digit = static_cast<unsigned char>(ch - '0');
    if (digit > 9) return NumberFault::Range;
    if (magnitude > MaxMagnitudeBeforeDigit) {
      tooLarge = true;
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  // "0" is the only number that starts with 0, and it has no sign.
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return NumberFault::Form;
  if (tooLarge || magnitude > MaxPositive + (negative ? 1u : 0u)) return NumberFault::Range;
  // Modular, so that the magnitude of the lowest number turns into it.
  const auto number = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  if (number < low || number > high) return NumberFault::Range;
  value = number;
  return NumberFault::None;
}

std::string NumberFaultText(std::string_view label, NumberFault fault, std::int32_t low,
                            std::int32_t high) {
  std::string text(label);
  if (fault == NumberFault::Form)
    return text.append(" needs its number without leading zeros or blanks");
  return text.append(" needs a number from ")
      .append(std::to_string(low))
      .append(" to ")
      .append(std::to_string(high));
}

bool ParseSourceFlag(std::string_view text, bool& value) {
  text = TrimSource(text);
  if (SameWord(text, "TRUE")) {
    value = true;
  } else if (SameWord(text, "FALSE")) {
    value = false;
  } else {
    return false;
  }
  return true;
}

SourceLines::SourceLines(std::string_view text) : walk_(text) {
  Advance();
}

void SourceLines::Skip(std::size_t length, std::int32_t count) {
  walk_.MoveTo(nextStart_ + length);
  next_.Number += count - 1;
  Advance();
}

void SourceLines::Advance() {
  nextStart_ = walk_.Offset();
  std::string_view line;
  atEnd_ = !walk_.Next(line);
  if (atEnd_) {
    ++next_.Number;
    return;
  }
  next_ = {line, next_.Number + 1, {}};
}

bool SourceScanner::Fail(std::int32_t line, std::string_view message) {
  Error.assign(fileName_).append(":").append(std::to_string(line)).append(": ").append(message);
  return false;
}

bool SourceScanner::FailAtEnd(std::string_view message) {
  return Fail(lines_.LastNumber(), message);
}

bool SourceScanner::Number(std::int32_t line, std::string_view text, std::string_view label,
                           std::int32_t low, std::int32_t high, std::int32_t& value,
                           std::string_view rangeMessage) {
  const NumberFault fault = ReadSourceNumber(text, low, high, value);
  if (fault == NumberFault::None) return true;
  if (fault == NumberFault::Range && !rangeMessage.empty()) return Fail(line, rangeMessage);
  return Fail(line, NumberFaultText(label, fault, low, high));
}

bool SourceScanner::NextStatement(SourceLine& line) {
  while (!lines_.AtEnd()) {
    line = lines_.Take();
    line.Statement = TrimSourceLeft(line.Text);
    if (!line.Statement.empty()) return true;
  }
  return false;
}

bool SourceScanner::LabelLine(const SourcePiece& piece, SourceLine& line, std::string_view& value) {
  // The line as the generator writes it, indent and all, is known with one comparison.
  if (!lines_.AtEnd() && lines_.Peek().Text.starts_with(piece.Text)) {
    line = lines_.Take();
    line.Statement = line.Text.substr(piece.Text.size() - piece.Label.size());
    value = line.Text.substr(piece.Text.size());
    return true;
  }
  const std::string_view label = piece.Label;
  if (!NextStatement(line)) return FailAtEnd(std::string(label).append(" missing at the end"));
  value = line.Statement;
  if (!TakeWord(value, label)) return Fail(line.Number, "expected " + std::string(label));
  return true;
}

bool SourceScanner::NumberField(const SourcePiece& piece, std::int32_t low, std::int32_t high,
                                WrapCounter& counter, std::int32_t& value) {
  SourceLine line;
  std::string_view text;
  if (!LabelLine(piece, line, text)) return false;
  counter.Add(piece.Text.size());
  // A number the generator wrapped stands on the next line after its indent.
  if (TrimSourceRight(text).empty() && !lines_.AtEnd()) {
    const std::string_view next = TrimSourceLeft(lines_.Peek().Text);
    if (ReadSourceNumber(next, low, high, value) == NumberFault::None) {
      lines_.Take();
      text = next;
    }
  }
  if (!Number(line.Number, text, piece.Label, low, high, value)) return false;
  counter.Add(TrimSourceRight(text).size());
  return true;
}

bool SourceScanner::FlagField(const SourcePiece& piece, bool& value) {
  SourceLine line;
  std::string_view text;
  if (!LabelLine(piece, line, text)) return false;
  if (!ParseSourceFlag(text, value)) {
    return Fail(line.Number, std::string(piece.Label) + " needs TRUE or FALSE");
  }
  return true;
}

bool SourceScanner::DosLine(SourceLine& line, std::string_view after) {
  if (!lines_.AtEnd() && lines_.Peek().Text.starts_with(DosStart.substr(0, 5))) {
    line = lines_.Take();
    return true;
  }
  if (!NextStatement(line)) return FailAtEnd("!DOS missing at the end");
  const std::string_view dos = line.Statement;
  if (!StartsWithWord(dos, "!DOS") || (dos.size() > 4 && dos[4] != ';' && !IsSourceBlank(dos[4]))) {
    return Fail(line.Number, "expected !DOS after " + std::string(after));
  }
  return true;
}

bool SourceScanner::CommandBlock(const SourceLine& dosLine, std::vector<std::string_view>& lines) {
  lines.clear();
  while (!lines_.AtEnd()) {
    const SourceLine line = lines_.Take();
    if (IsEndDos(line.Text)) return true;
    const std::string_view text = CommandText(line.Text);
    if (text.size() > MaxSourceCommandLine) {
      return Fail(line.Number, "a DOS command line longer than " +
                                   std::to_string(MaxSourceCommandLine) + " characters");
    }
    lines.push_back(text);
  }
  return Fail(dosLine.Number, "!DOS without its !ENDDOS");
}

namespace {

// The text ahead read from its start as the generator writes an item block, without looking
// for line ends where the writer's own line tells where it ends.
class BlockCursor {
 public:
  explicit BlockCursor(std::string_view text)
      : start_(text.data()), at_(text.data()), end_(text.data() + text.size()) {}

  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
  std::size_t Offset() const { return static_cast<std::size_t>(at_ - start_); }
  std::int32_t Lines() const { return lines_; }
  std::string_view Rest() const { return {at_, Left()}; }

  // Passes over `piece` where it stands next.
  bool Take(std::string_view piece) {
    if (!SameBytesAtStart({at_, Left()}, piece)) return false;
    at_ += piece.size();
    return true;
  }
  // Passes over the generator's indent of a command line where it stands next.
  bool TakeIndent() {
    constexpr std::size_t n = CommandIndent.size();
    static_assert(n < 8 && CommandIndent.find_first_not_of(' ') == std::string_view::npos);
    if (Left() < 8) return Take(CommandIndent);
    if (((LoadEight(at_) ^ EachByte(' ')) & ((std::uint64_t{1} << (8 * n)) - 1)) != 0) return false;
    at_ += n;
    return true;
  }
  // Passes over a line end (LF, or CR and LF) where it stands next.
  bool TakeLineEnd() {
    if (at_ != end_ && *at_ == '\r') ++at_;
    if (at_ == end_ || *at_ != '\n') return false;
    ++at_;
    ++lines_;
    return true;
  }
  // A number as the generator writes it, all of its line: a '-' and digits, no leading zero
  // but in "0"; nine digits at most, which no field of an item block needs more of.
  bool NumberLine(std::int32_t& value) {
    const bool negative = at_ != end_ && *at_ == '-';
    if (negative) ++at_;
    const char* first = at_;
    std::int32_t magnitude = 0;
    while (at_ != end_ && static_cast<unsigned char>(*at_ - '0') <= 9 && at_ - first < 9) {
      magnitude = magnitude * 10 + (*at_ - '0');
      ++at_;
    }
    const std::ptrdiff_t digits = at_ - first;
    if (digits == 0 || (*first == '0' && (digits > 1 || negative))) return false;
    value = negative ? -magnitude : magnitude;
    return TakeLineEnd();
  }
  // The rest of the line, its end passed over as LineWalk does.
  std::string_view Line() { return TakeLineOf(FindSourceLineEnd(at_, Left())); }
  // Line(), and whether it holds an apostrophe.
  std::string_view QuotedLine(bool& quoted) {
    return TakeLineOf(FindQuotedLineEnd(at_, Left(), quoted));
  }
  // Passes over the line of `piece` when that is all of it.
  bool TakeLine(std::string_view piece) {
    const char* first = at_;
    if (Take(piece) && TakeLineEnd()) return true;
    at_ = first;
    return false;
  }

 private:
  // The line of `length` bytes from here (its LF not counted), passed over with its end.
  std::string_view TakeLineOf(std::size_t length) {
    const char* first = at_;
    at_ += length == Left() ? length : length + 1;
    if (length > 0 && first[length - 1] == '\r') --length;
    ++lines_;
    return {first, length};
  }

  const char* start_;
  const char* at_;
  const char* end_;
  std::int32_t lines_ = 0;
};

}  // namespace

bool SourceScanner::FindItemBlock(std::span<const SourcePiece, ItemBlock::FieldCount> pieces,
                                  ItemBlock& block, std::vector<std::string_view>& lines) const {
  const std::string_view ahead = lines_.Ahead();
  BlockCursor cursor(lines_.AfterNext());
  // The numbers end their lines; the last field, the help line, is a text.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!cursor.Take(pieces[i].Text) || !cursor.NumberLine(block.Numbers[i])) return false;
  }
  if (!cursor.Take(pieces.back().Text)) return false;
  block.Text = cursor.QuotedLine(block.TextQuoted);
  block.AheadQuoted = ShortLineQuoted(lines_.Peek().Text, ahead.size());
  if (!cursor.TakeLine(DosStart)) {
    if (!cursor.Take(DosStart.substr(0, 5))) return false;
    cursor.Line();
  }
  lines.clear();
  while (cursor.Left() != 0) {
    // Only a line that starts with ! may end the block.
    const bool generatedEnd = cursor.Rest()[0] == '!' && cursor.TakeLine(DosEnd);
    if (generatedEnd || IsEndDos(cursor.Rest())) {
      if (!generatedEnd) cursor.Line();
      block.Length = static_cast<std::size_t>(cursor.Rest().data() - ahead.data());
      block.Lines = cursor.Lines() + 1;
      return true;
    }
    const std::string_view text = cursor.TakeIndent() ? cursor.Line() : CommandText(cursor.Line());
    if (text.size() > MaxSourceCommandLine) return false;
    lines.push_back(text);
  }
  return false;
}

}  // namespace menu
