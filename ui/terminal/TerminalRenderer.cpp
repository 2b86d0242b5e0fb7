/*
 * Turns the text screen into terminal bytes, working from a model of what the terminal already
 * holds. Present compares the wanted cells with shown_, and EraseRun or SendCell add bytes to
 * pending_ by way of MoveTo and SetPen, until Flush writes them out. The model is shown_, pen_,
 * the cursor position and visibility_: whatever adds bytes must keep it in step, or later updates
 * leave out something the terminal needs. Output that went round it calls for Invalidate first. A
 * terminfo description has to be loaded before the constructor runs.
 */
#include "ui/terminal/TerminalRenderer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"

// Last: its capability names are macros.
#include <term.h>

namespace ui::terminal {
namespace {

// Where cell (row, column), 1-based, stands in a row-major copy of the screen.
std::size_t CellIndex(int row, int column, int width) {
  // Both coordinates must be at least 1, as a 0 would wrap round in the unsigned arithmetic. At
  // width 80, row 2, column 3 gives 1 * 80 + 2 = 82.
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(column - 1);
}

// tputs hands the bytes over one by one, padding included.
std::string* sink = nullptr;

// tputs takes a bare function with no context argument, so the target string reaches it through
// sink, which Expand sets just before the call.
int AppendByte(int byte) {
  sink->push_back(static_cast<char>(byte));
  return byte;
}

const char* Capability(const char* name) {
  char* value = tigetstr(name);
  // tigetstr answers -1 for a name that is no string capability and null for one the terminal
  // lacks. An empty string is folded in as well, so callers test for null alone.
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || *value == '\0') return nullptr;
  return value;
}

// The blank key of what is not a blank.
constexpr int NotBlank = -1;

// A gap of unchanged cells longer than this is never worth writing again.
constexpr std::size_t LongestRewrite = 8;

// An empty candidate means that this way does not exist, so it never wins. On a tie the earlier
// one stays.
void Shortest(std::string& best, std::string candidate) {
  if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) {
    best = std::move(candidate);
  }
}

// Attribute strings sent one after another: two that are each one plain SGR ("\e[" numbers
// "m") go out as one, their numbers joined, as every terminal that takes SGR reads them.
class SgrJoiner {
 public:
  explicit SgrJoiner(std::string& out) : out_(out) {}
  void Add(const std::string& part) {
    const bool plain = Plain(part);
    if (plain && lastPlain_) {
      // The last byte of out_ is still the "m" of the part before, so nothing else may append to
      // out_ between two calls of Add. "\e[1m" followed by "\e[34m" becomes "\e[1;34m".
      out_.back() = ';';
      out_.append(part, 2);
    } else {
      out_ += part;
    }
    lastPlain_ = plain;
  }

 private:
  static bool Plain(std::string_view part) {
    // The least length of 4 keeps out "\e[m", which has no number to join.
    if (part.size() < 4 || !part.starts_with("\x1b[") || part.back() != 'm') return false;
    return part.substr(2, part.size() - 3).find_first_not_of("0123456789;") ==
           std::string_view::npos;
  }
  std::string& out_;
  bool lastPlain_ = false;
};

}  // namespace

bool LastCellScrolls() {
  // tigetflag can also answer -1, for a name that is no flag, so the results are compared with 1
  // and not taken as truth values.
  return tigetflag("am") == 1 && tigetflag("xenl") != 1;
}

TerminalRenderer::TerminalRenderer(RenderStyle style, bool unicode, std::FILE* out, int width,
                                   int height)
    : style_(style), out_(out), columns_(width), rows_(height), shown_(ScreenCells().size()) {
  for (int code = 0; code < 256; ++code)
    glyphs_[code] = ShownGlyph(static_cast<std::uint8_t>(code), unicode);
  strings_.Move = Capability("cup");
  strings_.Normal = Capability("sgr0");
  strings_.Bold = Capability("bold");
  strings_.Blink = Capability("blink");
  strings_.Underline = Capability("smul");
  strings_.Reverse = Capability("rev");
  strings_.CursorOff = Capability("civis");
  strings_.CursorNormal = Capability("cnorm");
  strings_.CursorBlock = Capability("cvvis");
  strings_.Clear = Capability("clear");
  strings_.EraseLine = Capability("el");
  strings_.EraseCells = Capability("ech");
  strings_.Column = Capability("hpa");
  strings_.Right = Capability("cuf");
  strings_.Return = Capability("cr");
  strings_.LineFeed = Capability("cud1");
  // In monochrome the colour strings stay null, and SetPen then sends no colours. Otherwise a
  // terminal of 256 colours is used as one of 16, and one that reports fewer than 16, or no
  // number, as one of 8.
  if (style_ != RenderStyle::Monochrome) {
    strings_.Foreground = Capability("setaf");
    strings_.Background = Capability("setab");
    strings_.DefaultColours = Capability("op");
    colours_ = tigetnum("colors") >= 16 ? 16 : 8;
  }
  lastCellScrolls_ = LastCellScrolls();
  erasesInBackground_ = tigetflag("bce") == 1;
  waitsToWrap_ = tigetflag("am") == 1 && tigetflag("xenl") == 1;
}

// shown_ keeps its size here: it is laid out by the screen's width, not by the terminal's.
void TerminalRenderer::Resize(int width, int height) {
  columns_ = width;
  rows_ = height;
  Invalidate();
}

void TerminalRenderer::Invalidate() {
  valid_ = false;
  // -1 matches no visibility that SetVisibility is asked for, so the next call sends its string.
  // Zeroed notice sizes likewise let the notice be drawn again at the same size.
  visibility_ = -1;
  penKnown_ = false;
  cursorColumn_ = cursorRow_ = 0;
  noticeWidth_ = noticeHeight_ = 0;
}

void TerminalRenderer::Put(const char* string) {
  pending_ += Expand(string);
}

std::string TerminalRenderer::Expand(const char* string) const {
  std::string bytes;
  if (string == nullptr) return bytes;
  sink = &bytes;
  tputs(string, 1, AppendByte);
  return bytes;
}

// Gathers the possible ways and keeps the shortest. From row 3, column 40 to row 4, column 1, an
// ANSI jump "\e[4;1H" takes 6 bytes, while a return and a line feed take 2.
void TerminalRenderer::MoveTo(int column, int row) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  std::string best;
  if (strings_.Move != nullptr) best = Expand(tiparm(strings_.Move, row - 1, column - 1));
  // With the column unknown there is no start for a move along the row; only the jump or the
  // return is left.
  if (cursorRow_ == row && cursorColumn_ != 0) Shortest(best, Along(cursorColumn_, column, row));
  // A return ends the wait to wrap, and a line feed after it keeps to the first column.
  if (cursorRow_ != 0 && (row == cursorRow_ || row == cursorRow_ + 1) &&
      strings_.Return != nullptr && (row == cursorRow_ || strings_.LineFeed != nullptr)) {
    std::string down = Expand(strings_.Return);
    if (row != cursorRow_) down += Expand(strings_.LineFeed);
    // An empty result from Along means column 1 is as far as this way gets, so the candidate is
    // dropped.
    std::string rest = column == 1 ? std::string() : Along(1, column, row);
    if (column == 1 || !rest.empty()) Shortest(best, down + rest);
  }
  pending_ += best;
  cursorColumn_ = column;
  cursorRow_ = row;
}

// The absolute column string works in both directions, the other two only to the right. A move
// left without it comes back empty.
std::string TerminalRenderer::Along(int from, int to, int row) const {
  std::string best;
  if (strings_.Column != nullptr) best = Expand(tiparm(strings_.Column, to - 1));
  if (to > from) {
    if (strings_.Right != nullptr) Shortest(best, Expand(tiparm(strings_.Right, to - from)));
    std::string gap;
    if (RewriteGap(from, to, row, gap)) Shortest(best, gap);
  }
  return best;
}

// A few cells to the right on the same row, that the terminal already shows in the present
// attributes, are written again: often cheaper than a jump over them.
bool TerminalRenderer::RewriteGap(int from, int to, int row, std::string& bytes) const {
  // Relies on shown_ being up to date left of the target, which holds because SendCells goes from
  // left to right.
  if (!penKnown_ || static_cast<std::size_t>(to - from) > LongestRewrite) return false;
  const int width = ScreenWidth();
  for (int at = from; at < to; ++at) {
    Cell cell = shown_[CellIndex(row, at, width)];
    AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
    if (!(look == pen_) && !(look.Hidden && pen_ == AttrLook{})) return false;
    AppendUtf8(bytes, look.Hidden ? U' ' : glyphs_[cell.Char]);
    // The limit counts bytes too, since a glyph may take several in UTF-8: three glyphs of 3 bytes
    // make 9 and are refused.
    if (bytes.size() > LongestRewrite) return false;
  }
  return true;
}

void TerminalRenderer::ResetPen() {
  Put(strings_.Normal);
  pen_ = AttrLook{};
  penKnown_ = true;
}

void TerminalRenderer::SetPen(const AttrLook& look) {
  AttrLook wanted = look;
  wanted.Hidden = false;  // drawn as a blank, not as an attribute
  if (penKnown_ && pen_ == wanted) return;
  // An attribute is turned off only by turning all of them off (which takes the colours
  // back to the terminal's own too).
  if (!penKnown_ || (pen_.Bold && !wanted.Bold) || (pen_.Blink && !wanted.Blink) ||
      (pen_.Underline && !wanted.Underline) || (pen_.Reverse && !wanted.Reverse)) {
    ResetPen();
  }
  SgrJoiner parts(pending_);
  if ((wanted.Foreground < 0 && pen_.Foreground >= 0) ||
      (wanted.Background < 0 && pen_.Background >= 0)) {
    // This string resets both colours at once, so both are marked as default and the one still
    // wanted is sent again below. It must therefore come before them.
    parts.Add(Expand(strings_.DefaultColours));
    pen_.Foreground = pen_.Background = -1;
  }
  if (wanted.Foreground >= 0 && wanted.Foreground != pen_.Foreground &&
      strings_.Foreground != nullptr) {
    parts.Add(Expand(tiparm(strings_.Foreground, wanted.Foreground)));
  }
  if (wanted.Background >= 0 && wanted.Background != pen_.Background &&
      strings_.Background != nullptr) {
    parts.Add(Expand(tiparm(strings_.Background, wanted.Background)));
  }
  if (wanted.Bold && !pen_.Bold) parts.Add(Expand(strings_.Bold));
  if (wanted.Blink && !pen_.Blink) parts.Add(Expand(strings_.Blink));
  if (wanted.Underline && !pen_.Underline) parts.Add(Expand(strings_.Underline));
  if (wanted.Reverse && !pen_.Reverse) parts.Add(Expand(strings_.Reverse));
  // Recorded even where the terminal has no string for some part, so the next cell of the same
  // look sends nothing.
  pen_ = wanted;
}

void TerminalRenderer::AppendGlyph(const AttrLook& look, std::uint8_t code) {
  AppendUtf8(pending_, look.Hidden ? U' ' : glyphs_[code]);
}

void TerminalRenderer::SetVisibility(int visibility) {
  if (visibility == visibility_) return;
  if (visibility == 0) {
    Put(strings_.CursorOff);
  } else if (visibility == 2 && strings_.CursorBlock != nullptr) {
    Put(strings_.CursorBlock);
  } else {
    Put(strings_.CursorNormal);
  }
  visibility_ = visibility;
}

void TerminalRenderer::Flush() {
  // A whole update collects in pending_ and goes out in one write.
  if (!pending_.empty()) std::fwrite(pending_.data(), 1, pending_.size(), out_);
  std::fflush(out_);
  pending_.clear();
}

Cell TerminalRenderer::Wanted(int column, int row, const Pointer& pointer) const {
  // The pointer is laid on a copy. When it moves away, its old cell differs from shown_ and is put
  // back with no change to the screen itself.
  Cell cell = ScreenCells()[CellIndex(row, column, ScreenWidth())];
  if (pointer.Shown && pointer.Column == column && pointer.Row == row) {
    cell = PointerCell(cell, pointer.ScreenMask, pointer.CursorMask);
  }
  return cell;
}

int TerminalRenderer::BlankKey(Cell cell) const {
  AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
  if (look.Hidden) {
    look = AttrLook{};
  } else if (glyphs_[cell.Char] != U' ' || look.Reverse || look.Underline) {
    return NotBlank;
  }
  // Five bits for each colour, shifted by one so that -1 (the terminal's own) becomes 0; the key
  // is never negative and cannot equal NotBlank. Foreground 7 on background 1 gives 8 + 64 = 72,
  // and bold adds 1024.
  return (look.Foreground + 1) | (look.Background + 1) << 5 | (look.Bold ? 1 << 10 : 0) |
         (look.Blink ? 1 << 11 : 0);
}

bool TerminalRenderer::ErasesIn(const AttrLook& look) const {
  // Without bce an erase leaves the terminal's own background, so only a look that sets none can
  // be erased in.
  return !look.Reverse && !look.Underline && (erasesInBackground_ || look.Background < 0);
}

// The clear is in the attributes most blanks have, if the terminal erases in them.
void TerminalRenderer::Clear() {
  std::array<int, 256> blanks{};
  for (Cell cell : ScreenCells()) {
    if (BlankKey(cell) != NotBlank) ++blanks[cell.Attr];
  }
  int best = -1;
  for (int attr = 0; attr < 256; ++attr) {
    const AttrLook look = LookOfAttribute(static_cast<std::uint8_t>(attr), style_, colours_);
    if (blanks[attr] > 0 && ErasesIn(look) && (best < 0 || blanks[attr] > blanks[best])) {
      best = attr;
    }
  }
  ResetPen();
  // The pen has to be set before the clear is sent, because a bce terminal fills with the
  // attributes in force at that moment.
  if (best >= 0) SetPen(LookOfAttribute(static_cast<std::uint8_t>(best), style_, colours_));
  Put(strings_.Clear);
  cursorColumn_ = cursorRow_ = 0;
  // With nothing the clear could leave as it is, every cell is sent.
  std::fill(shown_.begin(), shown_.end(), Cell{' ', static_cast<std::uint8_t>(best)});
  // When this turns true, Present sends only the cells that differ from the cleared ones; when it
  // stays false, all of them.
  valid_ = best >= 0 && strings_.Clear != nullptr;
}

int TerminalRenderer::EraseRun(int column, int row, const Pointer& pointer) {
  const Cell first = Wanted(column, row, pointer);
  const int key = BlankKey(first);
  const AttrLook look = LookOfAttribute(first.Attr, style_, colours_);
  if (key == NotBlank || !ErasesIn(look)) return column;
  const int width = std::min(ScreenWidth(), columns_);
  int end = column;
  while (end <= width && BlankKey(Wanted(end, row, pointer)) == key) ++end;
  // To the end of the row only where the screen's row is the terminal's.
  const bool toEnd = end > width && width == columns_ && strings_.EraseLine != nullptr;
  const auto run = static_cast<std::size_t>(end - column);
  std::string erase;
  if (toEnd) {
    erase = Expand(strings_.EraseLine);
  } else if (strings_.EraseCells != nullptr) {
    erase = Expand(tiparm(strings_.EraseCells, end - column));
  }
  // The move past the erased cells that writing them would have made costs a few more.
  const std::size_t after = toEnd ? 0 : 4;
  // With "\e[9X" a run of 9 costs 4 + 4 = 8 and is erased; a run of 8 costs the same 8 and is
  // written as blanks. Erasing leaves the cursor where it is, so its position needs no update
  // here.
  if (erase.empty() || erase.size() + after >= run) return column;
  MoveTo(column, row);
  SetPen(look);
  pending_ += erase;
  for (int at = column; at < end; ++at)
    shown_[CellIndex(row, at, ScreenWidth())] = Wanted(at, row, pointer);
  return end;
}

void TerminalRenderer::SendCells(const Pointer& pointer, bool all) {
  const int width = ScreenWidth();
  const int height = std::min(ScreenHeight(), rows_);
  const int shownWidth = std::min(width, columns_);
  for (int row = 1; row <= height; ++row) {
    for (int column = 1; column <= shownWidth;) {
      const std::size_t at = CellIndex(row, column, width);
      Cell cell = Wanted(column, row, pointer);
      const int key = BlankKey(cell);
      // Two blanks of different codes look alike when their keys agree, so such a change sends
      // nothing.
      const bool same = shown_[at] == cell || (key != NotBlank && key == BlankKey(shown_[at]));
      if (!all && same) {
        ++column;
        continue;
      }
      if (int next = EraseRun(column, row, pointer); next != column) {
        column = next;
        continue;
      }
      shown_[at] = cell;
      // The held-back corner cell already counts as shown, so it is not taken up again at each
      // update. EraseRun, tried earlier, can still blank it, as an erase does not move the cursor.
      if (!(lastCellScrolls_ && row == rows_ && column == columns_)) SendCell(column, row, cell);
      ++column;
    }
  }
}

void TerminalRenderer::SendCell(int column, int row, Cell cell) {
  AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
  // Moving before the pen changes lets RewriteGap use the attributes of the cell sent last.
  MoveTo(column, row);
  SetPen(look);
  AppendGlyph(look, cell.Char);
  if (column < columns_) {
    cursorColumn_ = column + 1;
  } else if (waitsToWrap_) {
    // It waits to wrap at the last column: the row is known, the column is not.
    cursorColumn_ = 0;
  } else {
    // The cursor may have wrapped or stayed, so neither part is known and the next MoveTo has only
    // the jump.
    cursorColumn_ = cursorRow_ = 0;
  }
}

void TerminalRenderer::Present() {
  Pointer pointer;
  // A pointer that is not shown stays at its defaults, so mouse movement alone does not cause an
  // update.
  if (MousePointerShown() && MouseReported()) {
    pointer = {true, MouseColumn(), MouseRow(), MouseScreenMask(), MouseCursorMask()};
  }
  CursorState cursor = GetCursor();
  if (valid_ && ScreenGeneration() == generation_ && pointer == pointer_ && cursor == cursor_) {
    return;
  }
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  if (!valid_) Clear();
  // Cleared with nothing known to be left alone: every cell.
  SendCells(pointer, !valid_);
  valid_ = true;
  generation_ = ScreenGeneration();
  pointer_ = pointer;
  cursor_ = cursor;
  int visibility = CursorVisibility(cursor, width, height);
  // Comes after the cells, since sending them drags the cursor along.
  if (visibility != 0) MoveTo(cursor.Column, cursor.Row);
  SetVisibility(visibility);
  Flush();
}

void TerminalRenderer::ShowSizeNotice(int width, int height, bool escLeaves) {
  if (width == noticeWidth_ && height == noticeHeight_) return;
  noticeWidth_ = width;
  noticeHeight_ = height;
  valid_ = false;
  char text[112];
  int length = std::snprintf(
      text, sizeof text, "OrlanMenu needs a terminal of at least %d x %d; this one is %d x %d%s",
      ScreenWidth(), ScreenHeight(), width, height, escLeaves ? ". Esc leaves." : "");
  // snprintf returns the length the full text would have had, or a negative number on failure; the
  // clamp keeps the view within the buffer.
  std::string_view notice(text,
                          static_cast<std::size_t>(std::clamp<int>(length, 0, sizeof text - 1)));
  ResetPen();
  Put(strings_.Clear);
  // Broken at blanks to fit however narrow the terminal is.
  int row = 0;
  std::size_t start = 0;
  while (start < notice.size() && row < height && width > 0) {
    std::size_t end = std::min(notice.size(), start + static_cast<std::size_t>(width));
    if (end < notice.size()) {
      // The search includes position end itself, so a word that exactly fills the row stays whole.
      // At width 8, "needs a terminal" breaks into "needs a" and "terminal"; a word wider than the
      // row is cut at the width.
      std::size_t blank = notice.rfind(' ', end);
      if (blank != std::string_view::npos && blank > start) end = blank;
    }
    if (strings_.Move != nullptr) Put(tiparm(strings_.Move, row, 0));
    ++row;
    pending_.append(notice.data() + start, end - start);
    start = end;
    while (start < notice.size() && notice[start] == ' ') ++start;
  }
  // The text was placed without MoveTo, so the cursor position is no longer known.
  cursorColumn_ = cursorRow_ = 0;
  SetVisibility(0);
  Flush();
}

void TerminalRenderer::Leave() {
  ResetPen();
  // Sends nothing when the normal cursor is already in force.
  SetVisibility(1);
  Flush();
}

}  // namespace ui::terminal
