// The input room's module-wide records, all in one struct, so that the room's one reset
// (ResetInputRecords) is an assignment of a fresh one and a record added here cannot miss
// it: every member starts as a program starts.
#pragma once

#include <cstdint>

#include "ui/console/KeyWord.h"
#include "ui/memory/FifoQueue.h"
#include "ui/screen/Cell.h"

namespace ui {

struct IdleSetting {
  unsigned Ms = 0;
  KeyWord Key = 0;
  unsigned Given = 0;
};

struct MouseReport {
  KeyWord Key;
  int Column;
  int Row;
};

struct MouseState {
  bool installed = false;
  // A PC mouse driver starts the pointer in the middle of the screen.
  int column = StandardWidth / 2 + 1, row = StandardHeight / 2 + 1;
  bool knowsReal = false;
  // The program put the pointer on a cell: it moves from there by the real pointer's motion
  // (a report before any other only tells where the real pointer is) until given back.
  bool placed = false;
  int realColumn = 0, realRow = 0;
  int left = 1, top = 1, right = StandardWidth, bottom = StandardHeight;
  int sensitivityX = 8, sensitivityY = 16;
  std::uint8_t held = 0;
  std::uint8_t largestHeld = 0;
  bool releaseOption = false;
  bool eventsEnabled = false;
  bool pointerShown = false;
  std::uint16_t screenMask = 0x77FF;
  std::uint16_t cursorMask = 0x7700;
  FifoQueue<MouseReport> reports;
  int reportColumn = 1, reportRow = 1;
};

struct InputRecords {
  FifoQueue<KeyWord> Keys;  // taken in, not yet read
  IdleSetting Idle;         // SetIdleKey
  MouseState Mouse;
};

InputRecords& TheInputRecords();

// No key or button report waiting, none of the console's events left to come in, no idle
// key, the mouse forgotten and present when the installed console has one (start-up, tests).
void ResetInputRecords();

}  // namespace ui
