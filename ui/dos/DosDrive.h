// The DOS drives the programs see: each letter is mapped to a host directory, which is the
// drive's root "\". Each drive keeps its own current directory, and one drive is current.
//
// The mapping comes from ORLAN_DRIVE_A .. ORLAN_DRIVE_Z (each naming a host directory);
// with none set, drive C: is the directory the program was started in. The drive that
// holds the start directory becomes current, with the start directory as its current one.
// A start directory that a drive holds but DOS cannot name (below a host name that is no DOS
// name, or deeper than a current directory may be) is no place to work in: the program ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/dos/DosError.h"
#include "ui/dos/DosPathText.h"

namespace ui {

// Drops every mapping and open file, then maps the drives from the environment as above.
// Programs call it once at start, before they take the screen; tests call DosMapDrive
// instead. False, with the reason for the program's error line in `problem` (host text),
// when the start directory cannot be the current one, or when drive variables are set and
// none of them names a directory.
[[nodiscard]] bool DosMapDrivesFromEnvironment(std::string& problem);
// Maps `drive` (either case) to an existing host directory, its current directory the root.
// InvalidDrive for a letter outside A-Z, PathNotFound when `hostDir` is no directory.
DosError DosMapDrive(char drive, std::string_view hostDir);
// Drops every mapping and closes every open file; the current drive becomes C:.
void DosUnmapDrives();
// The file layer's records (detail/DosRecords.h) as at start-up: every open file closed, no
// drive mapped and C: current, no fault planned and no disk limit (tests, a fresh start).
void ResetDosRecords();

bool DosDriveExists(char drive);
// The letters of the mapped drives in order ("CDF").
DosDriveList DosDriveLetters();

// The current drive as an upper-case letter.
char DosCurrentDrive();
// InvalidDrive when the drive is not mapped; the current drive then stays.
DosError DosSelectDrive(char drive);
// Makes `dosPath` the current directory of its drive (the current drive when it names
// none) without selecting that drive, as CD does. PathNotFound when it is no directory.
DosError DosChangeDir(std::string_view dosPath);
// The current directory of `drive` (0: the current drive) as "C:\SUB\DIR" ("C:\" at the root).
DosError DosGetCurrentDir(char drive, DosPathText& path);

// Free bytes on the drive's (0: the current drive's) host file system, or what a test's
// disk limit leaves when that is less.
DosError DosDiskFree(char drive, std::uint64_t& freeBytes);

}  // namespace ui
