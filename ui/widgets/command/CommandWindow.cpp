/*
 * Writes a stream of output bytes into a rectangle of the screen, obeying the control characters a
 * console would. OpenCommandWindow must succeed first, as it sets the rectangle, colour and
 * position that each later write continues from. The position stays inside the rectangle, and text
 * past the bottom row scrolls it.
 */
#include "ui/widgets/command/CommandWindow.h"

#include <algorithm>

#include "ui/screen/Screen.h"

namespace ui {
namespace {

constexpr std::uint8_t Bell = 0x07;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t Tab = 0x09;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr int TabWidth = 8;

void ScrollUp(const CommandWindow& window) {
  const BoxRect& w = window.Window;
  // Goes from the top down, so each row is read before it is overwritten.
  for (int row = w.Top; row < w.Bottom; ++row) {
    for (int column = w.Left; column <= w.Right; ++column) {
      PutCell(column, row, CellAt(column, row + 1));
    }
  }
  FillRect(w.Left, w.Bottom, w.Right, w.Bottom, ' ', window.Attr);
}

void NextRow(CommandWindow& window) {
  if (window.Row < window.Window.Bottom) {
    ++window.Row;
  } else {
    ScrollUp(window);
  }
}

void NewLineAtLeft(CommandWindow& window) {
  window.Column = window.Window.Left;
  NextRow(window);
}

// A line feed keeps the column and a carriage return keeps the row, so a new line needs both.
void Put(CommandWindow& window, std::uint8_t ch) {
  const BoxRect& w = window.Window;
  switch (ch) {
    case Bell:
      break;
    case Backspace:
      if (window.Column > w.Left) {
        --window.Column;
        PutCell(window.Column, window.Row, Cell{' ', window.Attr});
      }
      break;
    case Tab:
      // Tab stops count from the window's left edge: with Left 1, column 4 goes to 9.
      window.Column = w.Left + ((window.Column - w.Left) / TabWidth + 1) * TabWidth;
      if (window.Column > w.Right) NewLineAtLeft(window);
      break;
    case LineFeed:
      NextRow(window);
      break;
    case CarriageReturn:
      window.Column = w.Left;
      break;
    default:
      PutCell(window.Column, window.Row, Cell{ch, window.Attr});
      // Wraps as soon as the last column is filled, so a CR LF right after a full row leaves an
      // empty one.
      if (++window.Column > w.Right) NewLineAtLeft(window);
      break;
  }
}

}  // namespace

bool OpenCommandWindow(CommandWindow& window, const BoxRect& rect, std::uint8_t attr) {
  if (rect.Right < rect.Left || rect.Bottom < rect.Top || rect.Left <= 0 || rect.Top <= 0) {
    return false;
  }
  window.Window = rect;
  window.Attr = attr;
  const CursorState cursor = GetCursor();
  window.Column = std::clamp(static_cast<int>(cursor.Column), rect.Left, rect.Right);
  window.Row = std::clamp(static_cast<int>(cursor.Row), rect.Top, rect.Bottom);
  MoveCursor(window.Column, window.Row);
  return true;
}

void WriteToCommandWindow(CommandWindow& window, std::string_view bytes) {
  for (char byte : bytes) Put(window, static_cast<std::uint8_t>(byte));
  MoveCursor(window.Column, window.Row);
}

}  // namespace ui
