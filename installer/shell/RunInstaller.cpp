#include "installer/shell/RunInstaller.h"

#include "installer/pickers/DirectoryPicker.h"
#include "installer/pickers/DrivePicker.h"
#include "installer/setup/AutoEdit.h"
#include "installer/setup/LauncherFiles.h"
#include "installer/setup/ProductFiles.h"
#include "installer/setup/UserEdit.h"
#include "installer/shell/ConfigData.h"
#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "installer/shell/Questions.h"
#include "installer/shell/Welcome.h"
#include "ui/dos/DosDrive.h"
#include "ui/input/Keyboard.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"

namespace installer {
namespace {

constexpr std::string_view Working = "Working.......";
constexpr ui::BoxRect DriveListWindow = {61, 10, 70, 20};

// The drive's current directory on row 16, for the user to see where the tree starts.
void ShowDrivePath(char drive) {
  InstallerState& state = Installer();
  ui::DosPathText dir;
  if (ui::DosGetCurrentDir(drive, dir) == ui::DosError::None) state.DrivePath.Assign(dir.View());
  ShowCurrentPath(state.DrivePath.View());
}

// Drive and directory; InstallPath is "NONE" without a drive and empty without a directory.
StepEnd ChooseInstallPath() {
  InstallerState& state = Installer();
  ShowInstallerMessage("Please select a location to install on...");
  DrivePick drive;
  if (StepEnd end = PickDrive(DriveListWindow, drive)) return end;
  state.DriveLabel.Assign(drive.Label.View());
  WriteConfigValue(InstallDriveRow, DriveLabelColumn, state.DriveLabel.View());
  ClearInstallerMessage();
  if (drive.Entry == 0) {
    state.InstallPath.Assign(NoDriveLabel);
  } else {
    state.InstallDrive = state.DriveLabel.View()[3];
    ui::DosSelectDrive(state.InstallDrive);
    ShowInstallerMessage(Working);
    ShowDrivePath(state.InstallDrive);
    if (StepEnd end = PickDirectory(state.InstallDrive, state.InstallPath)) return end;
  }
  ClearInstallerMessage();
  WriteConfigValue(InstallPathRow, ValueColumn, ui::UpperCp437(state.InstallPath.View()));
  return std::nullopt;
}

bool InstallPathChosen() {
  const InstallerState& state = Installer();
  return state.InstallDrive != 0 && !state.InstallPath.Empty();
}

// A DOS command processor splits a command at blanks, semicolons, commas, equal signs and
// plus signs, and a batch file expands percent signs: the launcher lines, the COPY targets and
// the PATH would name another directory than the one chosen.
bool NamableInBatchFiles(std::string_view dir) {
  return dir.find_first_of(" \t;,=+%") == std::string_view::npos;
}

StepEnd ReturnToStartDir() {
  std::string_view start = Installer().StartDir.View();
  ui::DosError error = start.empty() ? ui::DosError::PathNotFound : ui::DosSelectDrive(start[0]);
  if (error == ui::DosError::None) error = ui::DosChangeDir(start);
  if (error != ui::DosError::None) return IoErrorEnd(error, start);
  return std::nullopt;
}

// White on black over the whole screen, as the installer leaves it.
InstallerEnd Finish(int exitCode) {
  Installer().TextAttr = 0x0F;
  ui::ClearScreen(0x0F);
  ResetTextWindow();
  return InstallerEnd{exitCode, {}};
}

}  // namespace

InstallerEnd RunInstaller() {
  InstallerState& state = Installer();
  state = InstallerState{};
  ui::ClearScreen(state.TextAttr);
  ResetTextWindow();
  DrawBackground();
  DrawTitleBox();
  ShowWelcome();
  ShowConfigData();
  WriteLaterLabels();
  ShowInstallerMessage("Answer \"Y\" for Yes or \"N\" for No.");
  AskAdvancedDos();
  if (StepEnd end = ChooseInstallPath()) return *end;
  if (!InstallPathChosen()) {
    // Without a directory there is nothing to put anywhere: nothing on the disk changes.
    ShowInstallerMessage("Nothing installed: no install directory chosen.");
    ui::WaitUntilKeyWaiting();
    return Finish(0);
  }
  if (!NamableInBatchFiles(state.InstallPath.View())) {
    ShowInstallerMessage(
        "Nothing installed: DOS cannot name a directory with a blank or ; , = + %");
    ui::WaitUntilKeyWaiting();
    return Finish(0);
  }
  ShowInstallerMessage("Do you wish to edit AUTOEXEC your self...");
  AskEditChoice();
  ShowInstallerMessage(Working);
  if (state.EditChoice.View() == "Auto Edit") {
    if (StepEnd end = AutoEditPath(state.InstallPath.View())) return *end;
  } else if (state.EditChoice.View() == "User Edit") {
    UserEditAutoexec();
  }
  ClearInstallerMessage();
  ShowInstallerMessage(Working);
  if (StepEnd end = WriteLauncherBatches(state.InstallPath.View())) return *end;
  ClearInstallerMessage();
  if (StepEnd end = ReturnToStartDir()) return *end;
  WriteResetBat(state.InstallPath.View());
  CopyProductFiles(state.InstallPath.View());
  ClearInstallerMessage();
  ShowInstallerMessage("Do you wish to BUILD your own Menu? ");
  AskRunBuilder();
  ShowInstallerMessage("Install Complete. Press any key to continue ... and return to DOS.");
  // The key stays waiting; the program's end drops it, since a terminal cannot take it back.
  ui::WaitUntilKeyWaiting();
  return Finish(state.BuildNow ? BuildNowExitCode : 0);
}

}  // namespace installer
