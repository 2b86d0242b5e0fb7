/*
 * Keeps one pointer, its buttons and a queue of button reports, all in the shared MouseState. A
 * console mouse event first moves the pointer, then is held to the confining rectangle, then has
 * its buttons compared with those held before to decide on a report. A queued report carries its
 * own cell, which becomes the report position once PollButtonReport takes it.
 */
#include "ui/input/Mouse.h"

#include <algorithm>
#include <bit>

#include "ui/input/InputRecords.h"

namespace ui {
namespace {

MouseState& State() {
  return TheInputRecords().Mouse;
}

// The low three bits choose the high byte, counting down from 0xF0: buttons 1 gives 0xEF00,
// buttons 3 gives 0xED00.
KeyWord ButtonKey(std::uint8_t buttons) {
  return static_cast<KeyWord>((0xF0 - (buttons & 7)) << 8);
}

void Clamp() {
  MouseState& m = State();
  m.column = std::clamp(m.column, m.left, m.right);
  m.row = std::clamp(m.row, m.top, m.bottom);
}

void Queue(std::uint8_t buttons) {
  MouseState& m = State();
  if (m.eventsEnabled && buttons != 0) m.reports.Push({ButtonKey(buttons), m.column, m.row});
}

}  // namespace

bool MouseInstalled() {
  return State().installed;
}
int MouseColumn() {
  return State().column;
}
int MouseRow() {
  return State().row;
}

void SetMousePosition(int column, int row) {
  State().column = column;
  State().row = row;
  State().placed = true;
  Clamp();
}

void FollowRealPointer() {
  MouseState& m = State();
  m.placed = false;
  if (m.knowsReal) {
    m.column = m.realColumn;
    m.row = m.realRow;
    Clamp();
  }
}

std::uint8_t MouseButtonsHeld() {
  return State().held;
}

void ConfineMouse(int left, int top, int right, int bottom) {
  MouseState& m = State();
  // Corners may come in either order; std::clamp needs a low bound that is not above the high one.
  m.left = std::min(left, right);
  m.right = std::max(left, right);
  m.top = std::min(top, bottom);
  m.bottom = std::max(top, bottom);
  Clamp();
}

void SetMouseSensitivity(int horizontal, int vertical) {
  State().sensitivityX = horizontal;
  State().sensitivityY = vertical;
}
int MouseSensitivityX() {
  return State().sensitivityX;
}
int MouseSensitivityY() {
  return State().sensitivityY;
}

bool MouseReleaseOption() {
  return State().releaseOption;
}
void SetMouseReleaseOption(bool on) {
  State().releaseOption = on;
  // Buttons already down count towards the combination reported at their release.
  State().largestHeld = State().held;
}

bool MouseEventsEnabled() {
  return State().eventsEnabled;
}
void EnableMouseEvents(bool on) {
  State().eventsEnabled = on;
  if (!on) State().reports.Clear();
}

std::optional<KeyWord> PollButtonReport() {
  MouseState& m = State();
  if (m.reports.Empty()) return std::nullopt;
  MouseReport report = m.reports.Front();
  m.reports.Pop();
  m.reportColumn = report.Column;
  m.reportRow = report.Row;
  return report.Key;
}

bool ButtonReportWaiting() {
  return !State().reports.Empty();
}

int MouseReportColumn() {
  return State().reportColumn;
}
int MouseReportRow() {
  return State().reportRow;
}

void ShowMousePointer() {
  State().pointerShown = State().installed;
}
void HideMousePointer() {
  State().pointerShown = false;
}
bool MousePointerShown() {
  return State().pointerShown;
}

void SetMouseTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask) {
  State().screenMask = screenMask;
  State().cursorMask = cursorMask;
}
void SetStandardMouseTextCursor(bool monochrome) {
  // In colour a cell 0x0741 becomes 0x0041 after the AND and 0x4F41 after the XOR: same character,
  // new attribute.
  SetMouseTextCursor(monochrome ? 0x0000 : 0x00FF, monochrome ? 0x0F04 : 0x4F00);
}
std::uint16_t MouseScreenMask() {
  return State().screenMask;
}
std::uint16_t MouseCursorMask() {
  return State().cursorMask;
}

void TakeMouseEvent(int column, int row, std::uint8_t buttons) {
  MouseState& m = State();
  if (!m.installed) return;
  if (!m.placed) {
    m.column = column;
    m.row = row;
  } else if (m.knowsReal) {
    // With the pointer placed at column 40, a real move from 10 to 13 puts it at 43.
    m.column += column - m.realColumn;
    m.row += row - m.realRow;
  }
  m.knowsReal = true;
  m.realColumn = column;
  m.realRow = row;
  Clamp();

  std::uint8_t before = m.held;
  m.held = buttons & 7;
  if (m.releaseOption) {
    // Holding 1, then 3, then 2, then nothing queues one report, for 3; on an equal count the
    // earlier combination stays.
    if (std::popcount(m.held) > std::popcount(m.largestHeld)) m.largestHeld = m.held;
    if (m.held == 0 && before != 0) {
      Queue(m.largestHeld);
      m.largestHeld = 0;
    }
  } else if ((m.held & ~before) != 0) {
    // The whole combination is reported: going from 1 to 3 queues 3, while going back to 1 queues
    // nothing.
    Queue(m.held);
  }
}

bool MouseReported() {
  return State().knowsReal;
}

void ResetMouse(bool installed) {
  State() = MouseState{};
  State().installed = installed;
}

}  // namespace ui
