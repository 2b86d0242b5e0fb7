/*
 * Runs tables of settings and terminal facts through ChooseSettings and compares the video mode,
 * style, mouse, Esc delay and ASCII choice that come back; a last table asks TakeUtf8ForLocale
 * about locale names. Each ChooseSettings case starts from a new TerminalFacts and sets just the
 * fields it is about, so the others keep their defaults and nothing carries over from the case
 * before.
 */
#include <gtest/gtest.h>

#include "ui/terminal/TerminalSettings.h"

namespace {

using ui::terminal::ChooseSettings;
using ui::terminal::RenderStyle;
using ui::terminal::TerminalFacts;

// An explicit mode beats noColor but not a terminal without colours: "3" with noColor "1" stays 3,
// while "3" without colours becomes 7. A setting that names no mode leaves the other facts to
// decide, so "x" with noColor "1" gives 7.
TEST(TerminalSettings, VideoModeFromTheTerminalAndTheEnvironment) {
  struct Case {
    const char* mode;
    const char* noColor;
    bool colours;
    int videoMode;
    RenderStyle style;
  } cases[] = {
      {nullptr, nullptr, true, 3, RenderStyle::Colour},
      {nullptr, nullptr, false, 7, RenderStyle::Monochrome},
      {nullptr, "1", true, 7, RenderStyle::Monochrome},
      {nullptr, "", true, 3, RenderStyle::Colour},  // set but empty asks for nothing
      {"7", nullptr, true, 7, RenderStyle::Monochrome},
      {"2", nullptr, true, 2, RenderStyle::Grey},
      {"0", nullptr, true, 0, RenderStyle::Grey},
      {"3", "1", true, 3, RenderStyle::Colour},  // the explicit choice wins
      {"3", nullptr, false, 7, RenderStyle::Monochrome},
      {"5", nullptr, true, 3, RenderStyle::Colour},
      {"3x", nullptr, true, 3, RenderStyle::Colour},
      {"x", "1", true, 7, RenderStyle::Monochrome},
  };
  for (const Case& c : cases) {
    TerminalFacts facts;
    facts.VideoModeSetting = c.mode;
    facts.NoColor = c.noColor;
    facts.HasColours = c.colours;
    auto settings = ChooseSettings(facts);
    EXPECT_EQ(settings.VideoMode, c.videoMode)
        << (c.mode ? c.mode : "-") << " " << (c.noColor ? c.noColor : "-") << " " << c.colours;
    EXPECT_EQ(settings.Style, c.style) << (c.mode ? c.mode : "-");
  }
}

// Either a known terminal name or the mouse key turns the mouse on, as "vt100" with the key shows.
// The setting "0" overrides both, but "1" cannot give "dumb" a mouse.
TEST(TerminalSettings, MouseWhereTheTerminalReportsIt) {
  struct Case {
    const char* term;
    bool mouseKey;
    const char* setting;
    bool mouse;
  } cases[] = {
      {"xterm-256color", false, nullptr, true},
      {"tmux-256color", false, nullptr, true},
      {"screen", false, nullptr, true},
      {"linux", false, nullptr, false},
      {"vt100", true, nullptr, true},
      {"xterm", true, "0", false},
      {"xterm", true, "1", true},
      {"dumb", false, "1", false},
  };
  for (const Case& c : cases) {
    TerminalFacts facts;
    facts.Term = c.term;
    facts.HasMouseKey = c.mouseKey;
    facts.MouseSetting = c.setting;
    EXPECT_EQ(ChooseSettings(facts).Mouse, c.mouse)
        << c.term << " " << (c.setting ? c.setting : "-");
  }
}

// Zero is a valid delay; negative or non-numeric text falls back to 25, and 99999 is cut to 1000.
TEST(TerminalSettings, EscDelay) {
  struct Case {
    const char* setting;
    int ms;
  } cases[] = {{nullptr, 25}, {"100", 100}, {"0", 0}, {"-5", 25}, {"abc", 25}, {"99999", 1000}};
  for (const Case& c : cases) {
    TerminalFacts facts;
    facts.EscDelay = c.setting;
    EXPECT_EQ(ChooseSettings(facts).EscDelayMs, c.ms) << (c.setting ? c.setting : "-");
  }
}

// ORLAN_ASCII asks for the ASCII stand-ins outright; only the C locale, which names no
// character set, is taken as UTF-8 in its place, or one not installed whose name says UTF-8.
TEST(TerminalSettings, AsciiWhenAskedForAndUtf8InPlaceOfTheCLocale) {
  // As with noColor, a variable that is set but empty counts as not set.
  struct Case {
    const char* setting;
    bool ascii;
  } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (const Case& c : cases) {
    TerminalFacts facts;
    facts.AsciiSetting = c.setting;
    EXPECT_EQ(ChooseSettings(facts).Ascii, c.ascii) << (c.setting ? c.setting : "-");
  }
  // A null resolved name means the locale could not be set, and then the requested name decides.
  // "utf8" without the hyphen counts as UTF-8 too.
  struct Locale {
    const char* resolved;
    const char* requested;
    bool utf8;
  } locales[] = {
      {"C", nullptr, true},
      {"C", "C", true},
      {"POSIX", "POSIX", true},
      {"C.UTF-8", "C.UTF-8", false},  // already UTF-8
      {"en_US.ISO-8859-1", "en_US.ISO-8859-1", false},
      {nullptr, "xx_YY.ISO-8859-15", false},  // not installed, another character set
      {nullptr, "xx_YY.utf8", true},
      {nullptr, "xx_YY", false},
  };
  for (const Locale& l : locales) {
    EXPECT_EQ(ui::terminal::TakeUtf8ForLocale(l.resolved, l.requested), l.utf8)
        << (l.resolved ? l.resolved : "-") << " " << (l.requested ? l.requested : "-");
  }
}

}  // namespace
