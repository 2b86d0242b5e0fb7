// The keys of the menu as omenu runs it, in one table: the selection loop's own bindings as
// a user meets them. --help and the man page list them from here.
#pragma once

#include <span>
#include <string_view>

namespace runtime {

struct RuntimeKey {
  std::string_view Keys;
  std::string_view Does;
};

std::span<const RuntimeKey> RuntimeKeys();

}  // namespace runtime
