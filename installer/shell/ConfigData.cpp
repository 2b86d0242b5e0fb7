/*
 * Draws the Config data box and fills its rows as answers come in. ShowConfigData has to run
 * first: it records PATH and the start directory in the shared InstallerState, then paints the
 * frame and the first rows. The label writers and WriteConfigValue write straight onto that box,
 * so their fixed rows and columns must stay inside its limits.
 */
#include "installer/shell/ConfigData.h"

#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosEnvironment.h"
#include "ui/screen/Screen.h"

namespace installer {
namespace {

constexpr int Left = 4, Top = 9, Right = 75, Bottom = 20;
constexpr int LabelColumn = 7;
constexpr int CurrentPathRow = 16;
constexpr int CurrentPathWidth = 42;
constexpr std::size_t VersionMax = 5;

void WriteLabel(int row, std::string_view label) {
  ui::WriteAt(label, row, LabelColumn, CyanOnBlue);
}

}  // namespace

std::string DosVersionText(ui::DosVersionNumber version) {
  std::string text = std::to_string(version.Major);
  text += '.';
  text += std::to_string(version.Minor);
  // Cut to five characters: 3 and 30 give 3.30 whole, 10 and 255 give 10.25.
  return text.substr(0, VersionMax);
}

void ShowConfigData() {
  InstallerState& state = Installer();
  ui::DosEnvValue path;
  if (ui::DosGetEnv("PATH", path)) state.SystemPath = path;
  ui::DosPathText start;
  // On failure StartDir stays as it was; ReturnToStartDir answers an empty one with PathNotFound.
  if (ui::DosGetCurrentDir(0, start) == ui::DosError::None) state.StartDir.Assign(start.View());

  DrawInstallerFrame(Left, Top, Right, Bottom, CyanOnBlue, "Config data");
  // The frame is a border only, so columns 5 to 74 are blanked before the labels go in.
  BlankRows(Top + 1, Bottom - 1, Left + 1, Right - Left - 1, CyanOnBlue);
  ui::WriteAt(MakerNotice, ui::ScreenHeight() - 1, ui::ScreenWidth() - 23, CyanOnBlue);
  WriteLabel(11, "Dos Version: ");
  WriteConfigValue(11, ValueColumn, DosVersionText(ui::DosVersion()));
  WriteLabel(13, "System Path: ");
  // A long PATH stops at the frame rather than running over it.
  WriteConfigValue(14, LabelColumn, path.View().substr(0, Right - LabelColumn));
  WriteLabel(15, "Current Path: ");
  ShowCurrentPath(state.StartDir.View());
}

void WriteLaterLabels() {
  WriteLabel(InstallDriveRow, "Install Omenu On: ");
  WriteLabel(InstallPathRow, "Path For Install: ");
  WriteLabel(EditChoiceRow, "Edit PATH :       ");
}

void WriteAdvancedDosLabel() {
  WriteLabel(AdvancedDosRow, "Use Advanced DOS: ");
}

void WriteConfigValue(int row, int column, std::string_view value) {
  ui::WriteAt(value, row, column, YellowOnBlue);
}

void ShowCurrentPath(std::string_view dir) {
  // Without the blanking, the tail of a longer directory would stay behind a shorter one.
  BlankRows(CurrentPathRow, CurrentPathRow, LabelColumn, CurrentPathWidth, CyanOnBlue);
  WriteConfigValue(CurrentPathRow, LabelColumn, dir);
}

}  // namespace installer
