// How large a menu source file may be: every reader of one takes it whole, and past this size
// it is no menu file (far above any menu the engine can hold), which stops a device or a huge
// file from being read without end.
#pragma once

#include <cstdint>
#include <string_view>

namespace menu {

inline constexpr std::uint32_t MaxSourceFileBytes = std::uint32_t{16} << 20;
// The reason given after the file's name.
inline constexpr std::string_view SourceFileTooLarge = "too large for a menu file";

}  // namespace menu
