// The kinds of call of the file layer, as faults are planned for them.
#pragma once

namespace ui {

// Commit counts DosCommitFile and DosSyncDirectoryOf; Rename both renames; Link DosLinkFile;
// List each host folder read to look up names or to list a directory.
enum class DosCall { Create, Open, Read, Write, Seek, Close, Delete, Rename, Link, Commit, List };

}  // namespace ui
