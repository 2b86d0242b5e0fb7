// A DOS file handle, how many there are, and the access a file is opened for.
#pragma once

namespace ui {

using DosHandle = int;
inline constexpr DosHandle NoDosHandle = -1;
// Handles 0 to 4 belong to the standard devices; files get 5 up to this limit.
inline constexpr int DosHandleLimit = 20;

enum class DosAccess { Read, Write, ReadWrite };

}  // namespace ui
