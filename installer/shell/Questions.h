// The installer's questions: two yes-or-no boxes and the PATH edit choice box. Each narrows
// the text window to its answer cell, reads keys until one of its answers comes (others are
// ignored, nothing is echoed; F1 shows the answers), shows the answer, beeps, and puts the
// screen under it back. A box whose screen cannot be saved asks nothing and changes nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "installer/shell/InstallerState.h"
#include "installer/shell/KeyHelpTable.h"

namespace installer {

// As the Config data box shows it: "Auto Edit", "User Edit", "Dont Edit", "Aborted"; empty
// for None.
std::string_view PathEditText(PathEdit choice);

// A key's character; F1 shows the place's keys in between.
std::uint8_t ReadAnswerKey(HelpPlace place);

// A silent tone of 120 Hz for 50 ms, then a pause of a second.
void Beep();

// Sets AdvancedDos ("Y" or "N"; Esc keeps it) and shows the answer in the Config data box.
void AskAdvancedDos();
// Sets BuildNow the same way.
void AskRunBuilder();
// Sets EditChoice ("1" Auto Edit, "2" User Edit, "3" Dont Edit, Esc Aborted) and shows it.
void AskEditChoice();

}  // namespace installer
