// For the tests of every F1 window: the keys a window's lines describe twice.
#pragma once

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ui/widgets/KeyHelp.h"

namespace keyhelptest {

// Each key that stands on two of the lines, the ^L and F1 lines the window adds among them, with
// the keys of both lines; empty when every key stands on one line.
inline std::string KeysOnTwoLines(std::span<const ui::KeyHelpLine> lines) {
  std::vector<const ui::KeyHelpLine*> all;
  for (const ui::KeyHelpLine& line : lines) all.push_back(&line);
  all.push_back(&ui::RepaintKeyLine);
  all.push_back(&ui::HelpKeyLine);
  std::ostringstream repeats;
  for (std::size_t at = 0; at < all.size(); ++at) {
    for (const ui::HelpKey& key : all[at]->Covers) {
      if (key.Key == 0) break;
      for (std::size_t later = at + 1; later < all.size(); ++later) {
        if (all[later]->CoversKey(key.Key, key.Then)) {
          repeats << std::hex << key.Key << (key.Then != 0 ? std::string(1, key.Then) : "")
                  << " on \"" << all[at]->Keys << "\" and \"" << all[later]->Keys << "\"\n";
        }
      }
    }
  }
  return repeats.str();
}

}  // namespace keyhelptest
