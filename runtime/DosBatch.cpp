/*
 * Builds the chosen item's batch file under a temporary name, then swaps it in for the old one. A
 * single DosError value carries the outcome along: each stage runs only while it is None, and the
 * first failure is the one put into words for the caller.
 */
#include "DosBatch.h"

#include "menu/source/DosBatchText.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/FileReplace.h"

namespace runtime {
namespace {

constexpr const char* Batch = "C:\\OMENUDOS.BAT";
constexpr const char* Fresh = "C:\\OMENUDOS.$$$";

ui::DosError WriteLines(const menu::CommandLines& lines, const std::vector<std::string>& setLines) {
  ui::DosHandle handle = ui::NoDosHandle;
  ui::DosError error = ui::DosCreateFile(Fresh, handle);
  if (error != ui::DosError::None) return error;
  const std::string text = menu::DosBatchText(lines, setLines);
  std::size_t written = 0;
  error = ui::DosWrite(handle, text.data(), text.size(), written);
  // A write can come up short without an error; counting that as a full disk keeps a truncated
  // batch from being swapped in.
  if (error == ui::DosError::None && written != text.size()) error = ui::DosError::DiskFull;
  // Closed even after a failed write, whose error then outranks the close's.
  const ui::DosError closed = ui::DosClose(handle);
  if (error == ui::DosError::None) error = closed;
  if (error != ui::DosError::None) ui::DosDeleteFile(Fresh);
  return error;
}

}  // namespace

bool WriteDosBatch(const std::string& folder, const menu::CommandLines& lines, std::string& error,
                   const std::vector<std::string>& setLines) {
  // The folder is drive C: and the file a name in its root, so nothing reaches outside it.
  ui::DosUnmapDrives();
  ui::DosError failure = ui::DosMapDrive('C', folder);
  if (failure == ui::DosError::None) failure = WriteLines(lines, setLines);
  if (failure == ui::DosError::None) {
    const ui::ReplaceResult replaced = ui::ReplaceFileWithoutBackup(Fresh, Batch);
    failure = replaced.Error;
    // A replacement stopped before Done may carry no error code; without this substitute it would
    // be reported as success.
    if (replaced.Failed != ui::ReplaceStep::Done && failure == ui::DosError::None) {
      failure = ui::DosError::AccessDenied;
    }
    ui::DropWaitingFile(replaced);
  }
  if (failure == ui::DosError::None) return true;
  error = folder + "/OMENUDOS.BAT: " + std::string(ui::DosErrorText(failure));
  return false;
}

}  // namespace runtime
