#include "installer/setup/LauncherFiles.h"

#include <array>
#include <optional>

#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosTextFile.h"
#include "ui/dos/FileReplace.h"

namespace installer {
namespace {

// A file's name and the name its new text waits under until it is on the disk.
struct BatchName {
  std::string_view Name;
  std::string_view Fresh;
};

constexpr BatchName GoMenuBat = {"GOMENU.BAT", "GOMENU.$$$"};
constexpr BatchName LauncherBat = {"OMENUBAT.BAT", "OMENUBAT.$$$"};
constexpr BatchName ResetBat = {"Reset.Bat", "Reset.$$$"};

// The new text takes the name in one rename once it is on the disk, so that a crash at any
// moment leaves the old file or the new one whole under the name. A new file that cannot take
// the name goes, since the old one stands.
ui::DosError ReplaceTextFile(const BatchName& file, std::span<const std::string_view> lines) {
  ui::DosError error = ui::DosWriteTextFile(file.Fresh, lines);
  ui::ReplaceResult replaced;
  if (error == ui::DosError::None) {
    replaced = ui::ReplaceFileWithoutBackup(file.Fresh, file.Name);
    error = replaced.Error;
  }
  if (error != ui::DosError::None && replaced.Failed != ui::ReplaceStep::SyncFolder)
    ui::DosDeleteFile(file.Fresh);
  return error;
}

StepEnd WriteBatch(std::string_view dir, const BatchName& file,
                   std::span<const std::string_view> lines) {
  ui::DosError error = ReplaceTextFile(file, lines);
  if (error != ui::DosError::None) return IoErrorEnd(error, InDirectory(dir, file.Name));
  return std::nullopt;
}

}  // namespace

std::string InDirectory(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path += name;
}

std::string GoMenuLine(std::string_view dir) {
  std::string line = InDirectory(dir, "OMENUBAT.BAT");
  line += ' ';
  return line += InDirectory(dir, "MENU.CFG");
}

StepEnd WriteLauncherBatches(std::string_view dir) {
  ui::DosError error = dir.empty() ? ui::DosError::PathNotFound : ui::DosSelectDrive(dir[0]);
  if (error == ui::DosError::None) error = ui::DosChangeDir(dir);
  if (error != ui::DosError::None) return IoErrorEnd(error, dir);

  const std::string start = GoMenuLine(dir);
  const std::array<std::string_view, 1> goMenu = {start};
  if (StepEnd end = WriteBatch(dir, GoMenuBat, goMenu)) return end;

  bool advanced = Installer().AdvancedDos;
  std::string runtime = InDirectory(dir, "OMENU %1");
  std::string remove = "del ";
  remove += InDirectory(dir, "omenudos.bat");
  std::string again = InDirectory(dir, "omenubat.bat %1");
  std::string farewell = "Echo  Thank you for using OMenu";
  farewell.append(25, ' ');
  farewell += MakerNotice;
  const std::array<std::string_view, 9> launcher = {
      advanced ? "@ECHO OFF" : "ECHO OFF",
      runtime,
      "if errorlevel 16 goto quit",
      advanced ? "call omenudos.bat" : "COMMAND /C omenudos.bat",
      remove,
      again,
      ":QUIT",
      farewell,
      advanced ? "@ECHO ON" : "ECHO ON",
  };
  return WriteBatch(dir, LauncherBat, launcher);
}

ui::DosError WriteResetBat(std::string_view dir) {
  // A PATH not known here is left to DOS: the one it has when the file runs. So is one that
  // would make the line longer than DOS reads a batch line, which would cut it and the PATH.
  constexpr std::size_t LongestBatchLine = 127;
  const std::string_view known = Installer().SystemPath ? Installer().SystemPath->View() : "";
  const bool whole = Installer().SystemPath && 6 + known.size() + dir.size() <= LongestBatchLine;
  const std::string line = "PATH=" + std::string(whole ? known : "%PATH%") + ";" + std::string(dir);
  const std::array<std::string_view, 1> lines = {line};
  return ReplaceTextFile(ResetBat, lines);
}

}  // namespace installer
