/*
 * Turns a grid of text cells into one SVG string. ScreenToSvg paints a black ground, then every
 * row's backgrounds, then every row's glyphs, because SVG paints in document order and later
 * elements cover earlier ones. Line and block characters become shapes through DrawLineOrBlock,
 * and other visible characters become text. The shade patterns those shapes refer to by id are
 * defined at the end, once the cells have been searched for them.
 */
#include "tools/screens/SvgScreen.h"

#include <array>
#include <set>
#include <utility>

#include "tools/screens/BoxGlyphs.h"
#include "ui/screen/Cp437.h"

namespace screens {
namespace {

// The sixteen colours of a PC's colour text modes.
constexpr std::array<const char*, 16> Palette = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// Added to the cell's top to give the y of a text element: row 2 starts at 40, so its letters
// stand on 55.
constexpr int Baseline = 15;  // from the top of a cell

std::string Foreground(std::uint8_t attr) {
  return Palette[attr & 0x0F];
}
// Bit 7 blinks on a PC; a picture shows the text steady.
std::string Background(std::uint8_t attr) {
  // The mask drops the blink bit: 0x9E gives 9, then 1, which is blue, where 9 unmasked would be
  // light blue.
  return Palette[(attr >> 4) & 0x07];
}

// These codes leave only the background to be seen, so they get no element and end a run of
// letters.
bool IsBlank(std::uint8_t code) {
  return code == ' ' || code == 0 || code == 0xFF;
}

// Escapes what would break element content; quotes can stay, since the letters never go into an
// attribute.
void AppendEscaped(std::string& out, char32_t ch) {
  switch (ch) {
    case '&':
      out += "&amp;";
      return;
    case '<':
      out += "&lt;";
      return;
    case '>':
      out += "&gt;";
      return;
    default:
      ui::AppendUtf8(out, ch);
  }
}

// Joins neighbouring cells of equal background into one rectangle: blue in columns 2 to 4 gives x
// 20 and width 30.
void AppendBackgrounds(std::string& svg, const std::vector<ui::Cell>& cells, int width, int row) {
  int column = 0;
  while (column < width) {
    const std::string colour = Background(cells[row * width + column].Attr);
    int end = column + 1;
    while (end < width && Background(cells[row * width + end].Attr) == colour) ++end;
    // Black runs need no rectangle, as the whole picture already has a black ground.
    if (colour != Palette[0]) {
      svg += "<rect x=\"" + std::to_string(column * CellWidth) + "\" y=\"" +
             std::to_string(row * CellHeight) + "\" width=\"" +
             std::to_string((end - column) * CellWidth) + "\" height=\"" +
             std::to_string(CellHeight) + "\" fill=\"" + colour + "\"/>\n";
    }
    column = end;
  }
}

// Runs of letters of one colour, each letter at its own column.
void AppendGlyphs(std::string& svg, const std::vector<ui::Cell>& cells, int width, int row) {
  const int y = row * CellHeight;
  int column = 0;
  while (column < width) {
    const ui::Cell cell = cells[row * width + column];
    const std::string shape =
        DrawLineOrBlock(cell.Char, column * CellWidth, y, Foreground(cell.Attr));
    // An empty shape means the code is no line or block character, so the cell is blank or starts
    // a run of letters.
    if (!shape.empty()) {
      svg += shape + "\n";
      ++column;
      continue;
    }
    if (IsBlank(cell.Char)) {
      ++column;
      continue;
    }
    const std::string colour = Foreground(cell.Attr);
    std::string xs;
    std::string letters;
    // The cell that starts the run has passed these same tests, so the loop takes at least one
    // cell and the outer loop always moves on.
    while (column < width) {
      const ui::Cell next = cells[row * width + column];
      // The call only asks whether the code has a shape, so the position given is of no
      // importance.
      if (IsBlank(next.Char) || Foreground(next.Attr) != colour ||
          !DrawLineOrBlock(next.Char, 0, 0, colour).empty())
        break;
      if (!xs.empty()) xs += ' ';
      // SVG gives the nth x to the nth character, which keeps letters on the grid whatever the
      // font's own width: two letters from column 3 get "30 40".
      xs += std::to_string(column * CellWidth);
      AppendEscaped(letters, ui::Cp437ToUnicode(next.Char));
      ++column;
    }
    svg += "<text x=\"" + xs + "\" y=\"" + std::to_string(y + Baseline) + "\" fill=\"" + colour +
           "\">" + letters + "</text>\n";
  }
}

}  // namespace

// The cells must be in row order and number at least width times height, since the helpers index
// them unchecked; 80 by 25 cells give a picture of 800 by 500.
std::string ScreenToSvg(const std::vector<ui::Cell>& cells, int width, int height) {
  const std::string w = std::to_string(width * CellWidth);
  const std::string h = std::to_string(height * CellHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                    "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
                    "<style>text{font-family:'DejaVu Sans Mono',Menlo,Consolas,monospace;"
                    "font-size:16px;white-space:pre}</style>\n" +
                    "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Palette[0] +
                    "\"/>\n";
  for (int row = 0; row < height; ++row) AppendBackgrounds(svg, cells, width, row);
  for (int row = 0; row < height; ++row) AppendGlyphs(svg, cells, width, row);
  // The set keeps one entry for each pair of shade and colour, because a pattern's id must be
  // unique in the document however many cells use it.
  std::set<std::pair<std::uint8_t, std::string>> shades;
  for (const ui::Cell& cell : cells) {
    if (cell.Char >= 0xB0 && cell.Char <= 0xB2) shades.emplace(cell.Char, Foreground(cell.Attr));
  }
  if (!shades.empty()) {
    svg += "<defs>\n";
    for (const auto& [code, colour] : shades) svg += DefineShade(code, colour) + "\n";
    svg += "</defs>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace screens
