// The key reader of the cursor-key loops (moving, dragging, resizing): keys, and with a
// mouse its movement turned into cursor keys, one cell a step.
#pragma once

#include <cstdint>

#include "builder/shell/KeyHelpTable.h"

namespace builder {

struct MoveKey {
  std::uint8_t Ch = 0;    // the character; 0 for an extended key
  std::uint8_t Scan = 0;  // the extended key's scan code; 0 for a character
};

struct Step {
  int Dx = 0;
  int Dy = 0;
  bool operator==(const Step&) const = default;
};

// One key. With a mouse, a left button gives Enter, a right one Esc, and movement from the
// cell the mouse was on gives the cursor key of its direction (diagonals when neither
// direction is at least twice the other). F1 shows the keys of the loop's place and reads on.
MoveKey ReadMoveKey(HelpPlace place);
// Left, Right, Up, Down, Home (up-left), PgUp (up-right), End (down-left), PgDn
// (down-right); any other scan code is no step.
Step KeyToStep(std::uint8_t scan);

// Puts the mouse on a loop's reference cell before a read (a no-op without a mouse).
void PutMouseOn(int column, int row);
// At a loop's end the pointer is the terminal's again: a terminal's pointer cannot be put
// back where the loop found it, so the one drawn and clicked with must be where it really is.
void ReleaseMouse();

}  // namespace builder
