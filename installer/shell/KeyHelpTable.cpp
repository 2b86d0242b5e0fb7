/*
 * Supplies the text of the installer's F1 windows. Each place where keys are read has a constant
 * list of lines, Places pairs each list with a window title, and the public functions fetch an
 * entry through PlaceOf. The lists only describe keys: the code that acts on them stands
 * elsewhere, so a key added or dropped there has to be changed here as well.
 */
#include "installer/shell/KeyHelpTable.h"

#include <string_view>

#include "installer/shell/InstallerColors.h"

namespace installer {
namespace {

using ui::KeyForChar;
using ui::KeyHelpLine;

constexpr KeyHelpLine YesNoLines[] = {
    {"Y", "yes", {{{KeyForChar('Y')}, {KeyForChar('y')}}}},
    {"N", "no", {{{KeyForChar('N')}, {KeyForChar('n')}}}},
    {"Esc", "leave the answer as it was", {{{ui::KeyEsc}}}},
};

constexpr KeyHelpLine EditChoiceLines[] = {
    {"1", "the installer adds the directory to the PATH itself", {{{KeyForChar('1')}}}},
    {"2", "edit C:\\AUTOEXEC.BAT yourself in the built-in editor", {{{KeyForChar('2')}}}},
    {"3", "leave C:\\AUTOEXEC.BAT for another editor later", {{{KeyForChar('3')}}}},
    {"Esc", "leave C:\\AUTOEXEC.BAT as it is", {{{ui::KeyEsc}}}},
};

constexpr KeyHelpLine DriveLines[] = {
    {"Enter", "install on the drive under the cursor", {{{ui::KeyEnter}}}},
    {"Esc", "choose no drive: nothing is installed", {{{ui::KeyEsc}}}},
};

constexpr KeyHelpLine DirectoryLines[] = {
    {"Enter", "install in the directory under the cursor", {{{ui::KeyEnter}}}},
    {"Esc", "choose no directory: nothing is installed", {{{ui::KeyEsc}}}},
};

constexpr KeyHelpLine SaveChangesLines[] = {
    {"Y", "save C:\\AUTOEXEC.BAT, then leave the editor", {{{KeyForChar('Y')}, {KeyForChar('y')}}}},
    {"N", "leave the editor without saving", {{{KeyForChar('N')}, {KeyForChar('n')}}}},
    {"Esc", "go on editing", {{{ui::KeyEsc}}}},
};

// The entries must stand in the order of HelpPlace, whose value is the index: Directories is 3 and
// so finds the fourth entry, " Keys: the directories ". A new place needs its entry at the same
// position, as PlaceOf checks no range.
constexpr ui::KeyHelpSetup Places[] = {
    {" Keys: the question ", YesNoLines},       {" Keys: editing AUTOEXEC.BAT ", EditChoiceLines},
    {" Keys: the drives ", DriveLines},         {" Keys: the directories ", DirectoryLines},
    {" Keys: the question ", SaveChangesLines},
};

const ui::KeyHelpSetup& PlaceOf(HelpPlace place) {
  return Places[static_cast<std::size_t>(place)];
}

}  // namespace

std::span<const KeyHelpLine> KeyHelpLines(HelpPlace place) {
  return PlaceOf(place).Lines;
}

std::string_view KeyHelpTitle(HelpPlace place) {
  return PlaceOf(place).Title;
}

void ShowKeyHelp(HelpPlace place) {
  ui::ShowKeyHelp(PlaceOf(place).Title, {PlaceOf(place).Lines}, &InstallerColors);
}

}  // namespace installer
