// The keys of the main loop that no item of the command menu carries. They are among the
// command menu's return keys in every state, beside the shortcuts of the command table.
#pragma once

#include <span>

#include "builder/shell/KeySets.h"

namespace builder {

struct LoopKey {
  MenuKeyCode Code = 0;
  void (*Run)() = nullptr;
};

std::span<const LoopKey> LoopKeys();
// The row of the code; null when it is not a loop key.
const LoopKey* FindLoopKey(MenuKeyCode code);

inline constexpr MenuKeyCode F9Code = 128 + 0x43;

}  // namespace builder
