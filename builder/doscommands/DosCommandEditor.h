// Dos Commands (DosCommands): the current item's DOS command file in the toolkit's memo editor,
// with the builder's screen around it (status line, frame, help box, warning), its three extra
// commands (save and continue, save and exit, abandon) and its load and save messages. A
// save that fails keeps the editor open, and a file that could not be loaded whole is never
// saved over, so that no text is lost.
#pragma once

#include <span>

#include "menu/MenuModel.h"
#include "ui/input/CommandReader.h"
#include "ui/widgets/KeyHelp.h"

namespace builder {

// The editor for `key`'s file, until it is closed.
void RunDosCommandEditor(menu::ItemKey key);
// The command's handler: the editor for the current item, then the menus drawn again.
void EditDosCommands();

// The extra commands' keys and the lines of F1's window for them, before the memo editor's.
std::span<const ui::KeyBinding> DosCommandKeys();
std::span<const ui::KeyHelpLine> DosCommandKeyHelp();

}  // namespace builder
