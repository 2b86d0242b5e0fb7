#include "RuntimeKeys.h"

namespace runtime {
namespace {

constexpr RuntimeKey Keys[] = {
    {"arrow keys", "move between items; open and close pull-downs"},
    {"Ctrl-E, X, S, D", "the same as Up, Down, Left, Right"},
    {"Home, End", "the first or last item"},
    {"Enter", "open the item's submenu, or choose the item"},
    {"a letter", "the item with that pick character"},
    {"Esc", "close the submenu; at the top, leave the menu"},
    {"left mouse button", "the item under the pointer"},
    {"right mouse button", "the same as Esc"},
};

}  // namespace

std::span<const RuntimeKey> RuntimeKeys() {
  return Keys;
}

}  // namespace runtime
