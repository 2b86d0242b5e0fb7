/*
 * Looks up the line on what a choice does by the mode's number, so the table's rows must follow
 * RuntimeMode's order.
 */
#include "RuntimeKeys.h"

#include "menu/RunMenu.h"

namespace runtime {
namespace {

using ui::KeyHelpLine;

constexpr KeyHelpLine Choices[] = {
    {"", "choosing an item runs its commands; the menu comes back"},
    {"", "choosing an item ends the menu; its key is printed"},
    menu::LauncherChoiceLine,
};

}  // namespace

const KeyHelpLine& ChoiceLine(RuntimeMode mode) {
  return Choices[static_cast<std::size_t>(mode)];
}

}  // namespace runtime
