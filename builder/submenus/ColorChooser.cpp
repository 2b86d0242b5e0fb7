// The chooser's window wears the command menu's look; the samples are written in their own
// attributes, unmapped, so that every attribute shows as it really is.
#include "builder/submenus/ColorChooser.h"

#include "builder/shell/BuilderState.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuDefaults.h"
#include "builder/shell/MoveKeys.h"
#include "builder/shell/PromptRow.h"
#include "ui/input/Mouse.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"

namespace builder {
namespace {

// The grid's axes are the two halves of a video attribute: the column is the foreground in the low
// four bits, the row the background in the three bits above. The samples so cover 0 to 127, and
// bit 7, blink, has no place.
constexpr int Foregrounds = 16;
constexpr int Backgrounds = 8;
constexpr std::uint8_t SampleChar = 4;   // a diamond
constexpr std::uint8_t CursorChar = 8;   // the cursor mark
constexpr std::uint8_t StartChar = 254;  // a small square: the colour the chooser began on
constexpr int ValueColumn = 7;           // where " XX " starts on the top frame line

struct Chooser {
  int Column = 1;  // the window's upper-left corner
  int Row = 1;

  // The extra 1 steps over the frame: with the corner at column 10, foreground 4 is drawn at
  // column 15.
  int SampleColumn(int fore) const { return Column + fore + 1; }
  int SampleRow(int back) const { return Row + back + 1; }

  void DrawSample(int fore, int back, std::uint8_t ch) const {
    ui::PutCell(SampleColumn(fore), SampleRow(back),
                ui::Cell{ch, static_cast<std::uint8_t>(back * 16 + fore)});
  }

  void ShowValue(std::uint8_t attribute) const {
    constexpr char Digits[] = "0123456789ABCDEF";
    // The high and low four bits each pick a hex digit, so 30 shows as " 1E ". The array has no
    // terminating null, hence the explicit length below.
    const char text[4] = {' ', Digits[attribute >> 4], Digits[attribute & 15], ' '};
    ui::WriteAt({text, 4}, Row, Column + ValueColumn,
                ui::MapAttribute(Builder().Look.Menu.FrameColor));
  }
};

ui::BoxWindow ChooserWindow(int column, int row) {
  const menu::MenuColors& look = Builder().Look.Menu;
  ui::BoxWindow window;
  window.Explode = false;
  window.Shadow = true;
  window.ShadowStyle = 0;
  window.Noise = false;
  window.Delay = 5;
  window.Left = static_cast<std::uint8_t>(column);
  window.Top = static_cast<std::uint8_t>(row);
  // Sixteen samples and a frame column on each side end 17 columns right of the corner. The casts
  // wrap past 255, so column may be at most 238 and row at most 246.
  window.Right = static_cast<std::uint8_t>(column + Foregrounds + 1);
  window.Bottom = static_cast<std::uint8_t>(row + Backgrounds + 1);
  window.FrameAttr = ui::MapAttribute(look.FrameColor);
  window.BodyAttr = ui::MapAttribute(look.BodyColor);
  window.HeaderAttr = ui::MapAttribute(look.HeaderColor);
  window.ShadowAttr = ui::MapAttribute(look.ShadowColor);
  return window;
}

// A step along one axis, refused at the grid's edge.
int StepWithin(int value, int delta, int count) {
  int next = value + delta;
  // A step that would overshoot is dropped whole, not shortened: 15 plus 1 of 16 stays 15.
  return next >= 0 && next < count ? next : value;
}

}  // namespace

void ChooseColor(std::uint8_t column, std::uint8_t row, std::uint8_t& attribute) {
  const menu::FrameChars& frame = FrameStyle(1);
  ui::BoxWindow window = ChooserWindow(column, row);
  const bool mouse = ui::MouseInstalled();
  // Read before the pointer is hidden, so that the end can restore the state found on entry.
  const bool pointerShown = mouse && ui::MousePointerShown();
  if (mouse) ui::HideMousePointer();
  const ui::CursorState cursor = ui::GetCursor();

  if (ui::OpenBoxWindow(window, frame, "")) {
    const Chooser chooser{column, row};
    for (int back = 0; back < Backgrounds; ++back) {
      for (int fore = 0; fore < Foregrounds; ++fore) chooser.DrawSample(fore, back, SampleChar);
    }
    // Kept for Esc, because the first pass of the loop already overwrites the caller's value.
    const std::uint8_t original = attribute;
    const int startFore = original & 0x0F;
    // The mask drops blink: 0x9E starts at foreground 14, background 1, and Enter at once leaves
    // 0x1E.
    const int startBack = (original >> 4) & 0x07;
    int fore = startFore;
    int back = startBack;
    MoveKey key;
    do {
      attribute = static_cast<std::uint8_t>(back * 16 + fore);
      chooser.DrawSample(fore, back, CursorChar);
      chooser.ShowValue(attribute);
      ui::MoveCursor(chooser.SampleColumn(fore), chooser.SampleRow(back));
      PutMouseOn(chooser.SampleColumn(fore), chooser.SampleRow(back));
      key = ReadMoveKey(HelpPlace::Colors);
      bool atStart = fore == startFore && back == startBack;
      // The cursor mark is replaced while fore and back still name the old cell; the steps below
      // change them.
      chooser.DrawSample(fore, back, atStart ? StartChar : SampleChar);
      if (key.Ch == EscCode) {
        attribute = original;
      } else {
        Step step = KeyToStep(key.Scan);
        // The attribute is recomputed only at the top of the loop, so a key that ends it leaves
        // the value last shown.
        fore = StepWithin(fore, step.Dx, Foregrounds);
        back = StepWithin(back, step.Dy, Backgrounds);
      }
    } while (!IsLoopEndKey(key.Ch));
    ui::CloseBoxWindow(window, frame);
  } else {
    ShowMessage("Insufficient memory");
  }

  // Reached whether or not the window opened, since the cursor and pointer were dealt with before
  // the attempt.
  ui::SetCursor(cursor);
  ReleaseMouse();
  if (pointerShown) ui::ShowMousePointer();
}

}  // namespace builder
