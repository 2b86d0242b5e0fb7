#include "menu/DefaultLook.h"

namespace menu {

std::uint8_t FirstPickPosition(std::string_view name) {
  for (std::size_t i = 0; i < name.size() && i < 255; ++i) {
    if (static_cast<std::uint8_t>(name[i]) > 32) return static_cast<std::uint8_t>(i + 1);
  }
  return name.empty() ? 0 : 1;
}

}  // namespace menu
