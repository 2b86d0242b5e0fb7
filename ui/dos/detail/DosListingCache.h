// The listing cache as the other pieces of the file layer reach it: the resolver and the
// directory listing take folders from it, and the calls that change entries tell it.
#pragma once

#include "ui/dos/DosError.h"
#include "ui/dos/HostPath.h"
#include "ui/dos/detail/FolderNames.h"

namespace ui {

// Whether an operation's listing cache lives; while one does, `DosListedFolder` gives the
// folder's names, listing it on first use with the key rule `keyOf`.
bool DosListingActive();
DosError DosListedFolder(const HostPath& dir, HostNameKey keyOf, const FolderNames*& names);
// An entry made or gone under its host path, and a folder removed or moved away (its listing
// and those below it are dropped).
void DosNoteEntryMade(const HostPath& entry);
void DosNoteEntryGone(const HostPath& entry);
void DosNoteFolderGone(const HostPath& dir);

}  // namespace ui
