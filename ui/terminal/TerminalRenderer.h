// The one place that sends the text screen to a terminal. It keeps a copy of what the
// terminal shows and sends only the cells that differ, with the terminal description's own
// strings: a cursor jump only where the next changed cell is not where the cursor stands,
// and of the attribute only the parts that change (foreground, background, each of bold,
// blink, underline and reverse). Between updates the terminal keeps the last attributes
// sent; Leave puts them back to normal. An unchanged screen sends nothing. The soft mouse
// pointer is laid over the cells here, on the way out, and never written into the screen;
// it shows from the first mouse report on. Curses sets the terminal up and reads its
// description; the output after that is written here. Of a screen larger than the terminal
// only the part the terminal has room for is sent.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/screen/Screen.h"
#include "ui/terminal/ScreenLook.h"

namespace ui::terminal {

// The current terminal description wraps at once at the last column (no xenl), so writing
// its bottom-right cell would scroll it.
bool LastCellScrolls();

class TerminalRenderer {
 public:
  // Works on the current curses terminal, writing to `out`.
  TerminalRenderer(RenderStyle style, bool unicode, std::FILE* out);

  void Present();
  // What the terminal shows is unknown (start, resize, continue after a stop): the next
  // Present clears it and sends every cell, the attributes and the cursor's visibility.
  void Invalidate();
  // In place of the screen while what it shows does not fit the terminal; `escLeaves` adds
  // the way out.
  void ShowSizeNotice(int width, int height, bool escLeaves);
  // Normal attributes and a visible cursor, before the terminal is given back.
  void Leave();

 private:
  struct Pointer {
    bool Shown = false;
    int Column = 0, Row = 0;
    std::uint16_t ScreenMask = 0, CursorMask = 0;
    bool operator==(const Pointer&) const = default;
  };
  // The terminal description's strings, null where it has none.
  struct Strings {
    const char* Move = nullptr;
    const char* Normal = nullptr;
    const char* Foreground = nullptr;
    const char* Background = nullptr;
    const char* DefaultColours = nullptr;
    const char* Bold = nullptr;
    const char* Blink = nullptr;
    const char* Underline = nullptr;
    const char* Reverse = nullptr;
    const char* CursorOff = nullptr;
    const char* CursorNormal = nullptr;
    const char* CursorBlock = nullptr;
    const char* Clear = nullptr;
  };

  void Put(const char* string);
  void MoveTo(int column, int row);
  bool RewriteGap(int column, int row);
  void SetPen(const AttrLook& look);
  void ResetPen();
  void SetVisibility(int visibility);
  void AppendGlyph(const AttrLook& look, std::uint8_t code);
  // Every cell that differs from what the terminal shows (all of them with `all`), with the
  // pointer on its cell; one cell, and where the terminal's cursor stands after it.
  void SendCells(const Pointer& pointer, bool all);
  void SendCell(int column, int row, Cell cell);
  void Flush();

  RenderStyle style_;
  std::FILE* out_;
  Strings strings_;
  int colours_ = 8;
  bool lastCellScrolls_ = false;
  std::array<char32_t, 256> glyphs_{};
  std::vector<Cell> shown_;
  bool valid_ = false;
  std::uint64_t generation_ = 0;
  Pointer pointer_;
  CursorState cursor_;
  int visibility_ = -1;
  int noticeWidth_ = 0, noticeHeight_ = 0;
  // What the terminal has now: the attributes last sent, and where its cursor stands.
  AttrLook pen_;
  bool penKnown_ = false;
  int cursorColumn_ = 0, cursorRow_ = 0;  // 0: not known
  std::string pending_;
};

}  // namespace ui::terminal
