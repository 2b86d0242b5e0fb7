// The last screen goes out as plain text with SGR colours, one row at a time, after curses
// has let go of the terminal; the terminal description is read again only for its number
// of colours.
#include "ui/terminal/LastScreen.h"

#include <curses.h>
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
#include "ui/terminal/WriteAll.h"

namespace ui {
namespace {

using terminal::AttrLook;
using terminal::RenderStyle;

int TerminalColours() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return 8;
  int colours = tigetnum("colors");
  del_curterm(cur_term);
  return colours >= 16 ? 16 : 8;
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
  int colours = TerminalColours();
  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= ScreenHeight(); ++row) {
    AppendMove(out, row, 1);
    std::string last;
    for (int column = 1; column <= ScreenWidth(); ++column) {
      Cell cell = CellAt(column, row);
      AttrLook look = terminal::LookOfAttribute(cell.Attr, style, colours);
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
