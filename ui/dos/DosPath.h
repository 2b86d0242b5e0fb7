// DOS paths resolved against the current drive and directory into a canonical DOS path and
// the host path behind it. A DOS path never reaches outside its drive's host directory:
// ".." at the root stays at the root, and a symbolic link is followed only when it ends
// inside the drive; one that leads out (or nowhere) is refused with AccessDenied.
//
// Names are DOS names: each name of a path is taken in its DOS form (upper case, the base cut
// to 8 characters and the extension to 3, as DOS cuts them), and matched without regard to
// case against the host's UTF-8 names that are DOS names themselves; a host entry with any
// other name is not on the drive. An existing entry is used under its host spelling (the
// exact one first, then the DOS form, then the first in byte order); a name not found is
// where a new entry is made, in its DOS form.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/dos/DosDrive.h"
#include "ui/dos/DosError.h"
#include "ui/dos/HostPath.h"
#include "ui/memory/FixedText.h"

namespace ui {

enum class DosEntryKind { Missing, File, Directory };

// One name in DOS form: at most 8 characters, a dot and 3 more.
using DosNameText = FixedText<12>;

struct DosResolvedPath {
  char Drive = 'C';
  DosPathText Dos;   // canonical, every name in DOS form: "C:\SUB\FILE.TXT"
  DosNameText Name;  // the last name in DOS form; empty for the root
  HostPath Host;     // the entry on the host, existing or to be made
  DosEntryKind Kind = DosEntryKind::Missing;
};

// The DOS form of one name of a path (not "." or ".."): false when DOS refuses the name: an
// empty base, a second dot, or a character other than letters, digits, the characters
// 128 to 255 and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool DosNameForm(std::string_view name, DosNameText& form);
// The CP437 name a DOS program sees for the host name `hostName`; false when the entry is not
// on the drive: no CP437 spelling, or no DOS name as it stands (too long, a character DOS
// refuses).
bool DosNameOfHostName(std::string_view hostName, std::string& dosName);
// The key by which the drive matches the host entry `hostName` to a name in any case: its DOS
// name upper-cased. False when the entry is not on the drive.
bool DosNameKeyOfHostName(std::string_view hostName, std::string& key);

// Resolves the paths of one operation, each host folder looked up in read at most once: a
// folder listed for one name serves every later name in it. What it read is soon out of date,
// so a resolver lives only as long as the lookups of one operation, before its changes; while
// an operation's listing cache lives (DosListingCache.h), every resolver takes the listings
// from it instead.
class FolderNames;

class DosPathResolver {
 public:
  DosPathResolver();
  ~DosPathResolver();
  DosPathResolver(const DosPathResolver&) = delete;
  DosPathResolver& operator=(const DosPathResolver&) = delete;

  // Resolves `dosPath` (drive letter optional; "\" or "/" between names; relative or
  // absolute; "." and ".."). Errors: InvalidDrive for an unmapped drive or one whose host
  // directory has gone, PathNotFound for a missing directory on the way (or a file used as
  // one), a name DOS refuses or a path longer than DOS allows, and AccessDenied for a link
  // that leaves the drive or an entry that is neither file nor directory. The last name need
  // not exist.
  DosError Resolve(std::string_view dosPath, DosResolvedPath& resolved);

 private:
  DosError Step(const DosNameText& given, bool last, DosResolvedPath& resolved);
  DosError FindEntry(const HostPath& dir, std::string_view given, std::string_view form,
                     HostPath& entry, bool& found);
  DosError ListFolder(const HostPath& dir, const FolderNames*& names);

  HostPath listed_;
  std::unique_ptr<FolderNames> names_;  // of `listed_`, made when first needed
};

// One path of its own, through a resolver of its own.
DosError DosResolvePath(std::string_view dosPath, DosResolvedPath& resolved);

}  // namespace ui
