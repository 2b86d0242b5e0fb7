// The directory list: the chosen drive's directory tree in the toolkit's directory list,
// starting on the drive's current directory.
#pragma once

#include "installer/shell/InstallerEnd.h"
#include "installer/shell/InstallerState.h"

namespace installer {

// The chosen directory's full path ("c:\" or "c:\omenu"), or empty with a plain line that
// says why ("No directory selected", or "Error selecting directory, Result = " and the
// list's error code; "Directory path too long for DOS" for one that DOS cannot make
// its current directory, more than 64 characters after "c:"). A list that cannot be created ends
// the run with 0 and "Failed to Init PathList,  Status = " and its number.
StepEnd PickDirectory(char drive, InstallPathText& path);

}  // namespace installer
