// A text with a number and what follows, joined piece by piece: g++ 12 at -O3 takes a short
// literal + a temporary string for an overlapping copy (-Wrestrict) and fails the build.
#pragma once

#include <string>
#include <string_view>

namespace bench {

inline std::string Numbered(std::string_view text, int number, std::string_view after = {}) {
  std::string joined(text);
  joined += std::to_string(number);
  joined += after;
  return joined;
}

}  // namespace bench
