// The steps are the file layer's; here each failing step gets its message.
#include "builder/files/ReplaceFile.h"

#include "builder/files/FileNames.h"
#include "builder/shell/PromptRow.h"
#include "ui/dos/FileReplace.h"

namespace builder {

bool ReplaceFile(std::string_view name) {
  const ui::ReplaceResult result = ui::ReplaceFileKeepingBackup(name);
  MessageText message;
  switch (result.Failed) {
    case ui::ReplaceStep::Done:
      return true;
    case ui::ReplaceStep::InvalidName:
      message.Append("Invalid name used: ").Append(name);
      break;
    case ui::ReplaceStep::DeleteBackup:
      AppendQuoted(message.Append("Unable to delete old backup "), result.Backup.View());
      break;
    case ui::ReplaceStep::RenameOld:
      AppendQuoted(message.Append("Unable to rename old "), name);
      AppendQuoted(message.Append(" to "), result.Backup.View());
      break;
    case ui::ReplaceStep::RenameNew:
      AppendQuoted(message.Append("Unable to rename new "), result.Fresh.View());
      AppendQuoted(message.Append(" to "), name);
      break;
    case ui::ReplaceStep::SyncFolder:
      // The new file has its name; only its folder entry may not have reached the disk.
      AppendQuoted(message.Append("Unable to commit the folder of "), name);
      break;
  }
  // Of no use once it cannot take the name; gone before the message waits for its key.
  ui::DropWaitingFile(result);
  ShowMessage(message.View());
  return false;
}

}  // namespace builder
