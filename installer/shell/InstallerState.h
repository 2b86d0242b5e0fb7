// The installer's state: the answers and places gathered in one pass through the flow. One
// record lives for the whole run; each text keeps the maximum the installer gives it and is
// cut when stored.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/dos/DosEnvironment.h"
#include "ui/memory/FixedText.h"

namespace installer {

// The PATH edit choice box's answer; None while it has not asked (or could not).
enum class PathEdit { None, AutoEdit, UserEdit, DontEdit, Aborted };

using InstallPathText = ui::FixedText<79>;

struct InstallerState {
  bool AdvancedDos = false;
  bool BuildNow = false;
  // The whole DOS PATH at start: Reset.Bat must set it again without losing entries. None
  // when DOS has no PATH (or the host says none).
  std::optional<ui::DosEnvValue> SystemPath;
  ui::FixedText<120> StartDir;    // "C:\SUB" form
  ui::FixedText<255> DriveLabel;  // " [ D: ] " or "NONE"
  char InstallDrive = 0;
  ui::FixedText<120> DrivePath;
  // "d:\omenu"; none when no drive or no directory was chosen.
  std::optional<InstallPathText> InstallPath;
  PathEdit EditChoice = PathEdit::None;
  // Auto Edit left C:\AUTOEXEC.BAT without the directory: the end must not claim completion.
  bool PathNotAdded = false;
  // The text colour of the plain lines written at the cursor.
  std::uint8_t TextAttr = 0x07;
};

InstallerState& Installer();

}  // namespace installer
