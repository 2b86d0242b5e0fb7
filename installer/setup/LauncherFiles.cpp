#include "installer/setup/LauncherFiles.h"

#include <array>

#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosTextFile.h"

namespace installer {
namespace {

StepEnd WriteBatch(std::string_view dir, std::string_view name,
                   std::span<const std::string_view> lines) {
  ui::DosError error = ui::DosWriteTextFile(name, lines);
  if (error != ui::DosError::None) return IoErrorEnd(error, InDirectory(dir, name));
  return std::nullopt;
}

}  // namespace

std::string InDirectory(std::string_view dir, std::string_view name) {
  std::string path(dir);
  if (path.empty() || path.back() != '\\') path += '\\';
  return path += name;
}

StepEnd WriteLauncherBatches(std::string_view dir) {
  ui::DosError error = dir.empty() ? ui::DosError::PathNotFound : ui::DosSelectDrive(dir[0]);
  if (error == ui::DosError::None) error = ui::DosChangeDir(dir);
  if (error != ui::DosError::None) return IoErrorEnd(error, dir);

  std::string start = InDirectory(dir, "OMENUBAT.BAT");
  start += ' ';
  start += InDirectory(dir, "MENU.CFG");
  const std::array<std::string_view, 1> goMenu = {start};
  if (StepEnd end = WriteBatch(dir, "GOMENU.BAT", goMenu)) return end;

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
  return WriteBatch(dir, "OMENUBAT.BAT", launcher);
}

void WriteResetBat(std::string_view dir) {
  std::string line = "PATH=";
  line += Installer().SystemPath.View();
  line += ';';
  line += dir;
  const std::array<std::string_view, 1> lines = {line};
  ui::DosWriteTextFile("Reset.Bat", lines);
}

}  // namespace installer
