/*
 * Builds the name in a local buffer and lets FixedText cut it: key 1234 gives OMENUDOS.123, key
 * -45 gives OMENUDOS.-45.
 */
#include "menu/source/DosCommandFile.h"

#include <charconv>

namespace menu {

DosCommandName DosCommandFileName(ItemKey key) {
  constexpr std::string_view Prefix = "OMENUDOS.";
  char name[24];
  Prefix.copy(name, Prefix.size());
  const char* end = std::to_chars(name + Prefix.size(), name + sizeof name, key).ptr;
  return DosCommandName(std::string_view(name, static_cast<std::size_t>(end - name)));
}

}  // namespace menu
