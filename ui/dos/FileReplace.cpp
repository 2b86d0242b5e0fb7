// The replacement steps, each on the file layer; after a failed rename of the old file it is
// still in place, after a failed rename of the new one the old one is under the backup name.
#include "ui/dos/FileReplace.h"

#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"

namespace ui {

ReplaceResult ReplaceFileKeepingBackup(std::string_view name) {
  ReplaceResult result;
  if (!DosWithForcedExtension(name, "BAK", result.Backup) ||
      !DosWithForcedExtension(name, "$$$", result.Fresh) ||
      // "menu.bak" is its own backup too: deleting "the old backup" would delete the very
      // file to be kept.
      DosSameFile(name, result.Backup.View()) || DosSameFile(name, result.Fresh.View())) {
    result.Failed = ReplaceStep::InvalidName;
    return result;
  }
  const auto fail = [&result](ReplaceStep step, DosError error) {
    result.Failed = step;
    result.Error = error;
    return result;
  };
  if (DosFileExists(result.Backup.View())) {
    if (DosError error = DosDeleteFile(result.Backup.View()); error != DosError::None) {
      return fail(ReplaceStep::DeleteBackup, error);
    }
  }
  if (DosFileExists(name)) {
    if (DosError error = DosRename(name, result.Backup.View()); error != DosError::None) {
      return fail(ReplaceStep::RenameOld, error);
    }
  }
  if (DosError error = DosRename(result.Fresh.View(), name); error != DosError::None) {
    return fail(ReplaceStep::RenameNew, error);
  }
  return result;
}

}  // namespace ui
