#include "RuntimeKeys.h"

namespace runtime {
namespace {

constexpr RuntimeKey Keys[] = {
    {"Up, Down, Left, Right", "move to the next item; along a bar, with its pull-down open"},
    {"Ctrl-E, Ctrl-X, Ctrl-S, Ctrl-D", "the same as Up, Down, Left, Right"},
    {"Home, End", "the first or last item"},
    {"Enter", "open the item's submenu, or choose the item"},
    {"a letter", "choose the item with that pick character"},
    {"Esc", "close the submenu; at the top, leave the menu"},
    {"left mouse button", "choose the item under the pointer"},
    {"right mouse button", "the same as Esc"},
};

}  // namespace

std::span<const RuntimeKey> RuntimeKeys() {
  return Keys;
}

}  // namespace runtime
