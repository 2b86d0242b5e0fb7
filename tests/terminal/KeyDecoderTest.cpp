/*
 * Feeds raw terminal bytes to KeyDecoder and checks the key words and mouse events that come out.
 * Bytes go in with Feed and events are drained with Next, where Next(true) stands for the Esc
 * delay having passed and settles whatever is still incomplete. The key tables use a fresh decoder
 * for each case, while the mouse tests keep one decoder through their steps because the buttons
 * held carry over from report to report. The last test checks that the way the bytes are split
 * between reads makes no difference.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ui/terminal/KeyDecoder.h"

namespace {

using ui::InputEvent;
using ui::terminal::KeyDecoder;

// Makes input legible in failure messages: "\x1b[A" prints as \e[A and byte 0xC3 as \xc3. A
// backslash is not escaped, so the result is for reading only.
std::string Printable(std::string_view bytes) {
  std::string text;
  // Read as unsigned char: where char is signed, 0xC3 would become a negative int and print as
  // ffffffc3, cut short by the small buffer below.
  for (unsigned char byte : bytes) {
    if (byte == 0x1B) {
      text += "\\e";
    } else if (byte < 0x20 || byte >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      text += hex;
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

// Every event the bytes give once the Esc delay has passed.
std::vector<InputEvent> DecodeAll(KeyDecoder& decoder, std::string_view bytes) {
  // Feed's result is not checked, so the bytes passed must fit the room the decoder has left.
  decoder.Feed(bytes);
  std::vector<InputEvent> events;
  while (auto event = decoder.Next()) events.push_back(*event);
  while (auto event = decoder.Next(true)) events.push_back(*event);
  return events;
}

std::vector<ui::KeyWord> KeysOf(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<ui::KeyWord> keys;
  for (const InputEvent& event : DecodeAll(decoder, bytes)) {
    // An event that is not a key becomes 0xFFFF, which no case expects, so a stray mouse report
    // fails the comparison instead of going unseen.
    keys.push_back(event.Type == InputEvent::Kind::Key ? event.Key : 0xFFFF);
  }
  return keys;
}

// A key word has the scan code in its high byte and the character in its low byte: "a" is 0x1E61,
// 0x61 being the letter. F1 has no character and gives 0x3B00; é typed as UTF-8 has no scan code
// and gives 0x0082.
TEST(KeyDecoder, EachKeyGivesItsPcKeyWord) {
  struct Case {
    std::string_view bytes;
    ui::KeyWord key;
  } cases[] = {
      // Typed characters and control keys, which raw mode lets through as bytes.
      {"a", 0x1E61},
      {"A", 0x1E41},
      {"5", 0x0635},
      {" ", 0x3920},
      {"\r", 0x1C0D},
      {"\t", 0x0F09},
      {"\x7f", 0x0E08},
      {"\x08", 0x0E08},
      {"\x03", 0x2E03},
      {"\x11", 0x1011},
      {"\x13", 0x1F13},
      {"\x1a", 0x2C1A},
      {"\x04", 0x2004},
      {"\x0b", 0x250B},
      {std::string_view("\0", 1), 0x0300},
      {"\x1c", 0x2B1C},
      // Cursor keys in normal and application mode, and the rxvt and console forms.
      {"\x1b[A", 0x4800},
      {"\x1bOA", 0x4800},
      {"\x1b[B", 0x5000},
      {"\x1bOB", 0x5000},
      {"\x1b[C", 0x4D00},
      {"\x1bOC", 0x4D00},
      {"\x1b[D", 0x4B00},
      {"\x1bOD", 0x4B00},
      {"\x1b[H", 0x4700},
      {"\x1bOH", 0x4700},
      {"\x1b[1~", 0x4700},
      {"\x1b[7~", 0x4700},
      {"\x1b[F", 0x4F00},
      {"\x1bOF", 0x4F00},
      {"\x1b[4~", 0x4F00},
      {"\x1b[8~", 0x4F00},
      {"\x1b[5~", 0x4900},
      {"\x1b[6~", 0x5100},
      {"\x1b[2~", 0x5200},
      {"\x1b[3~", 0x5300},
      {"\x1b[G", 0x4C00},
      {"\x1b[Z", 0x0F00},
      // Function keys: xterm, rxvt and the Linux console.
      {"\x1bOP", 0x3B00},
      {"\x1b[11~", 0x3B00},
      {"\x1b[[A", 0x3B00},
      {"\x1bOQ", 0x3C00},
      {"\x1b[[B", 0x3C00},
      {"\x1bOR", 0x3D00},
      {"\x1bOS", 0x3E00},
      {"\x1b[15~", 0x3F00},
      {"\x1b[[E", 0x3F00},
      {"\x1b[17~", 0x4000},
      {"\x1b[18~", 0x4100},
      {"\x1b[19~", 0x4200},
      {"\x1b[20~", 0x4300},
      {"\x1b[21~", 0x4400},
      {"\x1b[23~", 0x8500},
      {"\x1b[24~", 0x8600},
      // Modifiers: xterm parameters, the old xterm form and rxvt's final bytes.
      {"\x1b[1;5Q", 0x5F00},
      {"\x1b[1;3Q", 0x6900},
      {"\x1bO5Q", 0x5F00},
      {"\x1bO2P", 0x5400},
      {"\x1bO3R", 0x6A00},
      {"\x1bO5D", 0x7300},
      {"\x1bO3A", 0x9800},
      {"\x1b[12^", 0x5F00},
      {"\x1b[1;2P", 0x5400},
      {"\x1b[12@", 0x5F00},
      {"\x1b[15;5~", 0x6200},
      {"\x1b[21;3~", 0x7100},
      {"\x1b[1;9Q", 0x6900},
      {"\x1b[1;5D", 0x7300},
      {"\x1b[1;5C", 0x7400},
      {"\x1b[1;5H", 0x7700},
      {"\x1b[1;5F", 0x7500},
      {"\x1b[5;5~", 0x8400},
      {"\x1b[6;5~", 0x7600},
      {"\x1b[1;3A", 0x9800},
      {"\x1b[1;2A", 0x4800},
      {"\x1b[3;5~", 0x9300},
      // Alt is Esc before the key.
      {"\x1b"
       "a",
       0x1E00},
      {"\x1bx", 0x2D00},
      {"\x1bX", 0x2D00},
      {"\x1b"
       "1",
       0x7800},
      {"\x1b"
       "0",
       0x8100},
      {"\x1b-", 0x8200},
      {"\x1b\x7f", 0x0E00},
      {"\x1b\r", 0x1C00},
      {"\x1b,", 0x3300},
      // The application keypad.
      {"\x1bOM", 0x1C0D},
      {"\x1bOp", 0x0B30},
      {"\x1bOy", 0x0A39},
      {"\x1bOk", 0x0D2B},
      // Typed UTF-8 becomes code page 437.
      {"\xc3\xa9", 0x0082},
      {"\xc3\xbc", 0x0081},
      {"\xc3\x87", 0x0080},
      {"\xe2\x96\x91", 0x00B0},
      {"\x1b\xc3\xa9", 0x0082},
      // A lone Esc, once the delay has passed.
      {"\x1b", 0x011B},
  };
  // Comparing whole vectors also catches a sequence that gives its key and then leaks leftover
  // bytes as further keys.
  for (const Case& c : cases) {
    EXPECT_EQ(KeysOf(c.bytes), std::vector<ui::KeyWord>{c.key}) << Printable(c.bytes);
  }
}

// The plain key after a sequence shows where the decoder stopped: had it given up early on
// "\x1b[99~a", the digits and the tilde would come out as typed keys before 0x1E61.
TEST(KeyDecoder, SequencesOfNoKeyGiveNothingAndLeaveTheRest) {
  struct Case {
    std::string_view bytes;
    std::vector<ui::KeyWord> keys;
  } cases[] = {
      {"\x1b[?1;2cq", {0x1071}},    // a device attributes reply
      {"\x1b[Ia\x1b[O", {0x1E61}},  // focus in and out
      {"\x1b[99~a", {0x1E61}},      // a key no PC has
      {"\xe2\x82\xac"
       "a",
       {0x1E61}},  // a character code page 437 lacks
      {"\xff"
       "a",
       {0x1E61}},                      // a byte that starts no UTF-8
      {"\x1b\x1b", {0x011B, 0x011B}},  // two Escs, typed while the program was busy
      {"\x1b\x1b[A", {0x011B, 0x4800}},
      {"\x1b[", {0x1A00}},  // Esc and [ typed quickly
      {"\x1b[1;", {}},      // a sequence cut short
      {"ab\x1bOPc", {0x1E61, 0x3062, 0x3B00, 0x2E63}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.bytes), c.keys) << Printable(c.bytes);
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceUntilTheDelayPasses) {
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_FALSE(decoder.Next());
  EXPECT_TRUE(decoder.HasPartial());
  decoder.Feed("[1;");
  EXPECT_FALSE(decoder.Next());
  // Ends one sequence and begins another: Q completes "\x1b[1;5Q", and 0xC3 is the first half of a
  // two-byte character, held until 0xA9 arrives.
  decoder.Feed("5Q\xc3");
  EXPECT_EQ(decoder.Next()->Key, ui::KeyCtrlF2);
  EXPECT_FALSE(decoder.Next());
  decoder.Feed("\xa9");
  EXPECT_EQ(decoder.Next()->Key, 0x0082);
  EXPECT_FALSE(decoder.HasPartial());

  // The same lone Esc as at the start, but now the delay passes with nothing after it, so it
  // becomes the Esc key.
  decoder.Feed("\x1b");
  ASSERT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.Next(true)->Key, ui::KeyEsc);
  EXPECT_FALSE(decoder.HasPartial());
}

TEST(KeyDecoder, TheTerminalDescriptionsKeysWin) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[11~", ui::KeyF(12));  // not a key word F-number, just a marker
  decoder.AddSequence("\x1bOx", ui::KeyHome);
  decoder.AddSequence("x", ui::KeyEnd);  // not an escape sequence: ignored
  std::vector<ui::KeyWord> keys;
  // The bytes fall into "\x1b[11~", "\x1bOx" and "x". The first would be F1 without the added
  // entry; the last still gives the letter, 0x2D78, and not KeyEnd.
  for (const InputEvent& event : DecodeAll(decoder, "\x1b[11~\x1bOxx")) keys.push_back(event.Key);
  EXPECT_EQ(keys, (std::vector<ui::KeyWord>{ui::KeyF(12), ui::KeyHome, 0x2D78}));
}

// With false the decoder takes each high byte as a character by itself: 0xE9 is é and 0xFC is ü,
// giving the same key words as their two-byte UTF-8 forms.
TEST(KeyDecoder, BytesAboveAsciiAreLatin1OutsideUtf8) {
  KeyDecoder decoder(false);
  std::vector<ui::KeyWord> keys;
  for (const InputEvent& event : DecodeAll(decoder, "\xe9\xfc")) keys.push_back(event.Key);
  EXPECT_EQ(keys, (std::vector<ui::KeyWord>{0x0082, 0x0081}));
}

// Cells count from 1, as in the reports. The buttons are all those held after the report, not just
// the one it names.
struct MouseCase {
  std::string_view bytes;
  int column, row;
  std::uint8_t buttons;
};

void ExpectMouse(KeyDecoder& decoder, const MouseCase& c) {
  std::vector<InputEvent> events = DecodeAll(decoder, c.bytes);
  // ASSERT leaves this function before events[0] is read from an empty vector; the caller still
  // goes on to its next step.
  ASSERT_EQ(events.size(), 1u) << Printable(c.bytes);
  EXPECT_EQ(events[0].Type, InputEvent::Kind::Mouse) << Printable(c.bytes);
  EXPECT_EQ(events[0].Column, c.column) << Printable(c.bytes);
  EXPECT_EQ(events[0].Row, c.row) << Printable(c.bytes);
  EXPECT_EQ(events[0].Buttons, c.buttons) << Printable(c.bytes);
}

TEST(KeyDecoder, SgrMouseReportsGiveTheCellAndTheButtonsHeld) {
  KeyDecoder decoder;
  // The order matters. Left goes down and is dragged, right joins it, left is released and right
  // remains, then none. A final M is a press or motion, m a release; in the number, 32 marks
  // motion and 16 Ctrl, so 35 is motion with button value 3, none.
  const MouseCase steps[] = {
      {"\x1b[<0;10;5M", 10, 5, ui::ButtonLeft},
      {"\x1b[<32;11;6M", 11, 6, ui::ButtonLeft},  // dragged
      {"\x1b[<2;11;6M", 11, 6, ui::ButtonLeft | ui::ButtonRight},
      {"\x1b[<0;11;6m", 11, 6, ui::ButtonRight},
      {"\x1b[<2;12;6m", 12, 6, 0},
      {"\x1b[<1;1;1M", 1, 1, ui::ButtonCentre},
      {"\x1b[<35;80;25M", 80, 25, 0},  // motion with nothing held: a lost release is forgotten
      {"\x1b[<16;3;4M", 3, 4, ui::ButtonLeft},  // Ctrl held too
  };
  for (const MouseCase& step : steps) ExpectMouse(decoder, step);
}

TEST(KeyDecoder, WheelReportsAreDroppedAndX10ReportsRead) {
  KeyDecoder decoder;
  EXPECT_TRUE(DecodeAll(decoder, "\x1b[<64;5;5M\x1b[<65;5;5M").empty());
  // X10 adds 32 to each value: space is button 0, * (42) is column 10 and % (37) is row 5. In the
  // next report # (35) gives 3, a release that names no button.
  ExpectMouse(decoder, {"\x1b[M *%", 10, 5, ui::ButtonLeft});
  ExpectMouse(decoder, {"\x1b[M#*%", 10, 5, 0});
  // A report split between reads is held, then completed by ";8M" as column 7, row 8.
  decoder.Feed("\x1b[<0;7");
  EXPECT_FALSE(decoder.Next());
  ExpectMouse(decoder, {";8M", 7, 8, ui::ButtonLeft});
}

TEST(KeyDecoder, AFullBufferIsTakenAsItStandsAndTakesMoreAfter) {
  KeyDecoder decoder;
  // A sequence that never ends fills the buffer; it is dropped, not waited for forever.
  std::string endless = "\x1b[" + std::string(decoder.Room(), '1');
  // The text is two bytes longer than the room, because Esc and [ come before the digits, so Feed
  // cannot take it all.
  EXPECT_LT(decoder.Feed(endless), endless.size());
  EXPECT_EQ(decoder.Room(), 0u);
  // Plain Next is enough to drop the full buffer: no further byte could fit to end the sequence,
  // so waiting for the delay would gain nothing.
  EXPECT_FALSE(decoder.Next());
  EXPECT_FALSE(decoder.HasPartial());
  EXPECT_EQ(DecodeAll(decoder, "\x1b[M").size(), 0u);  // an X10 report cut short
  ASSERT_EQ(DecodeAll(decoder, "q").size(), 1u);
}

// Whatever the bytes and however the reads split them, the decoder gives the same events
// and keeps nothing back once the delay has passed.
TEST(KeyDecoder, AnyBytesInAnySplitDecodeAlike) {
  // The fixed seed gives the same rounds on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  // Parts of sequences and of UTF-8 characters, so that random joins often come close to valid
  // input. The [ is listed twice and so comes up twice as often.
  const std::string_view pieces[] = {"\x1b", "[",    "O", "<",  ";",    "1",    "5",
                                     "~",    "M",    "m", "A",  "\xc3", "\xa9", "\xe2",
                                     "\x96", "\x91", "a", "\r", "\x7f", "["};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    int count = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < count; ++i) {
      // One piece in four is an arbitrary byte, zero included, which the length-one string keeps.
      bytes += random() % 4 == 0 ? std::string(1, static_cast<char>(random() % 256))
                                 : std::string(pieces[random() % std::size(pieces)]);
    }
    auto describe = [](const std::vector<InputEvent>& events) {
      std::string text;
      for (const InputEvent& e : events) {
        text += std::to_string(static_cast<int>(e.Type)) + ":" + std::to_string(e.Key) + ":" +
                std::to_string(e.Column) + ":" + std::to_string(e.Row) + ":" +
                std::to_string(e.Buttons) + " ";
      }
      return text;
    };
    KeyDecoder whole;
    std::string expected = describe(DecodeAll(whole, bytes));
    EXPECT_FALSE(whole.HasPartial()) << Printable(bytes);

    // A separate decoder, since buttons left held by the first pass would change the mouse events
    // of the second.
    KeyDecoder split;
    std::vector<InputEvent> events;
    for (std::size_t at = 0; at < bytes.size();) {
      // One to four bytes a read. The length may run past the end: substr cuts it there, and the
      // loop ends as at passes the size.
      std::size_t length = 1 + random() % 4;
      // Only plain Next follows each read, because forcing a partial sequence here would turn an
      // Esc split from its "[A" into a key of its own. The delay passes once, after the last read.
      split.Feed(std::string_view(bytes).substr(at, length));
      at += length;
      while (auto event = split.Next()) events.push_back(*event);
    }
    while (auto event = split.Next(true)) events.push_back(*event);
    EXPECT_EQ(describe(events), expected) << Printable(bytes);
    EXPECT_FALSE(split.HasPartial()) << Printable(bytes);
  }
}

}  // namespace
