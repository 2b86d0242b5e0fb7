// What the probe draws shows in tmux as the right glyphs, colours and attributes: frames,
// shadows, colour and monochrome samples, all 256 codes; mouse reports arrive at their cell.
#include "e2e/ProbeSession.h"
#include "ui/screen/Cp437.h"

namespace {

using e2e::CellStyle;
using e2e::ProbeOptions;
using e2e::ProbeSession;

// The terminal colours (curses order) of a PC attribute's foreground and background.
CellStyle Colours(std::uint8_t attr) {
  // Indexed by the three PC colour bits, whose lowest is blue and highest is red; curses counts
  // them the other way round, so 1 becomes 4, 3 becomes 6, and 0, 2, 5 and 7 stay.
  static constexpr int Order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  CellStyle style;
  // The intensity bit is carried over unchanged: 0x0E gives 8 | Order[6] = 11, bright yellow.
  style.Foreground = (attr & 8) | Order[attr & 7];
  // Only three bits make the background, since the top bit of the attribute means blink here and
  // not a bright background: 0x8E is blinking yellow on black.
  style.Background = Order[(attr >> 4) & 7];
  style.Blink = (attr & 0x80) != 0;
  return style;
}

// Used only in failure messages, so that a mismatch in either glyph or style shows the whole cell
// as it was found.
std::string Describe(const e2e::ScreenCell& cell) {
  const CellStyle& s = cell.Style;
  return "'" + cell.Glyph + "' fg " + std::to_string(s.Foreground) + " bg " +
         std::to_string(s.Background) + (s.Bold ? " bold" : "") + (s.Blink ? " blink" : "") +
         (s.Underline ? " underline" : "") + (s.Reverse ? " reverse" : "");
}

// Columns and rows count from 1, so the last cell of the screen is 80,25. Both checks are
// non-fatal: a loop over many cells goes on after a mismatch and reports each wrong one.
void ExpectCell(ProbeSession& probe, int column, int row, const std::string& glyph,
                const CellStyle& style) {
  e2e::ScreenCell cell = probe.CellAt(column, row);
  EXPECT_EQ(cell.Glyph, glyph) << "at " << column << "," << row << ": " << Describe(cell);
  EXPECT_EQ(cell.Style, style) << "at " << column << "," << row << ": " << Describe(cell);
}

// No locale (su -, a kiosk) or the C one draws frames in UTF-8 as any other; ORLAN_ASCII
// asks for the ASCII stand-ins.
TEST(TerminalScreen, FramesInUtf8WithoutALocaleAndInAsciiWhenAskedFor) {
  // The last case sets a UTF-8 locale as well, to show that ORLAN_ASCII wins over it. Each case
  // needs two environment entries, because the trace below reads both.
  struct Case {
    std::vector<std::string> environment;
    const char* corner;
    const char* line;
  } cases[] = {
      {{"LANG=", "LC_CTYPE="}, "╔", "═"},
      {{"LANG=C", "LC_CTYPE="}, "╔", "═"},
      {{"LANG=C.UTF-8", "ORLAN_ASCII=1"}, "+", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment[0] + " " + c.environment[1]);
    e2e::SessionOptions options = ProbeOptions(c.environment);
    // Emptied so that the LANG and LC_CTYPE of the case are what the probe is tested with.
    options.Locale.clear();
    ProbeSession probe(options);
    ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
    EXPECT_EQ(probe.CellAt(2, 5).Glyph, c.corner) << probe.Text();
    EXPECT_EQ(probe.CellAt(3, 5).Glyph, c.line) << probe.Text();
  }
}

TEST(TerminalScreen, FrameCharactersOfEveryStyleInTheirColours) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  // The third style draws its frame in no-break spaces, which still differ from the plain blank
  // expected in empty cells; its background colour alone makes it visible.
  struct Style {
    const char*
        glyphs[6];  // upper-left, lower-left, upper-right, lower-right, horizontal, vertical
    std::uint8_t attr;
  } styles[] = {
      {{"╔", "╚", "╗", "╝", "═", "║"}, 0x1F},
      {{"┌", "└", "┐", "┘", "─", "│"}, 0x2E},
      {{"\u00a0", "\u00a0", "\u00a0", "\u00a0", "\u00a0", "\u00a0"}, 0x4B},
      {{"╦", "╚", "╦", "╝", "═", "║"}, 0x5A},
      {{"┬", "└", "┬", "┘", "─", "│"}, 0x6D},
      {{"╒", "╘", "╕", "╛", "═", "│"}, 0x70},
      {{"╤", "╘", "╤", "╛", "═", "│"}, 0x09},
  };
  int left = 2;
  for (const Style& style : styles) {
    SCOPED_TRACE("frame at column " + std::to_string(left));
    CellStyle colours = Colours(style.attr);
    ExpectCell(probe, left, 5, style.glyphs[0], colours);
    ExpectCell(probe, left, 7, style.glyphs[1], colours);
    ExpectCell(probe, left + 4, 5, style.glyphs[2], colours);
    ExpectCell(probe, left + 4, 7, style.glyphs[3], colours);
    // The three cells between the corners; the upper and lower line share one glyph in every
    // style.
    for (int column = left + 1; column < left + 4; ++column) {
      ExpectCell(probe, column, 5, style.glyphs[4], colours);
      ExpectCell(probe, column, 7, style.glyphs[4], colours);
    }
    ExpectCell(probe, left, 6, style.glyphs[5], colours);
    ExpectCell(probe, left + 4, 6, style.glyphs[5], colours);
    // A frame is five columns wide with two free after it, so the seven start at columns 2, 9, 16
    // and so on up to 44.
    left += 7;
  }
}

TEST(TerminalScreen, BothShadowStyles) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  CellStyle shadow = Colours(0x08);
  // Blocks: upper halves under the box, full blocks beside it.
  for (int column = 3; column <= 12; ++column) ExpectCell(probe, column, 12, "▀", shadow);
  // The shadow's right edge starts one row below its box's top, which is why row 9 is checked
  // below to be still blank in 0x07.
  for (int row = 10; row <= 11; ++row) ExpectCell(probe, 12, row, "█", shadow);
  ExpectCell(probe, 12, 9, " ", Colours(0x07));
  // Recoloured cells keep their characters.
  std::string text = "abcdefghijklmn";
  for (int column = 20; column <= 33; ++column) {
    // Column 20 holds "a", so the shadow covers "c" to "l"; the two letters on either side prove
    // that it stops where it should.
    bool shaded = column >= 22 && column <= 31;
    ExpectCell(probe, column, 12, text.substr(column - 20, 1), Colours(shaded ? 0x08 : 0x07));
  }
  // Beside the box this shadow is two columns wide, 30 and 31; "m" in column 32 is already outside
  // it.
  for (int row = 10; row <= 11; ++row) {
    ExpectCell(probe, 30, row, "k", shadow);
    ExpectCell(probe, 31, row, "l", shadow);
    ExpectCell(probe, 32, row, "m", Colours(0x07));
  }
}

TEST(TerminalScreen, SixteenForegroundsEightBackgroundsAndBlink) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  // Letters A to P on black. Colour 0 is black on black, yet its "A" must still be in the cell;
  // only the monochrome screen blanks it.
  for (int colour = 0; colour < 16; ++colour) {
    ExpectCell(probe, 2 + colour, 14, std::string(1, static_cast<char>('A' + colour)),
               Colours(static_cast<std::uint8_t>(colour)));
  }
  // The highest value is 0x7F, so the blink bit stays clear here and is tested by the single cell
  // after the loop.
  for (int colour = 0; colour < 8; ++colour) {
    ExpectCell(probe, 20 + colour, 14, std::string(1, static_cast<char>('0' + colour)),
               Colours(static_cast<std::uint8_t>(colour << 4 | 0x0F)));
  }
  ExpectCell(probe, 30, 14, "B", Colours(0x8E));
}

// Every attribute beside cells of other attributes, and again after every cell has changed:
// by the rule for the terminal's colours, and nothing carried from one cell to the next or
// from one update to the next.
TEST(TerminalScreen, EveryAttributeByTheRuleOfTheTerminalsColours) {
  enum class Look { Sixteen, Eight, Monochrome };
  struct Case {
    const char* term;
    std::vector<std::string> environment;
    Look look;
  } cases[] = {
      {"tmux-256color", {}, Look::Sixteen},
      {"xterm", {}, Look::Eight},
      {"tmux-256color", {"NO_COLOR=1"}, Look::Monochrome},
  };
  // With eight colours a bright foreground turns into its dark one plus bold: 0x0E, foreground 11,
  // becomes 3 and bold. Backgrounds need no such step, as they never exceed 7.
  auto expected = [](std::uint8_t attr, Look look) {
    CellStyle style = Colours(attr);
    if (look == Look::Eight && style.Foreground >= 8) {
      style.Foreground -= 8;
      style.Bold = true;
    }
    if (look != Look::Monochrome) return style;
    int fore = attr & 7;
    int back = (attr >> 4) & 7;
    // Black on black drops intensity and blink too, so 0x88 is as plain as 0x00.
    if (fore == 0 && back == 0) return CellStyle{};
    // Underline depends on the foreground alone, whatever the background, while reverse needs
    // exactly black on light grey: 0x70 is reversed, 0x09 bold and underlined, 0x1F just bold.
    return CellStyle{.Bold = (attr & 8) != 0,
                     .Blink = (attr & 0x80) != 0,
                     .Underline = fore == 1,
                     .Reverse = fore == 0 && back == 7};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + (c.environment.empty() ? "" : " " + c.environment[0]));
    e2e::SessionOptions options = ProbeOptions(c.environment, c.term);
    options.Command += " attributes";
    ProbeSession probe(options);
    ASSERT_TRUE(probe.WaitForText("attributes SHIFT 0") && probe.WaitUntilSettled())
        << probe.Text();
    for (int shift : {0, 3}) {
      SCOPED_TRACE("shift " + std::to_string(shift));
      if (shift > 0) {
        // Each Down moves the attributes on by one cell, so that every cell is redrawn with a new
        // attribute.
        probe.SendKeys({"Down", "Down", "Down"});
        ASSERT_TRUE(probe.WaitForText("SHIFT " + std::to_string(shift)) && probe.WaitUntilSettled())
            << probe.Text();
      }
      auto cells = probe.Cells();
      for (int at = 0; at < 256; ++at) {
        // The shift wraps round: with shift 3 the cell at 253 holds attribute 0.
        auto attr = static_cast<std::uint8_t>((at + shift) % 256);
        CellStyle style = expected(attr, c.look);
        // The mask leaves out intensity and blink, so 0x00, 0x08, 0x80 and 0x88 are the four
        // attributes shown as a blank.
        bool hidden = c.look == Look::Monochrome && (attr & 0x77) == 0;
        const e2e::ScreenCell& cell = cells[2 + at / 16][1 + at % 16];
        // The letter comes from the low four bits, so 0x1F shows "P" and cells sixteen apart share
        // a letter but not a background.
        std::string glyph = hidden ? " " : std::string(1, static_cast<char>('A' + (attr & 15)));
        EXPECT_EQ(cell.Glyph, glyph) << "attribute " << int(attr) << ": " << Describe(cell);
        EXPECT_EQ(cell.Style, style) << "attribute " << int(attr) << ": " << Describe(cell);
      }
    }
  }
}

TEST(TerminalScreen, AllCodesShowTheirGlyphsInTheirCells) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  auto cells = probe.Cells();
  for (int code = 0; code < 256; ++code) {
    std::string expected =
        code == 0 ? " " : ui::Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    // Eight lines of 32 codes: code 200 is at line index 17 + 6 and column index 1 + 8.
    const e2e::ScreenCell& cell = cells[17 + code / 32][1 + code % 32];
    EXPECT_EQ(cell.Glyph, expected) << "code " << code;
  }
  // The bottom-right cell is written too.
  ExpectCell(probe, 80, 25, "Z", Colours(0x0E));
  // Drawing the last cell must not leave the cursor behind in the corner.
  EXPECT_EQ(probe.Cursor(), (std::pair<int, int>{40, 2}));
}

TEST(TerminalScreen, NoColorGivesTheMonochromeScreen) {
  ProbeSession probe(ProbeOptions({"NO_COLOR=1"}));
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_NE(probe.Row(1).find("MODE 7"), std::string::npos) << probe.Row(1);
  // Fields a case does not name must hold the defaults of CellStyle, so a stray attribute fails as
  // surely as a lacking one.
  struct Case {
    int column;
    const char* glyph;
    CellStyle style;
  } cases[] = {
      {2, "R", {.Reverse = true}},
      {4, "U", {.Underline = true}},
      {6, "V", {.Bold = true, .Underline = true}},
      {8, "I", {.Bold = true}},
      {10, " ", {}},
      {12, "N", {}},
      {14, " ", {}},
      {16, "K", {.Blink = true}},
  };
  for (const Case& c : cases) ExpectCell(probe, c.column, 15, c.glyph, c.style);
  // Colours are not used at all: the frame in 0x1F is intensity only.
  ExpectCell(probe, 2, 5, "╔", {.Bold = true});
}

TEST(TerminalScreen, AChosenVideoModeShowsGreys) {
  ProbeSession probe(ProbeOptions({"ORLAN_VIDEO_MODE=2"}));
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_NE(probe.Row(1).find("MODE 2"), std::string::npos) << probe.Row(1);
  // The frame in 0x1F loses its blue background but stays bright white; the one in 0x70 below has
  // no hue to lose and looks as it does in colour.
  ExpectCell(probe, 2, 5, "╔", {.Foreground = 15, .Background = 0});
  ExpectCell(probe, 37, 5, "╒", {.Foreground = 0, .Background = 7});
}

TEST(TerminalScreen, MouseReportsArriveAtTheirCellAndMoveThePointer) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_NE(probe.Row(1).find("MOUSE 1"), std::string::npos) << probe.Row(1);
  EXPECT_EQ(probe.Format("#{mouse_any_flag} #{mouse_sgr_flag}"), "1 1");
  // No soft pointer in the middle of the screen before the mouse has been used.
  ExpectCell(probe, 41, 13, " ", Colours(0x07));
  // An SGR mouse report gives button, column and row; a final M is a press, m a release. Column 10
  // lies on the upper line of the second frame, drawn in 0x2E.
  EXPECT_EQ(probe.AfterOneEvent(3, [&] { probe.SendBytes("\x1b[<0;10;5M"); }), "MOUSE 10 5 1");
  // The soft pointer shows over the cell (attribute 0x4F), the character stays.
  ExpectCell(probe, 10, 5, "─", Colours(0x4F));
  // Adding 32 to the button marks movement with it held, so the left button is still reported as
  // down.
  EXPECT_EQ(probe.AfterOneEvent(3, [&] { probe.SendBytes("\x1b[<32;11;5M"); }), "MOUSE 11 5 1");
  EXPECT_EQ(probe.AfterOneEvent(3, [&] { probe.SendBytes("\x1b[<0;11;5m"); }), "MOUSE 11 5 0");
  // The cell the pointer has left must get its own attribute back.
  ExpectCell(probe, 10, 5, "─", Colours(0x2E));
  ExpectCell(probe, 11, 5, "─", Colours(0x4F));
  // Button 2 of the report is the right one.
  EXPECT_EQ(probe.AfterOneEvent(3, [&] { probe.SendBytes("\x1b[<2;40;20M"); }), "MOUSE 40 20 2");
}

TEST(TerminalScreen, TheMouseCanBeTurnedOff) {
  ProbeSession probe(ProbeOptions({"ORLAN_MOUSE=0"}));
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_NE(probe.Row(1).find("MOUSE 0"), std::string::npos) << probe.Row(1);
  // The terminal itself must not have been asked for mouse reports; ignoring them on arrival would
  // not be enough.
  EXPECT_EQ(probe.Format("#{mouse_any_flag} #{mouse_sgr_flag}"), "0 0");
}

}  // namespace
