#include "RuntimeKeys.h"

namespace runtime {
namespace {

using namespace ui;  // the key words

constexpr KeyWord Ctrl(char letter) {
  return static_cast<KeyWord>(letter - '@');
}

constexpr KeyHelpLine Keys[] = {
    {"arrow keys",
     "move between items; open and close pull-downs",
     {{{KeyUp}, {KeyDown}, {KeyLeft}, {KeyRight}}}},
    {"Ctrl-E W X Z S D",
     "Up (E, W), Down (X, Z), Left (S), Right (D)",
     {{{Ctrl('E')}, {Ctrl('W')}, {Ctrl('X')}, {Ctrl('Z')}, {Ctrl('S')}, {Ctrl('D')}}}},
    {"Home, End", "the first or last item", {{{KeyHome}, {KeyEnd}}}},
    {"Ctrl-Q R, Ctrl-Q C", "the same as Home, End", {{{Ctrl('Q'), 'R'}, {Ctrl('Q'), 'C'}}}},
    {"Enter", "open the item's submenu, or choose the item", {{{KeyEnter}}}},
    {"a letter", "the item with that pick character"},
    {"Esc", "close the submenu; at the top, leave the menu", {{{KeyEsc}}}},
    {"left mouse button", "the item under the pointer", {{{MouseLeft}}}},
    {"right mouse button", "the same as Esc", {{{MouseRight}}}},
    {"both mouse buttons", "this list of keys", {{{MouseLeftRight}}}},
};

constexpr KeyHelpLine Choices[] = {
    {"", "choosing an item runs its commands; the menu comes back"},
    {"", "choosing an item ends the menu; its key is printed"},
    {"", "choosing an item leaves its commands for the launcher"},
};

}  // namespace

std::span<const KeyHelpLine> RuntimeKeys() {
  return Keys;
}

const KeyHelpLine& ChoiceLine(RuntimeMode mode) {
  return Choices[static_cast<std::size_t>(mode)];
}

}  // namespace runtime
