// The selection loop's bindings and switches as the loop and the programs change them: binding
// keys to command codes, the mouse switch and the last command. They are kept among the
// engine's module-wide records (MenuEngineRecords.h).
#pragma once

#include <cstdint>
#include <span>

#include "menu/MenuKeyTable.h"
#include "ui/console/KeyWord.h"
#include "ui/widgets/KeyHelp.h"

namespace menu {

std::span<const std::uint8_t> MenuCommandKeys();
void SetLastMenuCommand(std::uint8_t command);
bool BindMenuKey(std::uint8_t command, int numKeys, ui::KeyWord key1, ui::KeyWord key2);
void SetMenuMouse();
bool MenuMouse();
std::uint8_t LastMenuCommand();
// All bindings at once, for a caller that runs the loop with other bindings for a while and
// then puts its own back (the defaults are MenuKeyTable.h's DefaultMenuKeyBindings).
MenuKeyBindings CurrentMenuKeyBindings();
void SetMenuKeyBindings(const MenuKeyBindings& bindings);
// The Help command does nothing in the loop: this binds its keys (F1, both mouse buttons)
// to Choose instead, so that they end the choice with LastMenuCommand() == CommandChoose and
// the program can show its key help and choose again.
void EndChoiceOnHelpKeys();
// The default bindings as a user meets them, for a program's F1 window over a menu (the
// Help command's keys, F1 and both mouse buttons, stand for the window itself).
std::span<const ui::KeyHelpLine> DefaultMenuKeyHelp();

}  // namespace menu
