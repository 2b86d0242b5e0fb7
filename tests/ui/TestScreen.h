// Screens for the tests that draw: a background that is nowhere blank, so that putting back
// what a box covered is not trivially right, and the whole screen as a test expects it, held
// against the screen in one check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"

namespace screentest {

// Each cell a letter and an attribute that change from one cell to the next.
inline void PaintBackground() {
  for (int row = 1; row <= ui::ScreenHeight(); ++row) {
    for (int column = 1; column <= ui::ScreenWidth(); ++column) {
      ui::PutCell(column, row,
                  ui::Cell{static_cast<std::uint8_t>('a' + (column + row) % 26),
                           static_cast<std::uint8_t>((column * 7 + row) & 0x7F)});
    }
  }
}

// A whole 80 x 25 screen as a test expects it: a screen taken earlier (the one shown now by
// default) with the changes the test expects written into it, column and row 1-based.
class ScreenPicture {
 public:
  ScreenPicture() : cells_(ui::ScreenCells()) {}
  explicit ScreenPicture(std::vector<ui::Cell> cells) : cells_(std::move(cells)) {}

  ScreenPicture& Put(int column, int row, ui::Cell cell) {
    cells_[Index(column, row)] = cell;
    return *this;
  }
  ScreenPicture& Fill(int left, int top, int right, int bottom, ui::Cell cell) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) Put(column, row, cell);
    }
    return *this;
  }
  // The attribute changes, the characters stay.
  ScreenPicture& Recolor(int left, int top, int right, int bottom, std::uint8_t attr) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) cells_[Index(column, row)].Attr = attr;
    }
    return *this;
  }
  // CP437 text from (column, row) to the right.
  ScreenPicture& Write(int column, int row, std::string_view text, std::uint8_t attr) {
    for (char ch : text) Put(column++, row, ui::Cell{static_cast<std::uint8_t>(ch), attr});
    return *this;
  }
  // The same from UTF-8 text of code page 437 characters ("╔═", "░").
  ScreenPicture& WriteUtf8(int column, int row, std::string_view text, std::uint8_t attr) {
    return Write(column, row, ui::Utf8ToCp437(text), attr);
  }

  const std::vector<ui::Cell>& Cells() const { return cells_; }

 private:
  static std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * ui::StandardWidth + column - 1);
  }
  std::vector<ui::Cell> cells_;
};

namespace detail {

inline std::string RowOf(const std::vector<ui::Cell>& cells, int row) {
  std::string bytes;
  for (int column = 1; column <= ui::StandardWidth; ++column) {
    const std::uint8_t ch = cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].Char;
    bytes.push_back(static_cast<char>(ch < 0x20 ? '.' : ch));
  }
  return ui::Cp437ToUtf8(bytes);
}

inline std::string CellText(const ui::Cell& cell) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X/%02X", cell.Char, cell.Attr);
  return text;
}

}  // namespace detail

// Every character and attribute of the screen (or of one taken before) in one check. A
// failure names each row that differs (the first eight), as expected and as shown, with a mark
// under the columns that differ and their cells (character/attribute in hexadecimal).
inline testing::AssertionResult ScreenIs(const ScreenPicture& expected,
                                         const std::vector<ui::Cell>& have = ui::ScreenCells()) {
  const std::vector<ui::Cell>& want = expected.Cells();
  if (have.size() != want.size()) {
    return testing::AssertionFailure()
           << "the screen has " << have.size() << " cells, not " << want.size();
  }
  testing::AssertionResult result = testing::AssertionFailure();
  int rowsShown = 0;
  std::size_t differing = 0;
  for (int row = 1; row <= ui::StandardHeight; ++row) {
    std::string marks(ui::StandardWidth, ' ');
    std::string cells;
    bool rowDiffers = false;
    for (int column = 1; column <= ui::StandardWidth; ++column) {
      const auto at = static_cast<std::size_t>((row - 1) * ui::StandardWidth + column - 1);
      if (have[at] == want[at]) continue;
      rowDiffers = true;
      ++differing;
      marks[static_cast<std::size_t>(column - 1)] = '^';
      if (cells.size() < 120) {
        // Appended piece by piece: g++ -O3 sees a false overlap in "literal" + temporary.
        cells += ' ';
        cells += std::to_string(column);
        cells += ": ";
        cells += detail::CellText(want[at]);
        cells += " is ";
        cells += detail::CellText(have[at]);
        cells += ';';
      }
    }
    if (!rowDiffers || ++rowsShown > 8) continue;
    char label[24];
    std::snprintf(label, sizeof label, "row %2d expected |", row);
    const std::string indent(std::string_view(label).size() - 7, ' ');
    result << "\n"
           << label << detail::RowOf(want, row) << "|\n"
           << indent << "shown |" << detail::RowOf(have, row) << "|\n"
           << indent << "       " << marks << "\n"
           << indent << "cells" << cells;
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << differing << " cells differ from the expected screen" << result.message();
}

}  // namespace screentest
