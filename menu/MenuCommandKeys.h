// The engine's module-wide loop state, shared by the selection loop and the key bindings.
#pragma once

#include <cstdint>
#include <span>

namespace menu {

inline constexpr std::size_t MenuCommandKeysSize = 89;

std::span<const std::uint8_t> MenuCommandKeys();
void SetLastMenuCommand(std::uint8_t command);

}  // namespace menu
