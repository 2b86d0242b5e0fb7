#include "menu/source/DosCommandFile.h"

#include <cstdio>

namespace menu {

DosCommandName DosCommandFileName(ItemKey key) {
  char name[24];
  const int length = std::snprintf(name, sizeof name, "OMENUDOS.%ld", static_cast<long>(key));
  return DosCommandName(std::string_view(name, static_cast<std::size_t>(length)));
}

}  // namespace menu
