// The one place that sends the text screen to a curses terminal. It keeps a copy of what the
// terminal shows, touches only the cells that differ and sends them with one doupdate(); an
// unchanged screen sends nothing. The soft mouse pointer is laid over the cells here, on the
// way out, and never written into the screen; it shows from the first mouse report on.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/screen/Screen.h"
#include "ui/terminal/ScreenLook.h"

namespace ui::terminal {

class TerminalRenderer {
 public:
  // Works on the current curses screen; sets up its colours when the style has them.
  TerminalRenderer(RenderStyle style, bool unicode);

  void Present();
  // What the terminal shows is unknown (start, resize, continue after a stop): the next
  // Present sends every cell.
  void Invalidate();
  // In place of the screen while the terminal is smaller than it.
  void ShowSizeNotice(int width, int height);

 private:
  struct Pointer {
    bool Shown = false;
    int Column = 0, Row = 0;
    std::uint16_t ScreenMask = 0, CursorMask = 0;
    bool operator==(const Pointer&) const = default;
  };

  void DrawCell(int column, int row, Cell cell);
  void PlaceCursor(const CursorState& cursor);
  short PairFor(const AttrLook& look) const;
  short PairNumber(int index) const;

  RenderStyle style_;
  int colours_ = 8;
  bool plainOnPairZero_ = false;
  std::array<char32_t, 256> glyphs_{};
  std::vector<Cell> shown_;
  bool valid_ = false;
  std::uint64_t generation_ = 0;
  Pointer pointer_;
  CursorState cursor_;
  int visibility_ = -1;
  int noticeWidth_ = 0, noticeHeight_ = 0;
};

}  // namespace ui::terminal
