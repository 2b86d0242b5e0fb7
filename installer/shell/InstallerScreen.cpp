/*
 * Paints the installer's background, title box, frames and message line, and writes plain text at
 * the cursor. Cells count from 1. The title box comes before any message, since messages only
 * replace its inside. WriteInstallerLine takes its colour from the shared InstallerState, while
 * the box functions are given theirs or use fixed ones.
 */
#include "installer/shell/InstallerScreen.h"

#include "installer/shell/InstallerState.h"
#include "ui/screen/Screen.h"

namespace installer {
namespace {

constexpr std::uint8_t ShadeChar = 176;  // ░
constexpr std::string_view Title = " Orlan-Menu Installer ";
constexpr int MessageRow = 3;
constexpr int MessageColumn = 5;
constexpr std::size_t MessageMax = 80;

void ScrollScreenUp(std::uint8_t attr) {
  // Runs from the top down so that each row is read before it is overwritten; the last row has
  // none below it and is blanked.
  for (int row = 1; row < ui::ScreenHeight(); ++row) {
    for (int column = 1; column <= ui::ScreenWidth(); ++column)
      ui::PutCell(column, row, ui::CellAt(column, row + 1));
  }
  ui::FillRect(1, ui::ScreenHeight(), ui::ScreenWidth(), ui::ScreenHeight(), ' ', attr);
}

}  // namespace

void DrawInstallerFrame(int left, int top, int right, int bottom, std::uint8_t frameAttr,
                        std::string_view header) {
  ui::ScopedFrameChars frame(InstallerFrame);
  ui::DrawFrame(left, top, right, bottom, frameAttr, WhiteOnBlue, header);
}

void BlankRows(int top, int bottom, int column, int count, std::uint8_t attr) {
  // The end column is inclusive, hence the minus one: column 2 with 78 blanks ends at column 79.
  ui::FillRect(column, top, column + count - 1, bottom, ' ', attr);
}

void DrawBackground() {
  int height = ui::ScreenHeight();
  if (height >= 6) ui::FillRect(1, 6, ui::ScreenWidth(), height, ShadeChar, CyanOnBlack);
}

void DrawTitleBox() {
  int width = ui::ScreenWidth();
  BlankRows(1, 5, 1, width, CyanOnBlue);
  // Drawn after the blanking, which covers the border cells too.
  DrawInstallerFrame(1, 1, width, 5, YellowOnBlue, Title);
}

void ClearInstallerMessage() {
  BlankRows(2, 4, 2, 78, YellowOnBlue);
}

void ShowInstallerMessage(std::string_view text) {
  ClearInstallerMessage();
  ui::WriteAt(text.substr(0, MessageMax), MessageRow, MessageColumn, YellowOnBlue);
}

void WriteInstallerLine(std::string_view text) {
  ui::CursorState cursor = ui::GetCursor();
  std::uint8_t attr = Installer().TextAttr;
  ui::WriteAt(text, cursor.Row, cursor.Column, attr);
  int row = cursor.Row + 1;
  // On a 25-row screen a line written on row 25 gives row 26: the text just written moves up to
  // row 24 and the cursor stays on row 25.
  if (row > ui::ScreenHeight()) {
    ScrollScreenUp(attr);
    row = ui::ScreenHeight();
  }
  ui::MoveCursor(1, row);
}

void ResetTextWindow() {
  ui::MoveCursor(1, 1);
}

}  // namespace installer
