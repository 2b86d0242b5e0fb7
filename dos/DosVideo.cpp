/*
 * Saves the display's state at the start, mirrors the engine's screen into video memory while the
 * program runs, and restores the display at the end. TakeScreen must come first: it fills `found`,
 * which GiveScreenBack reads, and resets `shown`, which records what PresentScreen last put on the
 * display. PresentScreen compares the engine's state with `shown` and writes the whole screen,
 * only the pointer's cells, or nothing, and then updates the cursor.
 */
#include "dos/DosVideo.h"

#include <cstdlib>

#include "dos/RealMode.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace dos {
namespace {

constexpr std::uint16_t BiosData = 0x40;
constexpr std::uint16_t ScreenBytes = ui::StandardWidth * ui::StandardHeight * 2;
// Bit 5 of the cursor's start line, in the high byte, turns the cursor off.
constexpr std::uint16_t HiddenCursor = 0x2000;

struct Found {
  std::uint8_t Mode = 3;
  bool ModeChanged = false;
  std::uint16_t Shape = ui::NormalCursorShape;
  std::uint16_t Place = 0;  // row in the high byte, column in the low, from 0
  std::uint8_t* Cells = nullptr;
};

// Valid is false until the first PresentScreen, which forces a full copy and a cursor update.
// PointerColumn 0 means that no pointer is drawn; real columns start at 1.
struct Shown {
  bool Valid = false;
  std::uint64_t Generation = 0;
  std::uint16_t PointerWord = 0;
  int PointerColumn = 0, PointerRow = 0;
  ui::CursorState Cursor;
};

Found found;
Shown shown;

std::uint16_t VideoSegment() {
  return ui::VideoMode() == 7 ? 0xB000 : 0xB800;
}

std::uint16_t PageOffset() {
  return PeekWord(BiosData, 0x4E);
}

std::uint8_t BiosMode() {
  Registers r;
  r.Ax = 0x0F00;
  CallVideo(r);
  return static_cast<std::uint8_t>(r.Ax);
}

void SetBiosMode(std::uint8_t mode) {
  Registers r;
  r.Ax = mode;
  CallVideo(r);
}

bool StandardTextScreen(std::uint8_t mode) {
  // Rows less one, kept by EGA and later BIOSes; 0 on older adapters, whose text is 25 rows.
  const std::uint8_t rows = PeekByte(BiosData, 0x84);
  return (mode == 2 || mode == 3 || mode == 7) && PeekWord(BiosData, 0x4A) == 80 &&
         (rows == 0 || rows == 24);
}

// The BIOS keeps a cursor for each page, so the active page's number goes in the high byte of Bx.
void PlaceCursor(std::uint16_t place) {
  Registers r;
  r.Ax = 0x0200;
  r.Bx = static_cast<std::uint16_t>(PeekByte(BiosData, 0x62) << 8);
  r.Dx = place;
  CallVideo(r);
}

void ShapeCursor(std::uint16_t shape) {
  Registers r;
  r.Ax = 0x0100;
  r.Cx = shape;
  CallVideo(r);
}

void PresentCursor(const ui::CursorState& cursor) {
  if (shown.Valid && cursor == shown.Cursor) return;
  const bool off = cursor.Hidden || cursor.Column < 1 || cursor.Column > ui::StandardWidth ||
                   cursor.Row < 1 || cursor.Row > ui::StandardHeight;
  // The BIOS counts from 0 with the row in the high byte: row 25, column 80 becomes 0x184F.
  if (!off) PlaceCursor(static_cast<std::uint16_t>((cursor.Row - 1) << 8 | (cursor.Column - 1)));
  ShapeCursor(off ? HiddenCursor : cursor.Shape);
  shown.Cursor = cursor;
}

}  // namespace

bool TakeScreen() {
  found.Cells = static_cast<std::uint8_t*>(std::malloc(ScreenBytes));
  if (found.Cells == nullptr) return false;
  found.Mode = BiosMode();
  Registers r;
  r.Ax = 0x0300;
  r.Bx = static_cast<std::uint16_t>(PeekByte(BiosData, 0x62) << 8);
  CallVideo(r);
  found.Shape = r.Cx;
  found.Place = r.Dx;
  found.ModeChanged = !StandardTextScreen(found.Mode);
  if (found.ModeChanged) {
    // A monochrome adapter has only mode 7; every other one shows mode 3.
    SetBiosMode(found.Mode == 7 ? 7 : 3);
  } else {
    CopyVideoMemory(found.Cells);
  }
  // Read again rather than assumed, so that the engine draws for the mode now in force;
  // VideoSegment follows it from here on.
  ui::SetVideoMode(BiosMode());
  shown = Shown();
  return true;
}

void CopyVideoMemory(std::uint8_t* cells) {
  CopyFromSegment(cells, VideoSegment(), PageOffset(), ScreenBytes);
}

void PresentScreen() {
  const bool pointer = ui::MousePointerShown() && ui::MouseReported();
  // Column 0 stands for no pointer, so hiding it counts as a move below and its old cell is
  // restored.
  const int column = pointer ? ui::MouseColumn() : 0;
  const int row = pointer ? ui::MouseRow() : 0;
  const std::uint16_t segment = VideoSegment();
  const std::uint16_t page = PageOffset();
  if (!shown.Valid || ui::ScreenGeneration() != shown.Generation) {
    CopyToSegment(segment, page, ui::ScreenCells().data(), ScreenBytes);
    shown.Generation = ui::ScreenGeneration();
    // The full copy has overwritten the pointer too; clearing this makes it be drawn again even
    // where it has not moved.
    shown.PointerColumn = 0;
  } else if (shown.PointerColumn != 0 &&
             (column != shown.PointerColumn || row != shown.PointerRow)) {
    // Only the pointer moved: its old cell gets the screen's own back.
    const std::uint16_t at = static_cast<std::uint16_t>(
        ((shown.PointerRow - 1) * ui::StandardWidth + shown.PointerColumn - 1) * 2);
    const ui::Cell cell = ui::CellAt(shown.PointerColumn, shown.PointerRow);
    CopyToSegment(segment, page + at, &cell, 2);
    shown.PointerColumn = 0;
  }
  if (pointer && (column != shown.PointerColumn || row != shown.PointerRow)) {
    const ui::Cell cell = ui::CellAt(column, row);
    const std::uint16_t word = static_cast<std::uint16_t>(cell.Attr << 8 | cell.Char);
    // The screen mask keeps bits of the cell and the cursor mask flips them: with masks 0x77FF and
    // 0x7700, 0x1F41 becomes 0x6041, the same character in other colours.
    const std::uint16_t drawn = (word & ui::MouseScreenMask()) ^ ui::MouseCursorMask();
    // Two bytes a cell: row 2, column 3 lies at (80 + 2) * 2 = 164.
    const std::uint16_t at =
        static_cast<std::uint16_t>(((row - 1) * ui::StandardWidth + column - 1) * 2);
    CopyToSegment(segment, page + at, &drawn, 2);
    shown.PointerColumn = column;
    shown.PointerRow = row;
  }
  PresentCursor(ui::GetCursor());
  shown.Valid = true;
}

// After a change of mode Cells was never filled, so only the mode is set again. The cursor comes
// last because setting a mode resets it.
void GiveScreenBack() {
  if (found.ModeChanged) {
    SetBiosMode(found.Mode);
  } else if (found.Cells != nullptr) {
    CopyToSegment(VideoSegment(), PageOffset(), found.Cells, ScreenBytes);
  }
  ShapeCursor(found.Shape);
  PlaceCursor(found.Place);
}

}  // namespace dos
