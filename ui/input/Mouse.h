// The mouse driver: a virtual pointer in screen cells, buttons, the release option, the
// soft text cursor and the event handler that queues button reports. The virtual pointer is
// the terminal's, except that a terminal cannot move its real pointer: one the program puts
// on a cell moves from there by the real pointer's motion until it is given back.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/console/KeyWord.h"

namespace ui {

bool MouseInstalled();

int MouseColumn();
int MouseRow();
void SetMousePosition(int column, int row);
// Gives the pointer back to the terminal after SetMousePosition: it is on the real pointer's
// last reported cell, or before any report, wherever the first one puts it.
void FollowRealPointer();
std::uint8_t MouseButtonsHeld();
// Keeps the pointer inside the rectangle (1-based, inclusive).
void ConfineMouse(int left, int top, int right, int bottom);
// Mickeys per 8 pixels; a terminal reports whole cells, so motion stays cell for cell and
// the values are only kept for the programs that set and restore them.
void SetMouseSensitivity(int horizontal, int vertical);
int MouseSensitivityX();
int MouseSensitivityY();

// With the release option a press is reported only when every button is up again, as the
// largest combination that was held at one time; without it, each press is reported at once.
bool MouseReleaseOption();
void SetMouseReleaseOption(bool on);

// The event handler: while enabled, button reports are queued for ReadKeyOrButton.
bool MouseEventsEnabled();
void EnableMouseEvents(bool on);
// The next queued button report, if any, without waiting.
std::optional<KeyWord> PollButtonReport();
// True when a button report is queued, which stays queued.
bool ButtonReportWaiting();
int MouseReportColumn();
int MouseReportRow();

// The soft text cursor: the pointer's cell shows (cell AND screen mask) XOR cursor mask,
// cell = attribute << 8 | character.
void ShowMousePointer();
void HideMousePointer();
bool MousePointerShown();
void SetMouseTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask);
std::uint16_t MouseScreenMask();
std::uint16_t MouseCursorMask();
// The programs' pointer: on a monochrome screen a bright white diamond, in colour the cell's
// character in bright white on red.
void SetStandardMouseTextCursor(bool monochrome);

// Taken by the key readers from each mouse event of the console.
void TakeMouseEvent(int column, int row, std::uint8_t buttons);
// True once a mouse event has come: until then a terminal shows its own pointer, and a soft
// one would be a stray cell to someone at the keyboard.
bool MouseReported();
// Forgets all mouse state (start-up, tests); `installed` says whether there is a mouse.
void ResetMouse(bool installed);

}  // namespace ui
