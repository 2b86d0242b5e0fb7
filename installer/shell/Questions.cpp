/*
 * Asks the installer's questions in boxes drawn over the screen. Each question saves the area
 * beneath, draws its box, takes characters from ReadAnswerKey until one is an answer, and lets
 * CloseQuestion show it and restore the area. Answers land in the shared state of Installer(),
 * where RunInstaller reads them later, and some are also written into the Config data box.
 * ReadAnswerKey serves the editor's save question too.
 */
#include "installer/shell/Questions.h"

#include <string_view>

#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "installer/shell/KeyHelpTable.h"
#include "ui/console/Timing.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Screen.h"

namespace installer {
namespace {

constexpr std::uint8_t EscChar = 27;

struct QuestionBox {
  int Left, Top, Right, Bottom;
  int AnswerColumn, AnswerRow;
};

// The prompts start in column 31 and are 17 characters long, so the answer goes in column 48.
// "<ESC>" then fills columns 48 to 52, the last one inside the border at 53. A longer prompt would
// run under the answer.
constexpr QuestionBox YesNoBox = {30, 18, 53, 23, 48, 21};
constexpr QuestionBox EditChoiceBox = {39, 7, 75, 24, 66, 23};

bool SaveUnder(const QuestionBox& box, ui::SaveArea& under) {
  return ui::SaveRect(box.Left, box.Top, box.Right, box.Bottom, true, under);
}

// Puts the text window on the single answer cell; keys are read there in yellow on blue.
void NarrowToAnswerCell(const QuestionBox& box) {
  ui::MoveCursor(box.AnswerColumn, box.AnswerRow);
  Installer().TextAttr = YellowOnBlue;
}

// The answer shown in its cell, the beep, then the whole screen back as it was.
void CloseQuestion(const QuestionBox& box, std::string_view answer, ui::SaveArea& under) {
  ui::WriteAt(answer, box.AnswerRow, box.AnswerColumn, YellowOnBlue);
  // Beep ends with a pause of a second, which is what keeps the answer readable before the area is
  // restored.
  Beep();
  ResetTextWindow();
  ui::RestoreRect(box.Left, box.Top, box.Right, box.Bottom, true, under);
}

// The question box: two lines, then "Yes", "No " or "<ESC>" (the flag unchanged); an empty
// answer when the box could not be shown.
std::string_view AskYesNoBox(std::string_view first, std::string_view second, bool& flag) {
  const QuestionBox& box = YesNoBox;
  ui::SaveArea under;
  if (!SaveUnder(box, under)) return {};
  DrawInstallerFrame(box.Left, box.Top, box.Right, box.Bottom, CyanOnBlue, "");
  BlankRows(box.Top + 1, box.Bottom - 1, box.Left + 1, box.Right - box.Left - 1, CyanOnBlue);
  ui::WriteAt(first, 20, box.Left + 1, WhiteOnBlue);
  ui::WriteAt(second, 21, box.Left + 1, WhiteOnBlue);
  NarrowToAnswerCell(box);
  std::string_view answer;
  while (answer.empty()) {
    switch (ReadAnswerKey(HelpPlace::YesNo)) {
      case 'y':
      case 'Y':
        answer = "Yes";
        flag = true;
        break;
      case 'n':
      case 'N':
        answer = "No ";
        flag = false;
        break;
      case EscChar:
        answer = "<ESC>";
        break;
      default:
        break;
    }
  }
  CloseQuestion(box, answer, under);
  return answer;
}

// Inside EditChoiceBox lie rows 8 to 23 and columns 40 to 74: room for exactly these 16 lines,
// each padded to 35 characters so that it covers what was on the screen. The last line holds the
// prompt and falls on AnswerRow.
constexpr std::string_view EditChoiceLines[] = {
    "Your AUTOEXEC.BAT file in C:\\      ", "needs to be editted.  Specifically,",
    "the PATH= command needs to have    ",  "your OMENU install directory       ",
    "included, if it is not included    ",  "already.                           ",
    "                                   ",  "You may:                           ",
    "  1) Have the install edit the     ",  "     file automatically.           ",
    "  2) Edit the file now with a      ",  "     built-in editor.              ",
    "  3) Edit a later time with        ",  "     some other editor.            ",
    "                                   ",  "Select 1, 2, 3 or [ESC] >          ",
};

}  // namespace

std::uint8_t ReadAnswerKey(HelpPlace place) {
  for (;;) {
    const ui::KeyWord key = ui::ReadKey();
    // F1 is compared as a whole key word, before KeyChar reduces it to a character, and is not
    // handed to the caller; once the help has been shown, the wait begins again.
    if (key != ui::KeyF(1)) return ui::KeyChar(key);
    ShowKeyHelp(place);
  }
}

std::string_view PathEditText(PathEdit choice) {
  switch (choice) {
    case PathEdit::None:
      return {};
    case PathEdit::AutoEdit:
      return "Auto Edit";
    case PathEdit::UserEdit:
      return "User Edit";
    case PathEdit::DontEdit:
      return "Dont Edit";
    case PathEdit::Aborted:
      return "Aborted";
  }
  return {};
}

void Beep() {
  ui::Tone(120);
  ui::Pause(50);
  ui::Silence();
  ui::Pause(1000);
}

void AskAdvancedDos() {
  WriteAdvancedDosLabel();
  std::string_view answer =
      AskYesNoBox("Use Advanced DOS ", " Commands (Y/N)? ", Installer().AdvancedDos);
  // An empty answer means the box never appeared, so no value is written. Esc shows "<ESC>" while
  // AdvancedDos keeps what it had, false after the reset in RunInstaller.
  if (!answer.empty()) WriteConfigValue(AdvancedDosRow, ValueColumn, answer);
}

void AskRunBuilder() {
  // The answer text is dropped, as only the flag counts: Y makes RunInstaller finish with 20,
  // while N, Esc or a box that could not be shown gives 0, since BuildNow starts false.
  AskYesNoBox("Do You Want To Run", "OrlanBuild (Y/N)?", Installer().BuildNow);
}

void AskEditChoice() {
  const QuestionBox& box = EditChoiceBox;
  ui::SaveArea under;
  if (!SaveUnder(box, under)) return;
  DrawInstallerFrame(box.Left, box.Top, box.Right, box.Bottom, YellowOnBlue, "");
  int row = box.Top + 1;
  for (std::string_view line : EditChoiceLines) {
    ui::WriteAt(line, row, box.Left + 1, row == box.AnswerRow ? YellowOnBlue : WhiteOnBlue);
    ++row;
  }
  NarrowToAnswerCell(box);
  std::string_view answer;
  PathEdit choice = PathEdit::None;
  while (answer.empty()) {
    switch (ReadAnswerKey(HelpPlace::EditChoice)) {
      case '1':
        answer = "1";
        choice = PathEdit::AutoEdit;
        break;
      case '2':
        answer = "2";
        choice = PathEdit::UserEdit;
        break;
      case '3':
        answer = "3";
        choice = PathEdit::DontEdit;
        break;
      case EscChar:
        answer = "<ESC>";
        choice = PathEdit::Aborted;
        break;
      default:
        break;
    }
  }
  CloseQuestion(box, answer, under);
  Installer().EditChoice = choice;
  WriteConfigValue(EditChoiceRow, ValueColumn, PathEditText(choice));
}

}  // namespace installer
