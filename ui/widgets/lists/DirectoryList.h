// The toolkit's directory list: a pick list over a drive's directory tree. The root comes
// first, shown as the drive letter in lower case and ":\", then every subdirectory depth
// first in the order the drive lists them, each indented under its parent, names in lower
// case ("." and ".." are no entries).
//
// The tree is kept in a buffer of a size the caller chooses, taken from the heap budget
// when the list is created. Each directory costs DirectoryEntryBytes plus the length of its
// name; when the tree is larger than the buffer, the list holds the directories that fit, in
// the same order (a directory never appears without its parents).
//
// Options: TotalSizes shows, right-aligned in each entry, the bytes of the files directly
// in that directory; MarkCurrent shows the drive's current directory with a ">" before its
// name in the list mark colour; StartOnCurrent (on by default) puts the cursor on it.
#pragma once

#include <cstddef>

#include "ui/dos/DosDrive.h"
#include "ui/memory/Heap.h"
#include "ui/widgets/lists/PickList.h"

namespace ui {

// Error codes of a build: 20000 plus the DOS error number of what failed.
inline constexpr int DirectoryErrorBase = 20000;
inline constexpr int DirectoryInvalidDrive = DirectoryErrorBase + 15;

// Buffer bytes a directory takes besides its name (depth, name length, size total).
inline constexpr std::size_t DirectoryEntryBytes = 6;

struct DirectoryListSetup {
  BoxRect Window;                    // corners, frame included
  const ColorSet* Colors = nullptr;  // null: the default colour set
  WindowOptions Options = DefaultWindowOptions();
  std::size_t TreeBytes = 0;  // room for the tree
  KeyHelpSetup Help;          // F1's window: the caller's lines before the list's own
};

struct DirectoryList {
  PickList List;
  HeapBuffer Tree;
  std::size_t TreeUsed = 0;
  int EntryCount = 0;
  char Drive = 0;        // the drive built, upper case; 0 before a build
  int CurrentEntry = 0;  // the entry of the drive's current directory; 0 when not listed
  int Error = 0;
  bool TotalSizes = false;
  bool MarkCurrent = false;
  bool StartOnCurrent = true;
};

// Creates the window and takes the tree's buffer; a pick-list status number otherwise
// (PickStatusNoMemory when the buffer cannot be had).
int CreateDirectoryList(DirectoryList& list, const DirectoryListSetup& setup);
// Reads the tree of `drive` into the buffer (the options set by then are used); the error
// code, 0 when the tree could be read (DirectoryInvalidDrive for a drive that is not there).
int BuildDirectoryList(DirectoryList& list, char drive);
// Runs the built list as a pick list; None, with the screen untouched, when no tree was
// built. The list stays on the screen until erased.
PickCommand RunDirectoryList(DirectoryList& list);

// Entry n's full path: "c:\" for the root, "c:\omenu\menus" below it (no trailing
// backslash); empty for a number outside the list.
DosPathText DirectoryEntryPath(const DirectoryList& list, int entry);
// The chosen entry's full path after the select command, otherwise empty.
DosPathText DirectoryListPath(const DirectoryList& list);
// The error code of the last build.
int DirectoryListError(const DirectoryList& list);

void EraseDirectoryList(DirectoryList& list);
void DisposeDirectoryList(DirectoryList& list);

}  // namespace ui
