// Video memory: ScreenWidth x ScreenHeight cells of a CP437 character and a PC attribute,
// and the text cursor. It is the single source of truth for what is shown; the terminal
// backend only copies changed cells out of it when the program waits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/memory/Heap.h"
#include "ui/screen/Cell.h"

namespace ui {

int ScreenWidth();
int ScreenHeight();

// Direct cell access (1-based column and row); reading outside gives a blank cell.
Cell CellAt(int column, int row);
void PutCell(int column, int row, Cell cell);
const std::vector<Cell>& ScreenCells();
// Counts every change of a cell; the backend compares it to know that nothing changed.
std::uint64_t ScreenGeneration();

// True when all that is shown lies in the first `width` x `height` cells: every cell beyond
// them is a blank in the normal attribute (as ClearScreen leaves it; a shadow recolours its
// cells) and the cursor, when shown, is inside. A smaller terminal can show such a screen.
bool ScreenFitsIn(int width, int height);

// Writes of the text-UI layer. Cells off the screen are skipped, never wrapped.
void WriteAt(std::string_view text, int row, int column, std::uint8_t attr);
void RecolorCells(int count, int row, int column, std::uint8_t attr);
void FillRect(int left, int top, int right, int bottom, std::uint8_t ch, std::uint8_t attr);
void ClearScreen(std::uint8_t attr = 0x07);

// A saved rectangle: 2 bytes a cell (character, attribute), row by row.
using SaveArea = HeapBuffer;
// Copies the rectangle into `area`, allocating it first when asked; false when the memory
// for it is not there (the area is then left empty).
bool SaveRect(int left, int top, int right, int bottom, bool allocate, SaveArea& area);
void RestoreRect(int left, int top, int right, int bottom, bool release, SaveArea& area);

CursorState GetCursor();
void SetCursor(const CursorState& cursor);
void MoveCursor(int column, int row);
void HideCursor();
void ShowCursor();

// Readable dump of the screen rows (UTF-8), for test failures.
std::string ScreenText(int fromRow = 1, int toRow = StandardHeight);
// The characters of one row, or part of it, as CP437 bytes.
std::string RowText(int row, int column = 1, int count = StandardWidth);

}  // namespace ui
