// The replacement steps, each on the file layer, each leaving a complete file under the name.
// The three names are resolved once, together, and every step takes them as resolved.
#include "ui/dos/FileReplace.h"

#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/DosPath.h"
#include "ui/screen/Cp437.h"

namespace ui {
namespace {

// One of the names of a replacement, resolved once for all the steps; `Error` when it could
// not be, which the first step that needs it reports.
struct Place {
  DosResolvedPath Path;
  DosError Error = DosError::None;
};

bool SameFile(const Place& a, std::string_view aText, const Place& b, std::string_view bText) {
  if (a.Error == DosError::None && b.Error == DosError::None) return DosSameFile(a.Path, b.Path);
  return SameIgnoringCase(aText, bText);
}

// The file's data on the disk, so that a crash after the rename cannot leave its name on an
// empty or partly written file.
DosError CommitNamed(const Place& file) {
  if (file.Error != DosError::None) return file.Error;
  DosHandle handle = NoDosHandle;
  if (DosError error = DosOpenFile(file.Path, DosAccess::Read, handle); error != DosError::None)
    return error;
  DosError error = DosCommitFile(handle);
  DosError closed = DosClose(handle);
  return error != DosError::None ? error : closed;
}

// AccessDenied for a read-only file or a directory under the name; a missing one is fine.
DosError CheckReplaceable(const Place& file) {
  DosHandle handle = NoDosHandle;
  const DosError error =
      file.Error != DosError::None ? file.Error : DosOpenFile(file.Path, DosAccess::Write, handle);
  if (error == DosError::None) DosClose(handle);  // nothing was written through it
  return error == DosError::AccessDenied ? error : DosError::None;
}

// `call` on the places' paths, or the first error of their resolution.
template <typename Call>
DosError OnBoth(Place& from, Place& to, Call call) {
  if (from.Error != DosError::None) return from.Error;
  if (to.Error != DosError::None) return to.Error;
  return call(from.Path, to.Path);
}

// The old file kept under the backup name, an older backup deleted first. `linked` when the
// backup is a second name of the old file.
DosError KeepOld(Place& name, Place& backup, bool& linked, ReplaceStep& failed) {
  // A missing old backup or old file is no failure: there is nothing to delete or keep.
  failed = ReplaceStep::DeleteBackup;
  DosError error = backup.Error != DosError::None ? backup.Error : DosDeleteFile(backup.Path);
  if (error != DosError::None && error != DosError::FileNotFound) return error;
  failed = ReplaceStep::RenameOld;
  const auto link = [](DosResolvedPath& a, DosResolvedPath& b) { return DosLinkFile(a, b); };
  const auto rename = [](DosResolvedPath& a, DosResolvedPath& b) { return DosRename(a, b); };
  error = OnBoth(name, backup, link);
  linked = error == DosError::None;
  // A host that cannot give a file two names gets the old way: the old file is renamed, and
  // until the new one takes its place there is a moment without a file under the name.
  if (error == DosError::InvalidFunction) error = OnBoth(name, backup, rename);
  return error == DosError::FileNotFound ? DosError::None : error;
}

// The steps with the new file and backup names in `result`; an empty backup name keeps none.
ReplaceResult ReplaceSteps(std::string_view nameText, ReplaceResult& result, FolderSync sync) {
  const bool keepOld = !result.Backup.Empty();
  DosPathResolver resolver;
  Place name, backup, fresh;
  name.Error = resolver.Resolve(nameText, name.Path);
  if (keepOld) backup.Error = resolver.Resolve(result.Backup.View(), backup.Path);
  fresh.Error = resolver.Resolve(result.Fresh.View(), fresh.Path);
  // "menu.bak" is its own backup too: deleting "the old backup" would delete the very file
  // to be kept.
  if ((keepOld && SameFile(name, nameText, backup, result.Backup.View())) ||
      SameFile(name, nameText, fresh, result.Fresh.View())) {
    result.Failed = ReplaceStep::InvalidName;
    return result;
  }
  const auto fail = [&result](ReplaceStep step, DosError error) {
    result.Failed = step;
    result.Error = error;
    return result;
  };
  if (DosError error = CommitNamed(fresh); error != DosError::None) {
    return fail(ReplaceStep::RenameNew, error);
  }
  // A read-only old file would refuse to be replaced only after it had got its backup name
  // as a second one, which could then not be taken back: refused before anything changes.
  if (DosError error = CheckReplaceable(name); error != DosError::None) {
    return fail(ReplaceStep::RenameNew, error);
  }
  bool linked = false;
  ReplaceStep step = ReplaceStep::Done;
  if (DosError error = keepOld ? KeepOld(name, backup, linked, step) : DosError::None;
      error != DosError::None) {
    return fail(step, error);
  }
  const auto replace = [](DosResolvedPath& a, DosResolvedPath& b) {
    return DosRenameReplacing(a, b);
  };
  if (DosError error = OnBoth(fresh, name, replace); error != DosError::None) {
    // Two names on one file would make the backup follow every later change in place.
    if (linked) DosDeleteFile(backup.Path);
    return fail(ReplaceStep::RenameNew, error);
  }
  if (sync == FolderSync::ByCaller) return result;
  if (DosError error = DosSyncDirectoryOf(name.Path); error != DosError::None) {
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
  return ReplaceSteps(name, result, FolderSync::EachFile);
}

ReplaceResult ReplaceFileFrom(std::string_view fresh, std::string_view name,
                              std::string_view backup, FolderSync sync) {
  ReplaceResult result;
  result.Fresh.Assign(fresh);
  result.Backup.Assign(backup);
  return ReplaceSteps(name, result, sync);
}

ReplaceResult ReplaceFileWithoutBackup(std::string_view fresh, std::string_view name,
                                       FolderSync sync) {
  ReplaceResult result;
  result.Fresh.Assign(fresh);
  return ReplaceSteps(name, result, sync);
}

void DropWaitingFile(const ReplaceResult& result) {
  switch (result.Failed) {
    case ReplaceStep::DeleteBackup:
    case ReplaceStep::RenameOld:
    case ReplaceStep::RenameNew:
      DosDeleteFile(result.Fresh.View());
      break;
    case ReplaceStep::Done:
    case ReplaceStep::InvalidName:
    case ReplaceStep::SyncFolder:
      break;
  }
}

}  // namespace ui
