// orlanprobe: a test-only program that shows what the terminal backend reads and draws. It
// writes each key word it reads in hex, and each mouse report, on fixed rows; draws the
// frame characters of the seven frame styles, both shadow styles, colour and monochrome
// attribute samples and all 256 codes in known places and attributes; and ends on a chosen
// key (its first argument in hex, Alt-X by default). With the arguments "memo" and a DOS
// path it runs the memo editor on that file instead. With "attributes" it shows every
// attribute instead: 16 rows (background and blink) of 16 cells (foreground) side by side,
// each key shifting every cell on by one attribute, until Esc.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "e2e/probe/ProbeMemo.h"
#include "ui/console/Console.h"
#include "ui/console/KeyWord.h"
#include "ui/input/Mouse.h"
#include "ui/screen/Frame.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/terminal/StartTerminal.h"

namespace {

// The frame styles of the builder, and the attribute each is drawn in.
struct StyleSample {
  ui::FrameChars Chars;
  std::uint8_t Attr;
};

constexpr StyleSample FrameSamples[] = {
    {{0xC9, 0xC8, 0xBB, 0xBC, 0xCD, 0xBA}, 0x1F}, {{0xDA, 0xC0, 0xBF, 0xD9, 0xC4, 0xB3}, 0x2E},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0x4B}, {{0xCB, 0xC8, 0xCB, 0xBC, 0xCD, 0xBA}, 0x5A},
    {{0xC2, 0xC0, 0xC2, 0xD9, 0xC4, 0xB3}, 0x6D}, {{0xD5, 0xD4, 0xB8, 0xBE, 0xCD, 0xB3}, 0x70},
    {{0xD1, 0xD4, 0xD1, 0xBE, 0xCD, 0xB3}, 0x09},
};

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

void DrawFrames() {
  int left = 2;
  for (const StyleSample& sample : FrameSamples) {
    ui::ScopedFrameChars frame(sample.Chars);
    ui::DrawFrame(left, 5, left + 4, 7, sample.Attr, sample.Attr, "");
    left += 7;
  }
}

void DrawShadows() {
  // Block shadow (style 0): a row of upper half blocks and a column of full blocks.
  ui::ScopedFrameChars frame(FrameSamples[0].Chars);
  ui::FillRect(2, 9, 11, 11, ' ', 0x1F);
  ui::DrawFrame(2, 9, 11, 11, 0x1F, 0x1F, "");
  ui::WriteAt(std::string(10, '\xDF'), 12, 3, 0x08);
  for (int row = 10; row <= 11; ++row) ui::WriteAt("\xDB", row, 12, 0x08);
  // Recoloured shadow (style 1) over text that stays.
  for (int row = 9; row <= 13; ++row) ui::WriteAt("abcdefghijklmn", row, 20, 0x07);
  ui::FillRect(20, 9, 29, 11, ' ', 0x1F);
  ui::DrawFrame(20, 9, 29, 11, 0x1F, 0x1F, "");
  ui::RecolorCells(10, 12, 22, 0x08);
  for (int row = 10; row <= 11; ++row) ui::RecolorCells(2, row, 30, 0x08);
}

void DrawAttributes() {
  for (int colour = 0; colour < 16; ++colour) {
    ui::WriteAt(std::string(1, static_cast<char>('A' + colour)), 14, 2 + colour,
                static_cast<std::uint8_t>(colour));
  }
  for (int colour = 0; colour < 8; ++colour) {
    ui::WriteAt(std::string(1, static_cast<char>('0' + colour)), 14, 20 + colour,
                static_cast<std::uint8_t>(colour << 4 | 0x0F));
  }
  ui::WriteAt("B", 14, 30, 0x8E);
  // Monochrome samples: reverse, underline, bright underline, intensity, blank, normal,
  // blank with blink, blink.
  const std::uint8_t mono[] = {0x70, 0x01, 0x09, 0x0F, 0x00, 0x07, 0x88, 0x87};
  const char letters[] = "RUVIXNYK";
  for (int i = 0; i < 8; ++i) ui::WriteAt(std::string(1, letters[i]), 15, 2 + 2 * i, mono[i]);
}

void DrawCodes() {
  for (int code = 0; code < 256; ++code) {
    ui::PutCell(2 + code % 32, 18 + code / 32, ui::Cell{static_cast<std::uint8_t>(code), 0x07});
  }
  ui::PutCell(ui::ScreenWidth(), ui::ScreenHeight(), ui::Cell{'Z', 0x0E});
}

void DrawStatus(ui::KeyWord key, int keys, const ui::InputEvent& mouse, int reports) {
  ui::FillRect(1, 2, ui::ScreenWidth(), 3, ' ', 0x07);
  ui::WriteAt("KEY " + Hex(key, 4) + " COUNT " + std::to_string(keys), 2, 1, 0x07);
  ui::WriteAt("MOUSE " + std::to_string(mouse.Column) + " " + std::to_string(mouse.Row) + " " +
                  std::to_string(mouse.Buttons) + " COUNT " + std::to_string(reports),
              3, 1, 0x07);
}

// Neighbouring cells all differ in attribute, and every key changes every cell's, so that an
// attribute carried into the next cell or the next update shows.
int RunAttributeProbe() {
  ui::ClearScreen(0x07);
  for (int shift = 0;; ++shift) {
    ui::WriteAt("attributes SHIFT " + std::to_string(shift) + " ", 1, 1, 0x07);
    for (int attr = 0; attr < 256; ++attr) {
      int shown = (attr + shift) % 256;
      ui::PutCell(
          2 + attr % 16, 3 + attr / 16,
          ui::Cell{static_cast<std::uint8_t>('A' + shown % 16), static_cast<std::uint8_t>(shown)});
    }
    ui::InputEvent event = ui::TheConsole().WaitEvent();
    if (event.Type == ui::InputEvent::Kind::Key && event.Key == ui::KeyEsc) return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool memo = argc > 2 && std::string_view(argv[1]) == "memo";
  const bool attributes = argc > 1 && std::string_view(argv[1]) == "attributes";
  ui::KeyWord quit =
      argc > 1 ? static_cast<ui::KeyWord>(std::strtoul(argv[1], nullptr, 16)) : ui::AltKey('X');
  ui::TerminalGuard terminal = ui::StartTerminal();
  if (!terminal) return 1;
  if (memo) return RunMemoProbe(argv[2]);
  if (attributes) return RunAttributeProbe();

  ui::ClearScreen(0x07);
  ui::WriteAt("orlanprobe PID " + std::to_string(getpid()) + " MODE " +
                  std::to_string(ui::VideoMode()) + " MOUSE " + (ui::MouseInstalled() ? "1" : "0"),
              1, 1, 0x07);
  DrawFrames();
  DrawShadows();
  DrawAttributes();
  DrawCodes();
  if (ui::MouseInstalled()) {
    ui::SetMouseTextCursor(0x00FF, 0x4F00);
    ui::ShowMousePointer();
  }
  ui::MoveCursor(40, 2);

  ui::KeyWord key = 0;
  int keys = 0;
  int reports = 0;
  ui::InputEvent mouse;
  for (;;) {
    DrawStatus(key, keys, mouse, reports);
    ui::InputEvent event = ui::TheConsole().WaitEvent();
    if (event.Type == ui::InputEvent::Kind::Key) {
      if (event.Key == quit) return 0;
      key = event.Key;
      ++keys;
    } else {
      ui::TakeMouseEvent(event.Column, event.Row, event.Buttons);
      mouse = event;
      ++reports;
    }
  }
}
