// What both fuzz targets share: a scratch directory mapped as drive C:, the input laid down
// there as a library file, and a check that the file is still byte for byte what it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzlib {

// Makes the scratch directory once per process; for each input, a fresh platform layer and
// engine, with the emptied scratch directory mapped as C:.
void StartInput();
void PutFile(std::string_view name, const std::uint8_t* data, std::size_t size);
std::string FileBytes(std::string_view name);
void RemoveFile(std::string_view name);
bool FileExists(std::string_view name);
// Aborts (a finding) when `condition` is false.
void Require(bool condition, const char* what);

}  // namespace fuzzlib
