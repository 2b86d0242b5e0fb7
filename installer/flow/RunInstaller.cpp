#include "installer/flow/RunInstaller.h"

#include <string>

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
#include "ui/input/Mouse.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/screen/VideoMode.h"
#include "ui/widgets/LineEditor.h"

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

// Drive and directory; InstallPath stays empty without either. The Config data box shows
// NONE for no drive, nothing for no directory.
StepEnd ChooseInstallPath() {
  InstallerState& state = Installer();
  ShowInstallerMessage("Please select a location to install on...");
  DrivePick drive;
  if (StepEnd end = PickDrive(DriveListWindow, drive)) return end;
  state.DriveLabel.Assign(drive.Label.View());
  WriteConfigValue(InstallDriveRow, DriveLabelColumn, state.DriveLabel.View());
  ClearInstallerMessage();
  InstallPathText dir;
  if (drive.Entry != 0) {
    state.InstallDrive = state.DriveLabel.View()[3];
    ui::DosSelectDrive(state.InstallDrive);
    ShowInstallerMessage(Working);
    ShowDrivePath(state.InstallDrive);
    if (StepEnd end = PickDirectory(state.InstallDrive, dir)) return end;
    if (!dir.Empty()) state.InstallPath = dir;
  }
  ClearInstallerMessage();
  const std::string shown =
      drive.Entry == 0 ? std::string(NoDriveLabel) : ui::UpperCp437(dir.View());
  WriteConfigValue(InstallPathRow, ValueColumn, shown);
  return std::nullopt;
}

// A batch file expands percent signs, which DOS names may hold: the launcher lines, the COPY
// targets and the PATH would name another directory than the one chosen. (Blanks, ; , = and +,
// at which a command is split, are in no DOS name.)
bool NamableInBatchFiles(std::string_view dir) {
  return dir.find('%') == std::string_view::npos;
}

StepEnd ReturnToStartDir() {
  std::string_view start = Installer().StartDir.View();
  ui::DosError error = start.empty() ? ui::DosError::PathNotFound : ui::DosSelectDrive(start[0]);
  if (error == ui::DosError::None) error = ui::DosChangeDir(start);
  if (error != ui::DosError::None) return IoErrorEnd(error, start);
  return std::nullopt;
}

// The mouse as the builder has it: the pointer over the whole screen, and clicks for the
// lists, the line inputs and the editor.
void ShowPointer() {
  ui::SetStandardMouseTextCursor(ui::MonochromeScreen());
  ui::ConfineMouse(1, 1, ui::ScreenWidth(), ui::ScreenHeight());
  ui::EnableMouseEvents(true);
  ui::SetLineEditorMouse(true);
  ui::ShowMousePointer();
}

// White on black over the whole screen, as the installer leaves it.
InstallerEnd Finish(int exitCode) {
  if (ui::MouseInstalled()) ui::HideMousePointer();
  Installer().TextAttr = 0x0F;
  ui::ClearScreen(0x0F);
  ResetTextWindow();
  return InstallerEnd{exitCode, {}};
}

// An install stopped before anything on the disk changed: the reason, a key, and the end.
InstallerEnd EndWithNothingInstalled(std::string_view reason) {
  ShowInstallerMessage(reason);
  ui::WaitUntilKeyWaiting();
  return Finish(0);
}

}  // namespace

InstallerEnd RunInstaller() {
  InstallerState& state = Installer();
  state = InstallerState{};
  if (ui::MouseInstalled()) ShowPointer();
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
  if (!state.InstallPath) {
    // Without a directory there is nothing to put anywhere: nothing on the disk changes.
    return EndWithNothingInstalled("Nothing installed: no install directory chosen.");
  }
  const std::string_view dir = state.InstallPath->View();
  if (!NamableInBatchFiles(dir)) {
    return EndWithNothingInstalled(
        "Nothing installed: a batch file cannot name a directory with a %");
  }
  if (GoMenuLine(dir).size() > BatchLineLimit) {
    return EndWithNothingInstalled(
        "Nothing installed: the path is too long for a line of a DOS batch file");
  }
  ShowInstallerMessage("Do you wish to edit AUTOEXEC your self...");
  AskEditChoice();
  ShowInstallerMessage(Working);
  if (state.EditChoice == PathEdit::AutoEdit) {
    if (StepEnd end = AutoEditPath(dir)) return *end;
  } else if (state.EditChoice == PathEdit::UserEdit) {
    UserEditAutoexec();
  }
  ClearInstallerMessage();
  ShowInstallerMessage(Working);
  if (StepEnd end = WriteLauncherBatches(dir)) return *end;
  ClearInstallerMessage();
  if (StepEnd end = ReturnToStartDir()) return *end;
  // The first step that did not happen; the last question and the end say so.
  std::string missing;
  if (state.PathNotAdded) missing = "AUTOEXEC.BAT not edited";
  if (WriteResetBat(dir) != ui::DosError::None && missing.empty())
    missing = "Reset.Bat not written";
  const ProductCopy copy = CopyProductFiles(dir);
  if (copy.Missing && missing.empty()) {
    missing = *copy.Missing;
    missing += " not copied";
  }
  const std::string incomplete = missing.empty() ? missing : "Not complete: " + missing + ". ";
  // Without ORLANBLD.EXE beside it the install is still whole: the builder has no DOS form.
  const std::string_view onHost = copy.BuilderOnHost ? "The builder stays on the host. " : "";
  ClearInstallerMessage();
  ShowInstallerMessage(incomplete + std::string(onHost) + "Do you wish to BUILD your own Menu? ");
  AskRunBuilder();
  if (!missing.empty()) {
    ShowInstallerMessage(incomplete + "Press any key to return to DOS.");
  } else if (copy.BuilderOnHost) {
    ShowInstallerMessage("Install Complete. The builder stays on the host. Press any key for DOS.");
  } else {
    ShowInstallerMessage("Install Complete. Press any key to continue ... and return to DOS.");
  }
  // The key stays waiting; the program's end drops it, since a terminal cannot take it back.
  ui::WaitUntilKeyWaiting();
  return Finish(state.BuildNow ? BuildNowExitCode : 0);
}

}  // namespace installer
