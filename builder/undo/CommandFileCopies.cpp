/*
 * Reads a command file whole into memory, compares the disk with such a copy, and writes the copy
 * back. A copy records absence as well as contents, so putting one back can mean deleting the
 * file. The undo history takes a copy before a command runs, compares it afterwards, and puts it
 * back when a step is taken.
 */
#include "builder/undo/CommandFileCopies.h"

#include <cstring>

#include "menu/source/DosCommandFile.h"
#include "ui/dos/DosFile.h"
#include "ui/dos/DosFileName.h"
#include "ui/dos/FileReplace.h"

namespace builder {
namespace {

bool ReadWhole(ui::DosHandle handle, CommandFileCopy& copy) {
  std::uint32_t size = 0;
  if (ui::DosFileSize(handle, size) != ui::DosError::None) return false;
  copy.Size = size;
  if (size == 0) return true;
  if (!copy.Bytes.AllocateUncleared(size)) return false;
  std::size_t got = 0;
  // A short read is a failure: a copy without its tail would later go back as the whole file.
  return ui::DosRead(handle, copy.Bytes.Data(), size, got) == ui::DosError::None && got == size;
}

bool WriteWhole(std::string_view path, const CommandFileCopy& copy) {
  ui::DosHandle handle = ui::NoDosHandle;
  if (ui::DosCreateFile(path, handle) != ui::DosError::None) return false;
  std::size_t written = 0;
  bool done = copy.Size == 0 ||
              (ui::DosWrite(handle, copy.Bytes.Data(), copy.Size, written) == ui::DosError::None &&
               written == copy.Size);
  done = done && ui::DosCommitFile(handle) == ui::DosError::None;
  // The close is evaluated first, so the handle is given up even after a failed write or commit.
  return ui::DosClose(handle) == ui::DosError::None && done;
}

}  // namespace

bool CopyCommandFile(menu::ItemKey key, CommandFileCopy& copy) {
  copy.Held = true;
  copy.Key = key;
  copy.Bytes.Release();
  copy.Size = 0;
  const menu::DosCommandName name = menu::DosCommandFileName(key);
  ui::DosHandle handle = ui::NoDosHandle;
  const ui::DosError opened = ui::DosOpenFile(name.View(), ui::DosAccess::Read, handle);
  copy.Existed = opened == ui::DosError::None;
  // Existed is false after any open error, so a copy that came back false must not be put back:
  // that would delete the file.
  if (!copy.Existed) return opened == ui::DosError::FileNotFound;
  const bool read = ReadWhole(handle, copy);
  ui::DosClose(handle);
  return read;
}

bool CommandFileIs(const CommandFileCopy& copy) {
  CommandFileCopy now;
  // An unreadable file counts as different, so EndChange keeps the copy.
  if (!CopyCommandFile(copy.Key, now)) return false;
  return now.Existed == copy.Existed && now.Size == copy.Size &&
         (copy.Size == 0 || std::memcmp(now.Bytes.Data(), copy.Bytes.Data(), copy.Size) == 0);
}

bool PutCommandFileBack(const CommandFileCopy& copy) {
  const menu::DosCommandName name = menu::DosCommandFileName(copy.Key);
  if (!copy.Existed) {
    const ui::DosError removed = ui::DosDeleteFile(name.View());
    return removed == ui::DosError::None || removed == ui::DosError::FileNotFound;
  }
  ui::DosPathText fresh;
  if (!ui::DosWithForcedExtension(name.View(), "$$$", fresh)) return false;
  // The bytes go to a second name first, so a failed write leaves the old file untouched.
  if (!WriteWhole(fresh.View(), copy)) {
    ui::DosDeleteFile(fresh.View());
    return false;
  }
  const ui::ReplaceResult replaced = ui::ReplaceFileKeepingBackup(name.View());
  // A folder not yet on the disk still has the file under its name.
  if (replaced.Failed == ui::ReplaceStep::Done || replaced.Failed == ui::ReplaceStep::SyncFolder) {
    return true;
  }
  ui::DosDeleteFile(fresh.View());
  return false;
}

}  // namespace builder
