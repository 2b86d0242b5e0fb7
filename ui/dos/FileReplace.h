// Putting a newly written file in place of an old one, keeping the old one as a backup: the
// new contents wait under the name with the extension "$$$", the old file ends under the name
// with the extension "BAK" (an older backup is deleted first), and the new file takes the
// name. A crash or power cut at any moment leaves a complete file under the name, the old or
// the new: the new data is on the disk before it takes the name, the old file gets its backup
// name as a second name, and the new one replaces it in one rename. The steps stop at the
// first failure, which the result names for the caller's message.
#pragma once

#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"

namespace ui {

enum class ReplaceStep {
  Done,
  InvalidName,   // the name is its own backup or new file's name (ignoring case)
  DeleteBackup,  // the old backup could not be deleted
  RenameOld,     // the old file could not get the backup name; it stands as it was
  RenameNew,     // the new file could not be put on the disk or take the name; the old
                 // file stands under the name, without a backup
  SyncFolder,    // the new file has the name, but the folder could not be put on the disk
};

struct ReplaceResult {
  ReplaceStep Failed = ReplaceStep::Done;
  DosError Error = DosError::None;
  DosPathText Backup;  // `name` with the extension "BAK"; empty when none is kept
  DosPathText Fresh;   // `name` with the extension "$$$"
};

// Whether a replacement puts its folder on the disk as its last step, or leaves that to a
// caller that replaces many files in one folder and puts it on the disk once, after the last
// (until then a power cut may take back the renames, each name keeping its old file).
enum class FolderSync { EachFile, ByCaller };

ReplaceResult ReplaceFileKeepingBackup(std::string_view name);
// The same steps for new contents and a backup under names of the caller's choosing (for a
// file whose names are fixed, such as C:\NEWAUTO.BAT and C:\AUTOEXEC.BAK).
ReplaceResult ReplaceFileFrom(std::string_view fresh, std::string_view name,
                              std::string_view backup, FolderSync sync = FolderSync::EachFile);
// The same steps for a file whose old contents are not worth keeping (a file written whole
// from settings): no backup; the new file takes the name over the old one in one rename.
ReplaceResult ReplaceFileWithoutBackup(std::string_view fresh, std::string_view name,
                                       FolderSync sync = FolderSync::EachFile);

// After a failed replacement, deletes the new file where it still waits under its own name,
// so that the failure leaves no temporary file behind: not after InvalidName (that name may
// be the file's own) nor after SyncFolder (the new file has taken the name).
void DropWaitingFile(const ReplaceResult& result);

}  // namespace ui
