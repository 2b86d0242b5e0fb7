/*
 * Each letter from C to Z is tested by making it the current DOS drive and reading back which
 * drive is current; those that pass go into a packed table of indexes into DriveLabels. The pick
 * list gets its texts through a callback that reads this table, and the chosen entry number goes
 * through the same table to give the label. The table is a local of PickDrive and the list points
 * to it, so the list is disposed of before the call returns.
 */
#include "installer/pickers/DrivePicker.h"

#include <string>

#include "installer/shell/InstallerColors.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/KeyHelpTable.h"
#include "ui/dos/DosDrive.h"
#include "ui/widgets/lists/PickList.h"

namespace installer {
namespace {

constexpr int EntryWidth = 11;
constexpr std::uint16_t StageDelayMs = 20;

// The valid drives, as indexes into DriveLabels.
struct DriveEntries {
  std::array<int, DriveLabels.size()> Label{};
  int Count = 0;
};

// List entries count from 1, the table from 0. With only C: and E: valid, Label begins 0, 2, so
// entry 2 reads Label[1] = 2 and shows " [ E: ] ".
bool DriveEntryText(int entry, ui::PickText& text, void* context) {
  const DriveEntries& drives = *static_cast<const DriveEntries*>(context);
  text.Assign(DriveLabels[static_cast<std::size_t>(drives.Label[entry - 1])]);
  return false;
}

}  // namespace

bool IsValidDrive(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  char remembered = ui::DosCurrentDrive();
  // The select's own result is not used: the drive read back decides, which is why the letter was
  // raised to upper case first.
  ui::DosSelectDrive(letter);
  bool valid = ui::DosCurrentDrive() == letter;
  ui::DosSelectDrive(remembered);
  return valid;
}

StepEnd PickDrive(const ui::BoxRect& window, DrivePick& pick) {
  // The lists keep the frame characters they are created with: the installer's own.
  ui::ScopedFrameChars frame(InstallerFrame);
  DriveEntries drives;
  for (int index = 0; index < static_cast<int>(DriveLabels.size()); ++index) {
    if (IsValidDrive(static_cast<char>('C' + index))) drives.Label[drives.Count++] = index;
  }
  ui::PickListSetup setup;
  setup.Window = window;
  setup.Colors = &InstallerColors;
  setup.Options = ui::DefaultWindowOptions() | ui::WindowFramed;
  setup.EntryWidth = EntryWidth;
  setup.EntryCount = drives.Count;
  setup.EntryText = DriveEntryText;
  setup.Context = &drives;
  setup.Help = {KeyHelpTitle(HelpPlace::Drives), KeyHelpLines(HelpPlace::Drives), &InstallerColors};
  ui::PickList list;
  if (int status = ui::CreatePickList(list, setup); status != ui::PickStatusOk)
    return InstallerEnd{0, TextAndNumber("Failed to Init PickList,  Status = ", status)};
  ui::SetPickListStages(list, StageDelayMs);
  ui::SetPickListHeader(list, " Drives ");
  ui::RunPickList(list);
  ui::ErasePickList(list);
  // Leaving without a choice keeps these two values, so the caller can test Entry for 0.
  pick.Entry = 0;
  pick.Label.Assign(NoDriveLabel);
  if (ui::PickListCommand(list) == ui::PickCommand::Select && ui::PickListChosen(list) > 0) {
    pick.Entry = ui::PickListChosen(list);
    pick.Label.Assign(DriveLabels[static_cast<std::size_t>(drives.Label[pick.Entry - 1])]);
  }
  ui::DisposePickList(list);
  return std::nullopt;
}

}  // namespace installer
