// The last screen goes out as plain text with SGR colours, one row at a time, after curses
// has let go of the terminal; the terminal description is read again only for its number
// of colours and whether its bottom-right cell can be written.
#include "ui/terminal/LastScreen.h"

#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <string>

#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/terminal/ScreenLook.h"
#include "ui/terminal/TerminalRenderer.h"
#include "ui/terminal/WriteAll.h"

namespace ui {
namespace {

using terminal::AttrLook;
using terminal::RenderStyle;

struct TerminalFacts {
  int Colours = 8;
  bool LastCellScrolls = false;
};

TerminalFacts ReadTerminal() {
  TerminalFacts facts;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) return facts;
  facts.Colours = tigetnum("colors") >= 16 ? 16 : 8;
  facts.LastCellScrolls = terminal::LastCellScrolls();
  del_curterm(cur_term);
  return facts;
}

void AppendNumber(std::string& out, int value) {
  char digits[12];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// Moves the terminal's cursor to a cell (1-based).
void AppendMove(std::string& out, int row, int column) {
  out += "\x1b[";
  AppendNumber(out, row);
  out += ';';
  AppendNumber(out, column);
  out += 'H';
}

std::string Sgr(const AttrLook& look) {
  std::string sgr = "\x1b[0";
  auto add = [&sgr](int code) {
    sgr += ';';
    AppendNumber(sgr, code);
  };
  if (look.Foreground >= 0) add((look.Foreground >= 8 ? 90 : 30) + (look.Foreground & 7));
  if (look.Background >= 0) add(40 + look.Background);
  if (look.Bold) add(1);
  if (look.Underline) add(4);
  if (look.Blink) add(5);
  if (look.Reverse) add(7);
  sgr += 'm';
  return sgr;
}

}  // namespace

void ShowLastScreen() {
  if (!isatty(STDOUT_FILENO)) return;
  bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  RenderStyle style = terminal::StyleOfVideoMode(VideoMode());
  TerminalFacts facts = ReadTerminal();
  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= ScreenHeight(); ++row) {
    AppendMove(out, row, 1);
    std::string last;
    for (int column = 1; column <= ScreenWidth(); ++column) {
      Cell cell = CellAt(column, row);
      // Left as the clear made it where writing it would scroll the screen away by a row.
      if (facts.LastCellScrolls && row == ScreenHeight() && column == ScreenWidth()) break;
      AttrLook look = terminal::LookOfAttribute(cell.Attr, style, facts.Colours);
      std::string sgr = Sgr(look);
      if (sgr != last) out += last = sgr;
      char32_t glyph = look.Hidden ? U' ' : terminal::ShownGlyph(cell.Char, unicode);
      AppendUtf8(out, glyph);
    }
  }
  CursorState cursor = GetCursor();
  out += "\x1b[0m";
  AppendMove(out, cursor.Row, cursor.Column);
  terminal::WriteAll(STDOUT_FILENO, out);
}

}  // namespace ui
