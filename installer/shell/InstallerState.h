// The installer's state: the answers and places gathered in one pass through the flow. One
// record lives for the whole run; each text keeps the maximum the installer gives it and is
// cut when stored.
#pragma once

#include <cstdint>

#include "ui/dos/DosEnvironment.h"
#include "ui/memory/FixedText.h"

namespace installer {

struct InstallerState {
  bool AdvancedDos = false;
  bool BuildNow = false;
  // The whole DOS PATH at start: Reset.Bat must set it again without losing entries.
  ui::DosEnvValue SystemPath;
  ui::FixedText<120> StartDir;    // "C:\SUB" form
  ui::FixedText<255> DriveLabel;  // " [ D: ] " or "NONE"
  char InstallDrive = 0;
  ui::FixedText<120> DrivePath;
  ui::FixedText<79> InstallPath;  // "d:\omenu", or "NONE", or empty
  ui::FixedText<10> EditChoice;
  // The text colour of the plain lines written at the cursor.
  std::uint8_t TextAttr = 0x07;
};

InstallerState& Installer();

}  // namespace installer
