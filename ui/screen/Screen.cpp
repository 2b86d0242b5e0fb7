/*
 * Reads and changes the cells and the cursor kept in the screen records. Text, fills and restored
 * rectangles pass through PutCell, which drops what lies off the screen; it and RecolorCells end
 * in Set, which counts real changes. SaveRect and RestoreRect walk a rectangle in the same order,
 * so a restore needs the corners used for the save.
 */
#include "ui/screen/Screen.h"

#include <algorithm>

#include "ui/screen/Cp437.h"
#include "ui/screen/ScreenRecords.h"

namespace ui {
namespace {

bool OnScreen(int column, int row) {
  return column >= 1 && row >= 1 && column <= TheScreenRecords().Width &&
         row <= TheScreenRecords().Height;
}

// Does no range check, so callers test OnScreen or keep to the screen's bounds. On an 80-column
// screen, column 5 of row 2 is index 84.
Cell& At(int column, int row) {
  ScreenRecords& video = TheScreenRecords();
  return video.Cells[(row - 1) * video.Width + (column - 1)];
}

void Set(int column, int row, Cell cell) {
  Cell& target = At(column, row);
  // Rewriting a cell with what it already holds leaves the count alone, so a redraw of the same
  // picture is no change.
  if (target != cell) {
    target = cell;
    ++TheScreenRecords().Generation;
  }
}

}  // namespace

int ScreenWidth() {
  return TheScreenRecords().Width;
}
int ScreenHeight() {
  return TheScreenRecords().Height;
}
const std::vector<Cell>& ScreenCells() {
  return TheScreenRecords().Cells;
}
std::uint64_t ScreenGeneration() {
  return TheScreenRecords().Generation;
}

Cell CellAt(int column, int row) {
  return OnScreen(column, row) ? At(column, row) : Cell{};
}

bool ScreenFitsIn(int width, int height) {
  const CursorState& cursor = TheScreenRecords().Cursor;
  const bool cursorShown =
      !cursor.Hidden && (cursor.Shape & 0x2000) == 0 && OnScreen(cursor.Column, cursor.Row);
  if (cursorShown && (cursor.Column > width || cursor.Row > height)) return false;
  for (int row = 1; row <= ScreenHeight(); ++row) {
    // Rows below the limit are checked from column 1, the others just right of it. For 80 x 25 in
    // 70 x 20, rows 1-20 check columns 71-80 and rows 21-25 the full width.
    for (int column = row > height ? 1 : width + 1; column <= ScreenWidth(); ++column) {
      if (!(At(column, row) == Cell{})) return false;
    }
  }
  return true;
}

void PutCell(int column, int row, Cell cell) {
  if (OnScreen(column, row)) Set(column, row, cell);
}

void WriteAt(std::string_view text, int row, int column, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    PutCell(column + static_cast<int>(i), row, Cell{static_cast<std::uint8_t>(text[i]), attr});
  }
}

void RecolorCells(int count, int row, int column, std::uint8_t attr) {
  for (int i = 0; i < count; ++i) {
    // The test must come first, because At would index outside the cells.
    if (OnScreen(column + i, row)) Set(column + i, row, Cell{At(column + i, row).Char, attr});
  }
}

void FillRect(int left, int top, int right, int bottom, std::uint8_t ch, std::uint8_t attr) {
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) PutCell(column, row, Cell{ch, attr});
  }
}

void ClearScreen(std::uint8_t attr) {
  FillRect(1, 1, ScreenWidth(), ScreenHeight(), ' ', attr);
}

bool SaveRect(int left, int top, int right, int bottom, bool allocate, SaveArea& area) {
  std::size_t cells = right < left || bottom < top
                          ? 0
                          : static_cast<std::size_t>(right - left + 1) * (bottom - top + 1);
  if (allocate && !area.Allocate(cells * 2)) return false;
  // Matters when the caller brings its own area: a 3 x 2 rectangle needs 12 bytes.
  if (area.Size() < cells * 2) return false;
  std::uint8_t* out = area.Data();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      // Cells off the screen are stored as blanks, which keeps the bytes in step with RestoreRect,
      // where PutCell skips them.
      Cell cell = CellAt(column, row);
      *out++ = cell.Char;
      *out++ = cell.Attr;
    }
  }
  return true;
}

void RestoreRect(int left, int top, int right, int bottom, bool release, SaveArea& area) {
  const std::uint8_t* in = area.Data();
  std::size_t left_bytes = area.Size();
  // Stops when the bytes run out, so an empty area restores nothing.
  for (int row = top; row <= bottom && left_bytes >= 2; ++row) {
    for (int column = left; column <= right && left_bytes >= 2; ++column) {
      PutCell(column, row, Cell{in[0], in[1]});
      in += 2;
      left_bytes -= 2;
    }
  }
  if (release) area.Release();
}

CursorState GetCursor() {
  return TheScreenRecords().Cursor;
}
void SetCursor(const CursorState& cursor) {
  TheScreenRecords().Cursor = cursor;
}

void MoveCursor(int column, int row) {
  // Clamped to what a byte can hold, not to the screen: column 300 becomes 255, and ScreenFitsIn
  // then counts the cursor as not shown.
  TheScreenRecords().Cursor.Column = static_cast<std::uint8_t>(std::clamp(column, 1, 255));
  TheScreenRecords().Cursor.Row = static_cast<std::uint8_t>(std::clamp(row, 1, 255));
}

void HideCursor() {
  TheScreenRecords().Cursor.Hidden = true;
}
void ShowCursor() {
  TheScreenRecords().Cursor.Hidden = false;
}

std::string RowText(int row, int column, int count) {
  std::string text;
  // Cut at the right edge: 10 characters from column 78 of 80 give 3.
  for (int i = 0; i < count && column + i <= ScreenWidth(); ++i) {
    text += static_cast<char>(CellAt(column + i, row).Char);
  }
  return text;
}

std::string ScreenText(int fromRow, int toRow) {
  std::string text;
  for (int row = fromRow; row <= toRow && row <= ScreenHeight(); ++row) {
    text += Cp437ToUtf8(RowText(row)) + "\n";
  }
  return text;
}

}  // namespace ui
