// Files through DOS (INT 21h): a whole file read into memory, a file written whole, deleted
// and renamed. Errors are DOS's own numbers, as the engine's file layer names them.
#pragma once

#include <string>
#include <string_view>

#include "ui/dos/DosError.h"

namespace dos {

// InsufficientMemory when the file is larger than the memory left can hold.
ui::DosError ReadWholeFile(const std::string& path, std::string& bytes);
// Creates (or empties) the file and writes `bytes`; a file left half written is deleted.
ui::DosError WriteWholeFile(const std::string& path, std::string_view bytes);
ui::DosError DeleteFile(const std::string& path);
ui::DosError RenameFile(const std::string& from, const std::string& to);
// To standard output: the screen, unless the user sent it elsewhere (a test's file).
void WriteToStandardOutput(std::string_view text);

}  // namespace dos
