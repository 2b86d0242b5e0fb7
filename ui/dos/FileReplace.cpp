// The replacement steps, each on the file layer, each leaving a complete file under the name.
#include "ui/dos/FileReplace.h"

#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"

namespace ui {
namespace {

// The file's data on the disk, so that a crash after the rename cannot leave its name on an
// empty or partly written file.
DosError CommitNamed(std::string_view path) {
  DosHandle handle = NoDosHandle;
  if (DosError error = DosOpenFile(path, DosAccess::Read, handle); error != DosError::None)
    return error;
  DosError error = DosCommitFile(handle);
  DosError closed = DosClose(handle);
  return error != DosError::None ? error : closed;
}

// AccessDenied for a read-only file or a directory under the name; a missing one is fine.
DosError CheckReplaceable(std::string_view path) {
  DosHandle handle = NoDosHandle;
  const DosError error = DosOpenFile(path, DosAccess::Write, handle);
  if (error == DosError::None) DosClose(handle);  // nothing was written through it
  return error == DosError::AccessDenied ? error : DosError::None;
}

// The steps with the new file and backup names in `result`; an empty backup name keeps none.
ReplaceResult ReplaceSteps(std::string_view name, ReplaceResult& result) {
  const bool keepOld = !result.Backup.Empty();
  // "menu.bak" is its own backup too: deleting "the old backup" would delete the very file
  // to be kept.
  if ((keepOld && DosSameFile(name, result.Backup.View())) ||
      DosSameFile(name, result.Fresh.View())) {
    result.Failed = ReplaceStep::InvalidName;
    return result;
  }
  const auto fail = [&result](ReplaceStep step, DosError error) {
    result.Failed = step;
    result.Error = error;
    return result;
  };
  if (DosError error = CommitNamed(result.Fresh.View()); error != DosError::None) {
    return fail(ReplaceStep::RenameNew, error);
  }
  // A read-only old file would refuse to be replaced only after it had got its backup name
  // as a second one, which could then not be taken back: refused before anything changes.
  if (DosError error = CheckReplaceable(name); error != DosError::None) {
    return fail(ReplaceStep::RenameNew, error);
  }
  bool linked = false;
  if (keepOld) {
    // A missing old backup or old file is no failure: there is nothing to delete or keep.
    if (DosError error = DosDeleteFile(result.Backup.View());
        error != DosError::None && error != DosError::FileNotFound) {
      return fail(ReplaceStep::DeleteBackup, error);
    }
    DosError kept = DosLinkFile(name, result.Backup.View());
    linked = kept == DosError::None;
    // A host that cannot give a file two names gets the old way: the old file is renamed, and
    // until the new one takes its place there is a moment without a file under the name.
    if (kept == DosError::InvalidFunction) kept = DosRename(name, result.Backup.View());
    if (kept != DosError::None && kept != DosError::FileNotFound) {
      return fail(ReplaceStep::RenameOld, kept);
    }
  }
  if (DosError error = DosRenameReplacing(result.Fresh.View(), name); error != DosError::None) {
    // Two names on one file would make the backup follow every later change in place.
    if (linked) DosDeleteFile(result.Backup.View());
    return fail(ReplaceStep::RenameNew, error);
  }
  if (DosError error = DosSyncDirectoryOf(name); error != DosError::None) {
    return fail(ReplaceStep::SyncFolder, error);
  }
  return result;
}

}  // namespace

ReplaceResult ReplaceFileKeepingBackup(std::string_view name) {
  ReplaceResult result;
  if (!DosWithForcedExtension(name, "BAK", result.Backup) ||
      !DosWithForcedExtension(name, "$$$", result.Fresh)) {
    result.Failed = ReplaceStep::InvalidName;
    return result;
  }
  return ReplaceSteps(name, result);
}

ReplaceResult ReplaceFileFrom(std::string_view fresh, std::string_view name,
                              std::string_view backup) {
  ReplaceResult result;
  result.Fresh.Assign(fresh);
  result.Backup.Assign(backup);
  return ReplaceSteps(name, result);
}

ReplaceResult ReplaceFileWithoutBackup(std::string_view fresh, std::string_view name) {
  ReplaceResult result;
  result.Fresh.Assign(fresh);
  return ReplaceSteps(name, result);
}

}  // namespace ui
