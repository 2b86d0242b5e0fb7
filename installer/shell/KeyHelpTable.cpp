#include "installer/shell/KeyHelpTable.h"

#include <string_view>

#include "installer/shell/InstallerColors.h"

namespace installer {
namespace {

using ui::KeyHelpLine;
using ui::KeyWord;

constexpr KeyWord Char(char ch) {
  return static_cast<KeyWord>(static_cast<std::uint8_t>(ch));
}

constexpr KeyHelpLine YesNoLines[] = {
    {"Y", "yes", {{{Char('Y')}, {Char('y')}}}},
    {"N", "no", {{{Char('N')}, {Char('n')}}}},
    {"Esc", "leave the answer as it was", {{{ui::KeyEsc}}}},
};

constexpr KeyHelpLine EditChoiceLines[] = {
    {"1", "the installer adds the directory to the PATH itself", {{{Char('1')}}}},
    {"2", "edit C:\\AUTOEXEC.BAT yourself in the built-in editor", {{{Char('2')}}}},
    {"3", "leave C:\\AUTOEXEC.BAT for another editor later", {{{Char('3')}}}},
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

struct Place {
  std::string_view Title;
  std::span<const KeyHelpLine> Lines;
};

constexpr Place Places[] = {
    {" Keys: the question ", YesNoLines},
    {" Keys: editing AUTOEXEC.BAT ", EditChoiceLines},
    {" Keys: the drives ", DriveLines},
    {" Keys: the directories ", DirectoryLines},
};

const Place& PlaceOf(HelpPlace place) {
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
