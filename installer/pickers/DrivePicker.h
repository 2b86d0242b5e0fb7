// The drive list: the machine's drives from C: on, each as its " [ D: ] " label, in the
// toolkit's pick list. A: and B: are floppy drives and never offered.
#pragma once

#include <array>
#include <string_view>

#include "installer/shell/InstallerEnd.h"
#include "ui/memory/FixedText.h"
#include "ui/screen/BoxWindow.h"

namespace installer {

inline constexpr std::array<std::string_view, 24> DriveLabels = {
    " [ C: ] ", " [ D: ] ", " [ E: ] ", " [ F: ] ", " [ G: ] ", " [ H: ] ", " [ I: ] ", " [ J: ] ",
    " [ K: ] ", " [ L: ] ", " [ M: ] ", " [ N: ] ", " [ O: ] ", " [ P: ] ", " [ Q: ] ", " [ R: ] ",
    " [ S: ] ", " [ T: ] ", " [ U: ] ", " [ V: ] ", " [ W: ] ", " [ X: ] ", " [ Y: ] ", " [ Z: ] ",
};

inline constexpr std::string_view NoDriveLabel = "NONE";

// True when DOS takes the letter as the current drive; the current drive stays as it was.
bool IsValidDrive(char letter);

struct DrivePick {
  ui::FixedText<255> Label;  // a drive label, or "NONE"
  int Entry = 0;             // the chosen entry's number, 0 for none
};

// Runs the list on `window` (frame included) until Enter or Esc. A list that cannot be
// created ends the run with 0 and "Failed to Init PickList,  Status = " and its number.
StepEnd PickDrive(const ui::BoxRect& window, DrivePick& pick);

}  // namespace installer
