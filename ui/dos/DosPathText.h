// DOS's caps on a path and a current directory, and the fixed texts that hold them.
#pragma once

#include <cstddef>

#include "ui/memory/FixedText.h"

namespace ui {

// DOS caps a full path ("C:\" included) at 128 bytes and a current directory at 64.
inline constexpr std::size_t DosMaxPath = 128;
inline constexpr std::size_t DosMaxCurrentDir = 64;
using DosPathText = FixedText<DosMaxPath>;
using DosDriveList = FixedText<26>;

}  // namespace ui
