// Putting a newly written file in place of an old one, keeping the old one as a backup: the
// new contents wait under the name with the extension "$$$", the old file becomes the name
// with the extension "BAK" (an older backup is deleted first), and the new file takes the
// name. The steps stop at the first failure, which the result names for the caller's message.
#pragma once

#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"

namespace ui {

enum class ReplaceStep {
  Done,
  InvalidName,   // the name is its own backup or new file's name
  DeleteBackup,  // the old backup could not be deleted
  RenameOld,     // the old file could not become the backup
  RenameNew,     // the new file could not take the name
};

struct ReplaceResult {
  ReplaceStep Failed = ReplaceStep::Done;
  DosError Error = DosError::None;
  DosPathText Backup;  // `name` with the extension "BAK"
  DosPathText Fresh;   // `name` with the extension "$$$"
};

ReplaceResult ReplaceFileKeepingBackup(std::string_view name);

}  // namespace ui
