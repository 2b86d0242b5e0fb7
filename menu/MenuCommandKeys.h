// The engine's module-wide loop state, shared by the selection loop and the key bindings: the
// command codes, the binding table, the mouse switch and the last command. It stands below the
// menu records, so that the engine's one reset reaches it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/console/KeyWord.h"
#include "ui/widgets/KeyHelp.h"

namespace menu {

enum MenuCommandCode : std::uint8_t {
  CommandNone = 0,
  CommandChar = 1,
  CommandUp = 2,
  CommandDown = 3,
  CommandLeft = 6,
  CommandRight = 7,
  CommandQuit = 8,
  CommandSelect = 9,
  CommandHelp = 10,
  CommandHome = 11,
  CommandEnd = 12,
  CommandMouseSelect = 13,
  CommandChoose = 14,  // any code from 14 up (and 4, 5) chooses; the builder binds 14
};

inline constexpr std::size_t MenuCommandKeysSize = 89;

std::span<const std::uint8_t> MenuCommandKeys();
void SetLastMenuCommand(std::uint8_t command);
bool BindMenuKey(std::uint8_t command, int numKeys, ui::KeyWord key1, ui::KeyWord key2);
void SetMenuMouse();
bool MenuMouse();
std::uint8_t LastMenuCommand();
// All bindings at once, for a caller that runs the loop with other bindings for a while and
// then puts its own back.
using MenuKeyBindings = std::array<std::uint8_t, MenuCommandKeysSize>;
MenuKeyBindings CurrentMenuKeyBindings();
MenuKeyBindings DefaultMenuKeyBindings();
void SetMenuKeyBindings(const MenuKeyBindings& bindings);
// The Help command does nothing in the loop: this binds its keys (F1, both mouse buttons)
// to Choose instead, so that they end the choice with LastMenuCommand() == CommandChoose and
// the program can show its key help and choose again.
void EndChoiceOnHelpKeys();
// The default bindings as a user meets them, for a program's F1 window over a menu (the
// Help command's keys, F1 and both mouse buttons, stand for the window itself).
std::span<const ui::KeyHelpLine> DefaultMenuKeyHelp();
// The loop's part of the start-up state: default menu command keys, mouse off, no last command.
void ResetMenuCommandKeys();

}  // namespace menu
