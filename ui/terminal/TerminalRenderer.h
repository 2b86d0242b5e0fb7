// The one place that sends the text screen to a terminal. It keeps a copy of what the
// terminal shows and sends only the cells that differ, with the terminal description's own
// strings: the shortest way the description offers to the next changed cell (a jump, a move
// along the row, a return and line feed, or the cells between written again), of the
// attribute only the parts that change (foreground, background, each of bold, blink,
// underline and reverse), and runs of blanks erased (to the end of the row, or so many
// cells) where that is shorter. A whole screen starts from a clear in the background most of
// its blanks have, where the terminal erases in the present background (bce), or in the
// normal one otherwise; the blanks that clear made are not sent again. Between updates the terminal
// keeps the last attributes sent; Leave puts them back to normal. An unchanged screen sends
// nothing. The soft mouse pointer is laid over the cells here, on the way out, and never written
// into the screen; it shows from the first mouse report on. The terminal's description is
// read through terminfo; all the output is written here. Of a screen larger than the terminal only
// the part the terminal has room for is sent.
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
  // Works on the current terminal description, writing to `out`, on a terminal of `width`
  // x `height`.
  TerminalRenderer(RenderStyle style, bool unicode, std::FILE* out, int width, int height);

  void Present();
  // What the terminal shows is unknown (start, resize, continue after a stop): the next
  // Present clears it and sends every cell, the attributes and the cursor's visibility.
  void Invalidate();
  // The terminal's size changed; what it shows is unknown.
  void Resize(int width, int height);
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
    const char* EraseLine = nullptr;
    const char* EraseCells = nullptr;
    const char* Column = nullptr;
    const char* Right = nullptr;
    const char* Return = nullptr;
    const char* LineFeed = nullptr;
  };

  void Put(const char* string);
  std::string Expand(const char* string) const;
  void MoveTo(int column, int row);
  // The bytes that take the cursor along its row from `from` to `to`; empty when there is no
  // way but a jump.
  std::string Along(int from, int to, int row) const;
  bool RewriteGap(int from, int to, int row, std::string& bytes) const;
  // The cell as it is to be shown, the pointer laid over it.
  Cell Wanted(int column, int row, const Pointer& pointer) const;
  // Blanks that look alike share a key (of their attributes); what is no blank, or shows its
  // attributes (reverse, underline), has none.
  int BlankKey(Cell cell) const;
  bool ErasesIn(const AttrLook& look) const;
  void Clear();
  // Erases the run of blanks from `column` on, when that is shorter; the column after what
  // was handled (`column` itself when nothing was).
  int EraseRun(int column, int row, const Pointer& pointer);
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
  bool erasesInBackground_ = false;  // bce
  bool waitsToWrap_ = false;         // xenl
  int columns_ = 80, rows_ = 25;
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
  // 0: not known; a known row with an unknown column is the terminal waiting to wrap.
  int cursorColumn_ = 0, cursorRow_ = 0;
  std::string pending_;
};

}  // namespace ui::terminal
