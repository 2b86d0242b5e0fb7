// The reader walks the file line by line, one statement group at a time, and builds as it
// goes; the first fault ends the walk and the half-built menu is dropped. Where the generator
// may have wrapped a value to the next line (a label that ends its line), the reader follows
// the generator's own column counter, so that a generated file is read exactly as written; a
// value wrapped by hand where the counter would not have wrapped it is still taken when the
// next line is no label.
#include "menu/source/MenuSourceReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "menu/LibraryFormat.h"
#include "menu/SubmenuGeometry.h"
#include "menu/source/SourceFormat.h"

namespace menu {
namespace {

constexpr char CtrlZ = 0x1A;

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t';
}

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

// The first LF, eight bytes at a time: lines are short, and a call to memchr a line cost more
// than the search itself.
std::size_t FindLineEnd(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    const std::uint64_t other = LoadEight(text.data() + i) ^ EachByte('\n');
    // A byte's high bit for each byte that is 0; a wrong mark only above a right one.
    const std::uint64_t zeros = (other - EachByte(1)) & ~other & EachByte('\x80');
    if (zeros != 0) return i + FirstMarked(zeros);
  }
  for (; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

// Indents are runs of spaces: they are passed over eight bytes at a time.
std::string_view TrimLeft(std::string_view text) {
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
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

std::string_view TrimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

std::string_view Trim(std::string_view text) {
  return TrimRight(TrimLeft(text));
}

// Keywords and labels are ASCII, which no other letter upper-cases to: comparing them ignoring
// ASCII case is comparing them ignoring case.
char AsciiUpper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool SameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  if (text == word) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != word[i] && AsciiUpper(text[i]) != AsciiUpper(word[i])) return false;
  }
  return true;
}

// Whether `text` starts with `word`, ignoring case; on success `text` is what follows it.
bool TakeWord(std::string_view& text, std::string_view word) {
  if (text.size() < word.size() || !SameWord(text.substr(0, word.size()), word)) return false;
  text.remove_prefix(word.size());
  return true;
}

bool StartsWithWord(std::string_view text, std::string_view word) {
  return TakeWord(text, word);
}

// A decimal number (a leading '-' only where `low` is negative) inside [low, high]. At most
// twelve characters, so the digits cannot overflow.
bool ParseNumber(std::string_view text, long long low, long long high, long long& value) {
  text = Trim(text);
  if (text.empty() || text.size() > 12) return false;
  const bool negative = text[0] == '-';
  if (negative && (low >= 0 || text.size() == 1)) return false;
  long long number = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const auto digit = static_cast<unsigned char>(text[i] - '0');
    if (digit > 9) return false;
    number = number * 10 + digit;
  }
  value = negative ? -number : number;
  return value >= low && value <= high;
}

bool ParseFlag(std::string_view text, bool& value) {
  text = Trim(text);
  if (SameWord(text, "TRUE")) {
    value = true;
  } else if (SameWord(text, "FALSE")) {
    value = false;
  } else {
    return false;
  }
  return true;
}

// A piece the generator writes at the start of a line of a group, and the label in it (the
// piece without its indent) that a reader looks for.
struct Piece {
  consteval Piece(const char* text) : Text(text), Label(Text.substr(Text.find_first_not_of(' '))) {}
  std::string_view Text;
  std::string_view Label;
};

constexpr Piece DisplayPiece = "      DISPLAY=";

struct Line {
  std::string_view Text;
  int Number = 0;
  std::string_view Statement;  // the text after its leading blanks (set by NextStatement)
};

// The file's lines, one ahead: lines end at LF, with a CR before it dropped; a Ctrl-Z ends
// the text; a last line without its end counts.
class SourceLines {
 public:
  explicit SourceLines(std::string_view text) : rest_(text.substr(0, text.find(CtrlZ))) {
    Advance();
  }
  bool AtEnd() const { return atEnd_; }
  // The line that comes next (when not at the end).
  const Line& Peek() const { return next_; }
  Line Take() {
    const Line line = next_;
    Advance();
    return line;
  }
  // The number of the last line taken, or 1 for a text without lines.
  int LastNumber() const { return next_.Number > 1 ? next_.Number - 1 : 1; }

 private:
  void Advance() {
    atEnd_ = rest_.empty();
    if (atEnd_) {
      ++next_.Number;
      return;
    }
    const std::size_t end = FindLineEnd(rest_);
    std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    next_ = {line, next_.Number + 1, {}};
  }

  std::string_view rest_;
  Line next_;
  bool atEnd_ = false;
};

// What is known of an open submenu until its !POP.
struct Level {
  int StartLine = 0;
  bool HasItem = false;
  bool ItemHasChild = false;
  bool HasMode = false;
  bool Shadow = false;
  int Width = 0;  // 0: none given
  int Height = 0;
};

// The length of a statement's keyword: the ! and the letters after it.
std::size_t KeywordLength(std::string_view text) {
  std::size_t end = 1;
  while (end < text.size() &&
         ((text[end] >= 'A' && text[end] <= 'Z') || (text[end] >= 'a' && text[end] <= 'z'))) {
    ++end;
  }
  return end;
}

class SourceParser {
 public:
  SourceParser(std::string_view text, std::string_view fileName)
      : lines_(text), fileName_(fileName) {}

  bool Parse(MenuSource& source);
  std::string Error;

 private:
  bool Fail(int line, std::string_view message);
  bool FailAtEnd(std::string_view message);
  bool MemoryFailed(int line);

  // The next line that is not blank, taken; false at the end.
  bool NextStatement(Line& line);
  // The next non-blank line must hold `piece`'s label; `value` is what follows it.
  bool LabelLine(const Piece& piece, Line& line, std::string_view& value);
  // A text the generator may have wrapped: `value` is what its label's line holds; when that
  // is nothing, the next line may hold the text after the continuation indent.
  template <typename IsNextStatement>
  std::string_view WrappedText(std::string_view value, const WrapCounter& counter,
                               const IsNextStatement& isNext);
  // A number field on its own line; the number may have been wrapped to the next line.
  bool NumberField(const Piece& piece, long long low, long long high, WrapCounter& counter,
                   long long& value);
  bool FlagField(const Piece& piece, bool& value);

  bool Statement(const Line& line);
  bool SubmenuStatement(const Line& line, std::string_view keyword, std::string_view rest);
  bool NewSlot(const Line& line, std::string_view keyword, std::span<const bool> given,
               std::string_view& rest, std::size_t& slot);
  bool ColorSection(const Line& line, std::string_view rest);
  bool FrameLine(const Line& line, std::string_view rest);
  bool SubmenuStart(const Line& line, std::string_view rest);
  bool SubmenuMayStart(const Line& line);
  bool ModeLines(const Line& line, std::string_view rest);
  bool SizeLine(const Line& line, std::string_view rest, bool width);
  bool Item(const Line& line, std::string_view rest);
  // The lines up to !ENDDOS, without their indent, into lineViews_.
  bool CommandBlock(const Line& dosLine);
  bool SubmenuEnd(const Line& line, std::string_view rest);

  SourceLines lines_;
  SourceText room_, secondRoom_;             // unquoted texts with apostrophes
  std::vector<std::string_view> lineViews_;  // the command lines of an item as they come
  std::string_view fileName_;

  std::array<FrameChars, MaxSourceFrames> frames_{};
  std::array<bool, MaxSourceFrames> frameGiven_{};
  std::array<MenuColors, MaxSourceColors> colors_{};
  std::array<bool, MaxSourceColors> colorsGiven_{};

  MenuHandle menu_;
  SourceCommands commands_;
  std::array<Level, MaxSubmenuDepth> levels_{};
  int depth_ = 0;
  bool rootEnded_ = false;
};

bool SourceParser::Fail(int line, std::string_view message) {
  Error.assign(fileName_).append(":").append(std::to_string(line)).append(": ").append(message);
  return false;
}

bool SourceParser::FailAtEnd(std::string_view message) {
  return Fail(lines_.LastNumber(), message);
}

bool SourceParser::MemoryFailed(int line) {
  if (!MenuErrorPending()) return false;
  MenuError();
  Fail(line, "not enough memory for the menu");
  return true;
}

bool SourceParser::NextStatement(Line& line) {
  while (!lines_.AtEnd()) {
    line = lines_.Take();
    line.Statement = TrimLeft(line.Text);
    if (!line.Statement.empty()) return true;
  }
  return false;
}

bool SourceParser::LabelLine(const Piece& piece, Line& line, std::string_view& value) {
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

template <typename IsNextStatement>
std::string_view SourceParser::WrappedText(std::string_view value, const WrapCounter& counter,
                                           const IsNextStatement& isNext) {
  if (!value.empty() || lines_.AtEnd()) return value;
  const std::string_view following = lines_.Peek().Text;
  if (!following.starts_with(ContinuationIndent)) return value;
  const std::string_view text = following.substr(ContinuationIndent.size());
  if (!counter.Wraps(text.size()) && isNext(TrimLeft(following))) return value;
  lines_.Take();
  return text;
}

bool SourceParser::NumberField(const Piece& piece, long long low, long long high,
                               WrapCounter& counter, long long& value) {
  Line line;
  std::string_view text;
  if (!LabelLine(piece, line, text)) return false;
  counter.Add(piece.Text.size());
  text = Trim(text);
  if (text.empty() && !lines_.AtEnd() && ParseNumber(lines_.Peek().Text, low, high, value)) {
    text = Trim(lines_.Take().Text);
  }
  if (!ParseNumber(text, low, high, value)) {
    return Fail(line.Number, std::string(piece.Label) + " needs a number from " +
                                 std::to_string(low) + " to " + std::to_string(high));
  }
  counter.Add(text.size());
  return true;
}

bool SourceParser::FlagField(const Piece& piece, bool& value) {
  Line line;
  std::string_view text;
  if (!LabelLine(piece, line, text)) return false;
  if (!ParseFlag(text, value)) {
    return Fail(line.Number, std::string(piece.Label) + " needs TRUE or FALSE");
  }
  return true;
}

// The "N;" after !COLOR or !FRAME: a slot of `given` not yet taken, with `rest` left after the ;.
bool SourceParser::NewSlot(const Line& line, std::string_view keyword, std::span<const bool> given,
                           std::string_view& rest, std::size_t& slot) {
  const std::size_t semicolon = rest.find(';');
  long long number = 0;
  if (semicolon == std::string_view::npos ||
      !ParseNumber(rest.substr(0, semicolon), 1, static_cast<long long>(given.size()), number)) {
    return Fail(line.Number, std::string(keyword) + " needs a number from 1 to " +
                                 std::to_string(given.size()) + " and ;");
  }
  rest.remove_prefix(semicolon + 1);
  slot = static_cast<std::size_t>(number - 1);
  if (given[slot])
    return Fail(line.Number, std::string(keyword) + std::to_string(number) + " again");
  return true;
}

bool SourceParser::ColorSection(const Line& line, std::string_view rest) {
  static constexpr Piece Labels[] = {
      "HEADER=", "BODY=", "SELECT=", "HILITE=", "HELP=", "DISABLE=", "SHADOW="};
  std::size_t slot = 0;
  if (!NewSlot(line, "!COLOR", colorsGiven_, rest, slot)) return false;
  const std::size_t number = slot + 1;
  MenuColors colors;
  long long value = 0;
  if (!TakeWord(rest, "FRAME=") || !ParseNumber(rest, 0, 255, value)) {
    return Fail(line.Number, "FRAME= needs a number from 0 to 255");
  }
  ColorSlot(colors, 0) = static_cast<std::uint8_t>(value);
  WrapCounter unused;
  for (int i = 0; i < 7; ++i) {
    if (!NumberField(Labels[i], 0, 255, unused, value)) return false;
    ColorSlot(colors, i + 1) = static_cast<std::uint8_t>(value);
  }
  const std::string end = "!ENDCOLOR" + std::to_string(number) + ";";
  Line endLine;
  if (!NextStatement(endLine)) return FailAtEnd(end + " missing at the end");
  if (!SameWord(TrimRight(endLine.Statement), end)) {
    return Fail(endLine.Number, "expected " + end);
  }
  colors_[slot] = colors;
  colorsGiven_[slot] = true;
  return true;
}

bool SourceParser::FrameLine(const Line& line, std::string_view rest) {
  std::size_t slot = 0;
  if (!NewSlot(line, "!FRAME", frameGiven_, rest, slot)) return false;
  const std::size_t number = slot + 1;
  FrameChars frame = ui::NoFrameChars;
  if (!SameWord(TrimRight(rest), "NoFrame")) {
    if (rest.size() < frame.size() || !Trim(rest.substr(frame.size())).empty()) {
      return Fail(line.Number,
                  "!FRAME" + std::to_string(number) + " needs six frame characters or NoFrame");
    }
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(rest[i]);
  }
  frames_[slot] = frame;
  frameGiven_[slot] = true;
  return true;
}

// A submenu starts as the root, or as the child of its parent's last item, which has none yet.
bool SourceParser::SubmenuMayStart(const Line& line) {
  if (rootEnded_) return Fail(line.Number, "!SUBMENU after the last !POP");
  if (depth_ == MaxSubmenuDepth) return Fail(line.Number, "submenus nested deeper than 64");
  if (depth_ > 0 && !levels_[depth_ - 1].HasItem) {
    return Fail(line.Number, "!SUBMENU before the first !ITEM of its !SUBMENU");
  }
  if (depth_ > 0 && levels_[depth_ - 1].ItemHasChild) {
    return Fail(line.Number, "a second !SUBMENU for one !ITEM");
  }
  return true;
}

bool SourceParser::SubmenuStart(const Line& line, std::string_view rest) {
  if (!SubmenuMayStart(line)) return false;
  // X, Y, H, O, F and C in this order, each ended by a comma, then T= and the title.
  static constexpr std::string_view Fields[] = {"X=", "Y=", "H=", "O=", "F=", "C="};
  std::array<std::string_view, 6> values;
  const std::size_t lineLength = rest.size();
  if (!TakeWord(rest, ";")) return Fail(line.Number, "expected ; after !SUBMENU");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t comma = rest.find(',');
    if (!TakeWord(rest, Fields[i]) || comma == std::string_view::npos) {
      return Fail(line.Number, "!SUBMENU needs " + std::string(Fields[i]) + " and a comma");
    }
    values[i] = rest.substr(0, rest.find(','));
    rest.remove_prefix(values[i].size() + 1);
  }
  if (!TakeWord(rest, "T=")) return Fail(line.Number, "!SUBMENU needs T= last");

  long long left = 0, top = 0, helpRow = 0, frameNumber = 0, colorNumber = 0;
  if (!ParseNumber(values[0], 0, 255, left))
    return Fail(line.Number, "X= needs a number from 0 to 255");
  if (!ParseNumber(values[1], 0, 255, top))
    return Fail(line.Number, "Y= needs a number from 0 to 255");
  if (!ParseNumber(values[2], 0, 255, helpRow))
    return Fail(line.Number, "H= needs a number from 0 to 255");
  const std::string_view o = Trim(values[3]);
  if (!SameWord(o, "V") && !SameWord(o, "H")) {
    return Fail(line.Number, "O= needs V or H");
  }
  if (!ParseNumber(values[4], 1, MaxSourceFrames, frameNumber) ||
      !frameGiven_[static_cast<std::size_t>(frameNumber - 1)]) {
    return Fail(line.Number, "F= names no !FRAME given before");
  }
  if (!ParseNumber(values[5], 1, MaxSourceColors, colorNumber) ||
      !colorsGiven_[static_cast<std::size_t>(colorNumber - 1)]) {
    return Fail(line.Number, "C= names no !COLOR given before");
  }
  WrapCounter counter;
  counter.Add(std::string_view("!SUBMENU").size() + lineLength - rest.size());
  const std::string_view title =
      WrappedText(rest, counter, [](std::string_view next) { return next.starts_with('!'); });

  if (!menu_) {
    menu_ = CreateMenu({}, nullptr);
    if (MemoryFailed(line.Number)) return false;
  }
  AddSubmenu(static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(top),
             static_cast<std::uint8_t>(helpRow),
             SameWord(o, "H") ? Orientation::Horizontal : Orientation::Vertical,
             frames_[static_cast<std::size_t>(frameNumber - 1)],
             colors_[static_cast<std::size_t>(colorNumber - 1)], UnquoteSourceText(title, room_));
  if (MemoryFailed(line.Number)) return false;
  if (depth_ > 0) levels_[depth_ - 1].ItemHasChild = true;
  levels_[depth_++] = Level{.StartLine = line.Number};
  return true;
}

bool SourceParser::ModeLines(const Line& line, std::string_view rest) {
  Level& level = levels_[depth_ - 1];
  if (level.HasMode) return Fail(line.Number, "a second !MODE in one !SUBMENU");
  bool explode = false, shadow = false, noise = false;
  if (!TakeWord(rest, ";EXPLODE=") || !ParseFlag(rest, explode)) {
    return Fail(line.Number, "!MODE needs ;EXPLODE= and TRUE or FALSE");
  }
  if (!FlagField("SHADOW=", shadow) || !FlagField("NOISE=", noise)) return false;
  SubmenuWindow& window = menu_->Active->Window;
  window.Explode = explode;
  window.Noise = noise;
  level.Shadow = shadow;
  level.HasMode = true;
  return true;
}

bool SourceParser::SizeLine(const Line& line, std::string_view rest, bool width) {
  const std::string_view keyword = width ? "!WIDTH" : "!HEIGHT";
  int& size = width ? levels_[depth_ - 1].Width : levels_[depth_ - 1].Height;
  if (size != 0) return Fail(line.Number, "a second " + std::string(keyword) + " in one !SUBMENU");
  long long value = 0;
  if (!TakeWord(rest, ";") || !ParseNumber(rest, 1, 256, value)) {
    return Fail(line.Number, std::string(keyword) + " needs ; and a number from 1 to 256");
  }
  size = static_cast<int>(value);
  return true;
}

bool SourceParser::CommandBlock(const Line& dosLine) {
  lineViews_.clear();
  while (!lines_.AtEnd()) {
    const std::string_view text = lines_.Take().Text;
    if (StartsWithWord(text, "!ENDDOS")) return true;
    std::size_t indent = 0;
    while (indent < CommandIndent.size() && indent < text.size() && IsBlank(text[indent])) {
      ++indent;
    }
    lineViews_.push_back(text.substr(indent));
  }
  return Fail(dosLine.Number, "!DOS without its !ENDDOS");
}

bool SourceParser::Item(const Line& line, std::string_view rest) {
  constexpr std::string_view NamePiece = "!ITEM;NAME=";
  if (!TakeWord(rest, NamePiece.substr(std::string_view("!ITEM").size()))) {
    return Fail(line.Number, "!ITEM needs ;NAME=");
  }
  WrapCounter counter;
  counter.Add(NamePiece.size());
  const std::string_view name = WrappedText(rest, counter, [](std::string_view next) {
    return StartsWithWord(next, DisplayPiece.Label);
  });
  counter.Add(name.size());
  long long position = 0, selectPos = 0, key = 0;
  if (!NumberField(DisplayPiece, 0, 255, counter, position) ||
      !NumberField("      SELECT=", 0, 255, counter, selectPos) ||
      !NumberField("      KEY=", INT32_MIN, INT32_MAX, counter, key)) {
    return false;
  }
  constexpr Piece HelpPiece = "      HELP=";
  Line helpLine;
  std::string_view help;
  if (!LabelLine(HelpPiece, helpLine, help)) return false;
  counter.Add(HelpPiece.Text.size());
  help = WrappedText(help, counter,
                     [](std::string_view next) { return StartsWithWord(next, "!DOS"); });

  Line dosLine;
  if (!lines_.AtEnd() && lines_.Peek().Text.starts_with(DosStart.substr(0, 5))) {
    dosLine = lines_.Take();
  } else {
    if (!NextStatement(dosLine)) return FailAtEnd("!DOS missing at the end");
    const std::string_view dos = dosLine.Statement;
    if (!StartsWithWord(dos, "!DOS") || (dos.size() > 4 && dos[4] != ';' && !IsBlank(dos[4]))) {
      return Fail(dosLine.Number, "expected !DOS after HELP=");
    }
  }
  if (!CommandBlock(dosLine)) return false;
  const auto itemKey = static_cast<ItemKey>(key);
  if (!commands_.Add(itemKey, lineViews_)) {
    return Fail(line.Number, "KEY=" + std::to_string(key) + " again with other DOS commands");
  }
  AddMenuItemUnclamped(UnquoteSourceText(name, room_), static_cast<std::uint8_t>(position),
                       static_cast<std::uint8_t>(selectPos), itemKey,
                       UnquoteSourceText(help, secondRoom_));
  if (MemoryFailed(line.Number)) return false;
  levels_[depth_ - 1].HasItem = true;
  levels_[depth_ - 1].ItemHasChild = false;
  return true;
}

// The box grows to the width and height given only now, and is clamped once with the shadow
// the submenu ends with, as a library read does.
bool SourceParser::SubmenuEnd(const Line& line, std::string_view rest) {
  if (!Trim(rest).empty()) return Fail(line.Number, "nothing may follow !POP on its line");
  const Level& level = levels_[depth_ - 1];
  Submenu& submenu = *menu_->Active;
  submenu.Window.Shadow = level.Shadow;
  SetLowerRight(submenu, std::max<int>(submenu.Right, submenu.Left + level.Width - 1),
                std::max<int>(submenu.Bottom, submenu.Top + level.Height - 1));
  ClampSubmenu(submenu);
  EndSubmenu();
  if (--depth_ == 0) rootEnded_ = true;
  return true;
}

// The statements that stand inside a submenu.
bool SourceParser::SubmenuStatement(const Line& line, std::string_view keyword,
                                    std::string_view rest) {
  if (depth_ == 0) return Fail(line.Number, std::string(keyword) + " outside a !SUBMENU");
  if (keyword == "!MODE") return ModeLines(line, rest);
  if (keyword == "!ITEM") return Item(line, rest);
  if (keyword == "!POP") return SubmenuEnd(line, rest);
  return SizeLine(line, rest, keyword == "!WIDTH");
}

bool SourceParser::Statement(const Line& line) {
  std::string_view text = line.Statement;
  if (text.empty() || text[0] != '!') {
    return Fail(line.Number, "expected a statement starting with !");
  }
  // Most statements are items as the generator writes them: known without the keyword's copy.
  constexpr std::string_view ItemKeyword = "!ITEM";
  if (depth_ > 0 && text.starts_with(ItemKeyword) && text.size() > ItemKeyword.size() &&
      text[ItemKeyword.size()] == ';') {
    return Item(line, text.substr(ItemKeyword.size()));
  }
  const std::size_t end = KeywordLength(text);
  // Upper-cased in a copy compared as a view: sizes first, so most comparisons end at once.
  std::string upper(text.substr(0, end));
  for (char& ch : upper) ch = AsciiUpper(ch);
  const std::string_view keyword = upper;
  const std::string_view rest = text.substr(end);
  const bool styles = keyword == "!COLOR" || keyword == "!FRAME";
  if (styles && (menu_ || rootEnded_)) {
    return Fail(line.Number, upper + " after the first !SUBMENU");
  }
  if (keyword == "!COLOR") return ColorSection(line, rest);
  if (keyword == "!FRAME") return FrameLine(line, rest);
  if (keyword == "!SUBMENU") return SubmenuStart(line, rest);
  if (keyword == "!MODE" || keyword == "!WIDTH" || keyword == "!HEIGHT" || keyword == "!ITEM" ||
      keyword == "!POP") {
    return SubmenuStatement(line, keyword, rest);
  }
  if (keyword == "!DOS") return Fail(line.Number, "!DOS outside an !ITEM");
  if (keyword == "!ENDDOS") return Fail(line.Number, "!ENDDOS without its !DOS");
  if (keyword == "!ENDCOLOR") return Fail(line.Number, "!ENDCOLOR without its !COLOR");
  return Fail(line.Number, "unknown statement " + upper);
}

bool SourceParser::Parse(MenuSource& source) {
  if (MenuErrorPending()) {
    return Fail(1, "the menu engine holds an error from before");
  }
  Line line;
  while (NextStatement(line)) {
    if (!Statement(line)) return false;
  }
  if (depth_ > 0) return Fail(levels_[depth_ - 1].StartLine, "!SUBMENU without its !POP");
  if (!rootEnded_) return FailAtEnd("no !SUBMENU in the file");
  ResetCurrentItems(*menu_);
  source.Menu = std::move(menu_);
  source.Commands = std::move(commands_);
  return true;
}

}  // namespace

bool ReadMenuSource(std::string_view text, std::string_view fileName, MenuSource& source,
                    std::string& error) {
  source = MenuSource();
  SourceParser parser(text, fileName);
  if (parser.Parse(source)) return true;
  error = std::move(parser.Error);
  return false;
}

bool HasOwnCommands(const CommandLines& lines) {
  if (lines.size() != std::size(NoCommandLines)) return !lines.empty();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!SameWord(TrimRight(lines[i]), NoCommandLines[i])) return true;
  }
  return false;
}

}  // namespace menu
