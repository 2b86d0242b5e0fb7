// Keys sent to the probe in tmux arrive as the PC key words of the keys.
#include <chrono>
#include <cstdio>

#include "e2e/ProbeSession.h"

namespace {

using e2e::ProbeOptions;
using e2e::ProbeSession;

// Four upper-case hex digits with leading zeros, the form that the probe's screen shows: 0x0082
// gives "KEY 0082". Even an eight-digit value fits in the 16 bytes with its terminator.
std::string KeyText(unsigned key) {
  char text[16];
  std::snprintf(text, sizeof text, "KEY %04X", key);
  return text;
}

// The key word's low byte is the character and its high byte the key's scan code: "a" is 0x1E61,
// where 0x61 is 'a', while C-a (0x1E01) and M-a (0x1E00) keep the 0x1E.
struct NamedKeyCase {
  const char* name;  // as tmux names it
  unsigned key;
};

// Each key is sent and checked before the next one goes out, so a mismatch belongs to the key
// named in its message. A failed expectation does not stop the loop.
void ExpectNamedKeys(ProbeSession& probe, std::initializer_list<NamedKeyCase> cases) {
  for (const NamedKeyCase& c : cases) {
    std::string shown = probe.AfterOneEvent(2, [&] { probe.SendKeys({c.name}); });
    EXPECT_EQ(shown, KeyText(c.key)) << c.name;
  }
}

TEST(TerminalKeys, EveryKeyArrivesAsItsKeyWordInTmux) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  ExpectNamedKeys(
      probe, {
                 {"a", 0x1E61},      {"Z", 0x2C5A},      {"5", 0x0635},      {"0", 0x0B30},
                 {"Enter", 0x1C0D},  {"Escape", 0x011B}, {"Tab", 0x0F09},    {"BTab", 0x0F00},
                 {"BSpace", 0x0E08}, {"Space", 0x3920},  {"Up", 0x4800},     {"Down", 0x5000},
                 {"Left", 0x4B00},   {"Right", 0x4D00},  {"Home", 0x4700},   {"End", 0x4F00},
                 {"PPage", 0x4900},  {"NPage", 0x5100},  {"IC", 0x5200},     {"DC", 0x5300},
                 {"F1", 0x3B00},     {"F2", 0x3C00},     {"F3", 0x3D00},     {"F4", 0x3E00},
                 {"F5", 0x3F00},     {"F6", 0x4000},     {"F7", 0x4100},     {"F8", 0x4200},
                 {"F9", 0x4300},     {"F10", 0x4400},    {"C-F2", 0x5F00},   {"M-F2", 0x6900},
                 {"C-a", 0x1E01},    {"C-c", 0x2E03},    {"C-q", 0x1011},    {"C-s", 0x1F13},
                 {"C-z", 0x2C1A},    {"C-d", 0x2004},    {"C-k", 0x250B},    {"M-a", 0x1E00},
                 {"M-z", 0x2C00},    {"M-Z", 0x2C00},    {"C-Left", 0x7300}, {"C-Right", 0x7400},
             });
}

// A part of the keys above under another terminal type, with the same words expected: the escape
// sequences may differ, the result may not.
TEST(TerminalKeys, KeysArriveInXterm) {
  ProbeSession probe(ProbeOptions({}, "xterm-256color"));
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  ExpectNamedKeys(probe, {
                             {"Home", 0x4700},
                             {"End", 0x4F00},
                             {"F1", 0x3B00},
                             {"F10", 0x4400},
                             {"Up", 0x4800},
                             {"C-F2", 0x5F00},
                             {"M-F2", 0x6900},
                             {"Enter", 0x1C0D},
                             {"BSpace", 0x0E08},
                             {"M-a", 0x1E00},
                             {"DC", 0x5300},
                             {"C-c", 0x2E03},
                         });
}

// Terminals differ in the byte they send for Backspace, 0x7F or 0x08; both must end as the word
// 0x0E08.
TEST(TerminalKeys, BothBackspaceBytesAndTypedUtf8) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendBytes("\x7f"); }), KeyText(0x0E08));
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendBytes("\x08"); }), KeyText(0x0E08));
  // The two UTF-8 bytes of one letter must make one event. Its low byte is the letter's code in
  // code page 437, 0x82 here and 0x80 below, and the scan code is zero.
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendText("\u00e9"); }), KeyText(0x0082));
  EXPECT_EQ(probe.AfterOneEvent(2, [&] { probe.SendText("\u00c7"); }), KeyText(0x0080));
}

TEST(TerminalKeys, ALoneEscAnswersAtOnce) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  for (int round = 0; round < 3; ++round) {
    // Timed to the key's arrival only: the settling wait after it grows with the machine's
    // load. Curses' own Esc delay alone would be a second.
    std::chrono::steady_clock::duration took{};
    std::string shown = probe.AfterOneEvent(2, [&] {
      // Counted before the key is sent; a count taken afterwards could already include the key,
      // and the wait would then look for a second one.
      int before = probe.Count(2);
      auto start = std::chrono::steady_clock::now();
      probe.SendKeys({"Escape"});
      probe.WaitFor([&] { return probe.Count(2) > before; });
      took = std::chrono::steady_clock::now() - start;
    });
    EXPECT_EQ(shown, KeyText(0x011B));
    // Below the one second of curses' own delay, with room left for the tmux calls that the
    // polling makes.
    EXPECT_LT(took, std::chrono::milliseconds(800));
  }
}

TEST(TerminalKeys, TheQuitKeyEndsTheProgram) {
  ProbeSession probe(ProbeOptions());
  ASSERT_TRUE(probe.WaitUntilReady()) << probe.Text();
  probe.SendKeys({"M-x"});
  // The exit status is negative until the program's end has been recorded, so this waits for the
  // end and the next line judges it.
  ASSERT_TRUE(probe.WaitFor([&] { return probe.ExitStatus() >= 0; }));
  EXPECT_EQ(probe.ExitStatus(), 0);
}

}  // namespace
