#include "ui/terminal/TerminalRenderer.h"

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ui/input/Mouse.h"

namespace ui::terminal {
namespace {

// Light grey on black, the PC screen's own colours.
constexpr int PlainForeground = 7;
constexpr int PlainBackground = 0;
constexpr int PlainPairIndex = PlainForeground * 8 + PlainBackground;

int PairIndex(int foreground, int background) {
  return foreground * 8 + background;
}

}  // namespace

TerminalRenderer::TerminalRenderer(RenderStyle style, bool unicode)
    : style_(style), shown_(ScreenCells().size()) {
  for (int code = 0; code < 256; ++code)
    glyphs_[code] = ShownGlyph(static_cast<std::uint8_t>(code), unicode);
  if (style_ == RenderStyle::Monochrome) return;
  start_color();
  colours_ = COLORS >= 16 && COLOR_PAIRS >= 16 * 8 ? 16 : 8;
  // Pair 0 stays the terminal's own colours, which curses goes back to after each update at
  // little cost; only where the pairs run short do the plain colours have to take it.
  plainOnPairZero_ = COLOR_PAIRS <= colours_ * 8;
  if (plainOnPairZero_) {
    assume_default_colors(PlainForeground, PlainBackground);
  } else {
    use_default_colors();
  }
  for (int foreground = 0; foreground < colours_; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      int index = PairIndex(foreground, background);
      if (PairNumber(index) != 0) init_pair(PairNumber(index), foreground, background);
    }
  }
}

short TerminalRenderer::PairNumber(int index) const {
  if (!plainOnPairZero_) return static_cast<short>(index + 1);
  // The rest close up around pair 0: 16 x 8 colours fit in 128 pairs, 8 x 8 in 64.
  if (index == PlainPairIndex) return 0;
  return static_cast<short>(index < PlainPairIndex ? index + 1 : index);
}

void TerminalRenderer::Invalidate() {
  valid_ = false;
  visibility_ = -1;
  noticeWidth_ = noticeHeight_ = 0;
  werase(stdscr);
  clearok(curscr, TRUE);
}

short TerminalRenderer::PairFor(const AttrLook& look) const {
  if (look.Foreground < 0) return 0;
  return PairNumber(PairIndex(look.Foreground, look.Background));
}

void TerminalRenderer::DrawCell(int column, int row, Cell cell) {
  AttrLook look = LookOfAttribute(cell.Attr, style_, colours_);
  attr_t attrs = A_NORMAL;
  if (look.Bold) attrs |= A_BOLD;
  if (look.Blink) attrs |= A_BLINK;
  if (look.Underline) attrs |= A_UNDERLINE;
  if (look.Reverse) attrs |= A_REVERSE;
  wchar_t text[2] = {static_cast<wchar_t>(look.Hidden ? U' ' : glyphs_[cell.Char]), L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attrs, PairFor(look), nullptr);
  // The bottom-right cell reports an error (the cursor cannot move on) but is written.
  mvwadd_wch(stdscr, row - 1, column - 1, &shown);
}

void TerminalRenderer::PlaceCursor(const CursorState& cursor) {
  int visibility = CursorVisibility(cursor, ScreenWidth(), ScreenHeight());
  leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
  if (visibility != 0) wmove(stdscr, cursor.Row - 1, cursor.Column - 1);
  if (visibility != visibility_) {
    curs_set(visibility);
    visibility_ = visibility;
  }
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
  const std::vector<Cell>& cells = ScreenCells();
  int width = ScreenWidth();
  bool all = !valid_;
  for (int row = 1; row <= ScreenHeight(); ++row) {
    for (int column = 1; column <= width; ++column) {
      const auto at = static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column - 1);
      Cell cell = cells[at];
      if (pointer.Shown && pointer.Column == column && pointer.Row == row) {
        cell = PointerCell(cell, pointer.ScreenMask, pointer.CursorMask);
      }
      if (!all && shown_[at] == cell) continue;
      DrawCell(column, row, cell);
      shown_[at] = cell;
    }
  }
  valid_ = true;
  generation_ = ScreenGeneration();
  pointer_ = pointer;
  cursor_ = cursor;
  PlaceCursor(cursor);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalRenderer::ShowSizeNotice(int width, int height) {
  if (width == noticeWidth_ && height == noticeHeight_) return;
  noticeWidth_ = width;
  noticeHeight_ = height;
  valid_ = false;
  char text[96];
  int length = std::snprintf(text, sizeof text,
                             "OrlanMenu needs a terminal of at least %d x %d; this one is %d x %d",
                             ScreenWidth(), ScreenHeight(), width, height);
  std::string_view notice(text,
                          static_cast<std::size_t>(std::clamp<int>(length, 0, sizeof text - 1)));
  werase(stdscr);
  // Broken at blanks to fit however narrow the terminal is.
  int row = 0;
  std::size_t start = 0;
  while (start < notice.size() && row < height && width > 0) {
    std::size_t end = std::min(notice.size(), start + static_cast<std::size_t>(width));
    if (end < notice.size()) {
      std::size_t blank = notice.rfind(' ', end);
      if (blank != std::string_view::npos && blank > start) end = blank;
    }
    mvwaddnstr(stdscr, row++, 0, notice.data() + start, static_cast<int>(end - start));
    start = end;
    while (start < notice.size() && notice[start] == ' ') ++start;
  }
  leaveok(stdscr, TRUE);
  curs_set(0);
  visibility_ = 0;
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace ui::terminal
