// A DOS command file held in memory for undo, and put back on the disk from there.
#pragma once

#include "builder/shell/ChangeHistory.h"

namespace builder {

// The file of `key` as it stands (or that there is none); false when it cannot be read whole,
// memory included.
bool CopyCommandFile(menu::ItemKey key, CommandFileCopy& copy);
// True when the file on the disk is the copy.
bool CommandFileIs(const CommandFileCopy& copy);
// Puts the copy back in place of the file, through the same replacement a save takes (the
// file it replaces becomes OMENUDOS.BAK), or removes the file when there was none; false when
// the disk would not let it, and the file is then as it was.
bool PutCommandFileBack(const CommandFileCopy& copy);

}  // namespace builder
