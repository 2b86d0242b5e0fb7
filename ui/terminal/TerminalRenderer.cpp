#include "ui/terminal/TerminalRenderer.h"

#include <curses.h>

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
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(column - 1);
}

// tputs hands the bytes over one by one, padding included.
std::string* sink = nullptr;

int AppendByte(int byte) {
  sink->push_back(static_cast<char>(byte));
  return byte;
}

const char* Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1) || *value == '\0') return nullptr;
  return value;
}

// A cursor jump costs about this much; a gap of unchanged cells that costs less is written
// again instead.
constexpr std::size_t LongestRewrite = 6;

}  // namespace

bool LastCellScrolls() {
  return tigetflag("am") == 1 && tigetflag("xenl") != 1;
}

TerminalRenderer::TerminalRenderer(RenderStyle style, bool unicode, std::FILE* out)
    : style_(style), out_(out), shown_(ScreenCells().size()) {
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
  if (style_ != RenderStyle::Monochrome) {
    strings_.Foreground = Capability("setaf");
    strings_.Background = Capability("setab");
    strings_.DefaultColours = Capability("op");
    colours_ = tigetnum("colors") >= 16 ? 16 : 8;
  }
  lastCellScrolls_ = LastCellScrolls();
}

void TerminalRenderer::Invalidate() {
  valid_ = false;
  visibility_ = -1;
  penKnown_ = false;
  cursorColumn_ = cursorRow_ = 0;
  noticeWidth_ = noticeHeight_ = 0;
}

void TerminalRenderer::Put(const char* string) {
  if (string == nullptr) return;
  sink = &pending_;
  tputs(string, 1, AppendByte);
}

void TerminalRenderer::MoveTo(int column, int row) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  if (RewriteGap(column, row) || strings_.Move == nullptr) return;
  Put(tiparm(strings_.Move, row - 1, column - 1));
  cursorColumn_ = column;
  cursorRow_ = row;
}

// A few cells to the right on the same row, that the terminal already shows in the present
// attributes, are written again: cheaper than a jump over them.
bool TerminalRenderer::RewriteGap(int column, int row) {
  if (!penKnown_ || cursorRow_ != row || column <= cursorColumn_ ||
      static_cast<std::size_t>(column - cursorColumn_) > LongestRewrite) {
    return false;
  }
  const int width = ScreenWidth();
  std::string gap;
  for (int at = cursorColumn_; at < column; ++at) {
    Cell cell = shown_[CellIndex(row, at, width)];
    AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
    if (!(look == pen_)) return false;
    std::string glyph;
    AppendUtf8(glyph, look.Hidden ? U' ' : glyphs_[cell.Char]);
    gap += glyph;
    if (gap.size() > LongestRewrite) return false;
  }
  pending_ += gap;
  cursorColumn_ = column;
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
  if ((wanted.Foreground < 0 && pen_.Foreground >= 0) ||
      (wanted.Background < 0 && pen_.Background >= 0)) {
    Put(strings_.DefaultColours);
    pen_.Foreground = pen_.Background = -1;
  }
  if (wanted.Foreground >= 0 && wanted.Foreground != pen_.Foreground &&
      strings_.Foreground != nullptr) {
    Put(tiparm(strings_.Foreground, wanted.Foreground));
  }
  if (wanted.Background >= 0 && wanted.Background != pen_.Background &&
      strings_.Background != nullptr) {
    Put(tiparm(strings_.Background, wanted.Background));
  }
  if (wanted.Bold && !pen_.Bold) Put(strings_.Bold);
  if (wanted.Blink && !pen_.Blink) Put(strings_.Blink);
  if (wanted.Underline && !pen_.Underline) Put(strings_.Underline);
  if (wanted.Reverse && !pen_.Reverse) Put(strings_.Reverse);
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
  if (!pending_.empty()) std::fwrite(pending_.data(), 1, pending_.size(), out_);
  std::fflush(out_);
  pending_.clear();
}

void TerminalRenderer::SendCells(const Pointer& pointer, bool all) {
  const std::vector<Cell>& cells = ScreenCells();
  const int width = ScreenWidth();
  const int height = std::min(ScreenHeight(), LINES);
  for (int row = 1; row <= height; ++row) {
    for (int column = 1; column <= std::min(width, COLS); ++column) {
      const std::size_t at = CellIndex(row, column, width);
      Cell cell = cells[at];
      if (pointer.Shown && pointer.Column == column && pointer.Row == row) {
        cell = PointerCell(cell, pointer.ScreenMask, pointer.CursorMask);
      }
      if (!all && shown_[at] == cell) continue;
      shown_[at] = cell;
      if (lastCellScrolls_ && row == height && column == std::min(width, COLS)) continue;
      SendCell(column, row, cell);
    }
  }
}

void TerminalRenderer::SendCell(int column, int row, Cell cell) {
  AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
  MoveTo(column, row);
  SetPen(look);
  AppendGlyph(look, cell.Char);
  // At the last column the terminal waits to wrap: where it stands is not certain.
  cursorColumn_ = column < ScreenWidth() ? column + 1 : 0;
  if (cursorColumn_ == 0) cursorRow_ = 0;
}

void TerminalRenderer::Present() {
  Pointer pointer;
  if (MousePointerShown() && MouseReported()) {
    pointer = {true, MouseColumn(), MouseRow(), MouseScreenMask(), MouseCursorMask()};
  }
  CursorState cursor = GetCursor();
  if (valid_ && ScreenGeneration() == generation_ && pointer == pointer_ && cursor == cursor_) {
    return;
  }
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  const bool all = !valid_;
  if (all) {
    // Cleared in the normal attributes, so that what lies beyond the screen is blank too.
    ResetPen();
    Put(strings_.Clear);
    cursorColumn_ = cursorRow_ = 0;
  }
  SendCells(pointer, all);
  valid_ = true;
  generation_ = ScreenGeneration();
  pointer_ = pointer;
  cursor_ = cursor;
  int visibility = CursorVisibility(cursor, width, height);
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
      std::size_t blank = notice.rfind(' ', end);
      if (blank != std::string_view::npos && blank > start) end = blank;
    }
    if (strings_.Move != nullptr) Put(tiparm(strings_.Move, row, 0));
    ++row;
    pending_.append(notice.data() + start, end - start);
    start = end;
    while (start < notice.size() && notice[start] == ' ') ++start;
  }
  cursorColumn_ = cursorRow_ = 0;
  SetVisibility(0);
  Flush();
}

void TerminalRenderer::Leave() {
  ResetPen();
  SetVisibility(1);
  Flush();
}

}  // namespace ui::terminal
