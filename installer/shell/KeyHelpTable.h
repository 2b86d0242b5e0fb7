// The installer's key help: for each place where it reads keys, the lines its F1 window
// shows, in the installer's colours. The lists add the toolkit list's own lines after them.
#pragma once

#include <cstdint>
#include <span>

#include "ui/widgets/KeyHelp.h"

namespace installer {

enum class HelpPlace : std::uint8_t {
  YesNo,
  EditChoice,
  Drives,
  Directories,
  SaveChanges,
};

std::span<const ui::KeyHelpLine> KeyHelpLines(HelpPlace place);
// The window's title for the place.
std::string_view KeyHelpTitle(HelpPlace place);
void ShowKeyHelp(HelpPlace place);

}  // namespace installer
