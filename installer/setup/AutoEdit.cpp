/*
 * Adds the install directory to the PATH lines of AUTOEXEC.BAT by way of a second file. The old
 * file is copied line by line into the new one, both are closed, and only then does the new file
 * take the old one's place, with a backup name for the old. A file that cannot be opened or
 * created, or a failed replacement, is reported on the screen and recorded in PathNotAdded, and
 * the installer goes on; an error while copying ends the run.
 */
#include "installer/setup/AutoEdit.h"

#include <string>

#include "installer/shell/InstallerScreen.h"
#include "installer/shell/InstallerState.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosTextFile.h"
#include "ui/dos/FileReplace.h"
#include "ui/screen/Cp437.h"

namespace installer {
namespace {

// The same file as Target, since DOS names ignore case.
constexpr std::string_view Source = "C:\\autoexec.bat";
constexpr std::string_view Fresh = "C:\\NEWAUTO.BAT";
constexpr std::string_view Target = "C:\\AUTOEXEC.BAT";
constexpr std::string_view Backup = "C:\\AUTOEXEC.BAK";
// DOS cuts a command line after 127 characters: a longer PATH line would lose its end.
constexpr std::size_t CommandLineMax = 127;

// Only the first four characters count: "path c:\dos" matches, "SET PATH=C:\DOS" does not.
bool IsPathLine(std::string_view line) {
  return line.size() >= 4 && ui::SameIgnoringCase(line.substr(0, 4), "PATH");
}

// The new file, incomplete or never put in place and named by no message, goes with the run.
InstallerEnd CopyAbandoned(ui::DosError error, std::string_view name) {
  ui::DosDeleteFile(Fresh);
  return IoErrorEnd(error, name);
}

// Both files closed first.
InstallerEnd CopyFailed(ui::DosError error, std::string_view name, ui::DosHandle source,
                        ui::DosHandle fresh) {
  ui::DosClose(fresh);
  ui::DosClose(source);
  return CopyAbandoned(error, name);
}

StepEnd CopyExtended(std::string_view dir, ui::DosHandle source, ui::DosHandle fresh) {
  ui::DosTextLines lines;
  if (ui::DosError error = ui::DosReadText(source, lines); error != ui::DosError::None)
    return CopyFailed(error, Source, source, fresh);
  for (std::size_t index = 0; index < lines.Count(); ++index) {
    std::string line(lines.Line(index));
    if (IsPathLine(line)) {
      // Built beside `line`, so that the original is still there to write when the result is too
      // long. "PATH C:\DOS" with c:\omenu becomes "PATH C:\DOS;c:\omenu"; that directory adds 9
      // characters, so a line of up to 118 can take it.
      std::string extended = line;
      extended += ';';
      extended += dir;
      if (extended.size() <= CommandLineMax) {
        line = std::move(extended);
      } else {
        WriteInstallerLine("PATH line left as it was: with the directory it passes 127 characters");
      }
    }
    if (ui::DosError error = ui::DosWriteTextLine(fresh, line); error != ui::DosError::None)
      return CopyFailed(error, Fresh, source, fresh);
  }
  // A failed close counts as a failed copy, before the old file is touched. The new file's handle
  // is done with here, so only the source is left to close.
  if (ui::DosError error = ui::DosClose(fresh); error != ui::DosError::None) {
    ui::DosClose(source);
    return CopyAbandoned(error, Fresh);
  }
  if (ui::DosError error = ui::DosClose(source); error != ui::DosError::None)
    return CopyAbandoned(error, Source);
  return std::nullopt;
}

// The messages of the steps that did not happen: a backup that stayed makes the old file's
// rename fail, and that one the new file's.
void ReportReplace(ui::ReplaceStep failed) {
  // The cases fall through so that one failure also reports the steps it prevented: DeleteBackup
  // writes three lines, RenameOld two, RenameNew one.
  switch (failed) {
    case ui::ReplaceStep::Done:
      return;
    case ui::ReplaceStep::DeleteBackup:
      WriteInstallerLine("Error While Erasing Autoexec.BAK");
      [[fallthrough]];
    case ui::ReplaceStep::InvalidName:
    case ui::ReplaceStep::RenameOld:
      WriteInstallerLine("Error While Renaming AutoExec.Bak");
      [[fallthrough]];
    case ui::ReplaceStep::RenameNew:
    case ui::ReplaceStep::SyncFolder:
      WriteInstallerLine("Error While Renaming AutoExec.Bat");
      return;
  }
}

}  // namespace

StepEnd AutoEditPath(std::string_view dir) {
  ui::DosHandle source = ui::NoDosHandle;
  if (ui::DosOpenFile(Source, ui::DosAccess::Read, source) != ui::DosError::None) {
    WriteInstallerLine("Error While Opening AutoExec.Bat");
    Installer().PathNotAdded = true;
    return std::nullopt;
  }
  ui::DosHandle fresh = ui::NoDosHandle;
  if (ui::DosCreateFile(Fresh, fresh) != ui::DosError::None) {
    ui::DosClose(source);
    WriteInstallerLine("Error While Creating NewAuto.Bat");
    Installer().PathNotAdded = true;
    return std::nullopt;
  }
  // Both files are closed when this returns, on success or failure, so the replacement below
  // renames no file that is still open here.
  if (StepEnd end = CopyExtended(dir, source, fresh)) return end;
  const ui::ReplaceStep failed = ui::ReplaceFileFrom(Fresh, Target, Backup).Failed;
  ReportReplace(failed);
  if (failed != ui::ReplaceStep::Done) Installer().PathNotAdded = true;
  return std::nullopt;
}

}  // namespace installer
