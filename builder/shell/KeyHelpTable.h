// The builder's key help: for every place where it reads keys, the lines its F1 window shows.
// The lines stand beside the builder's key tables (the command table, the move keys, the
// loop end keys); the widgets (the prompts' editor, the DOS command editor) show their own
// lines after the builder's. Tests hold every bound key to a line.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/widgets/KeyHelp.h"

namespace builder {

enum class HelpPlace : std::uint8_t {
  CommandMenu,
  Browse,
  MoveItem,
  Order,
  SelectChar,
  MoveBox,
  Resize,
  Colors,
  Message,
  YesNo,
  Try,
  QuitEditor,
};

// The place's own lines; the command menu's shortcuts and a widget's keys come on top.
std::span<const ui::KeyHelpLine> KeyHelpLines(HelpPlace place);
// A line for each shortcut of the command table, in table order, with its command's help.
std::span<const ui::KeyHelpLine> ShortcutHelpLines();
// The builder look's colours for the windows, the widgets' included.
const ui::ColorSet& KeyHelpColorSet();
// The lines of the place's window: its own, then the command menu's shortcuts or the menu
// keys of the try (the window adds the F1 line).
std::vector<ui::KeyHelpLine> KeyHelpWindowLines(HelpPlace place);
void ShowKeyHelp(HelpPlace place);

inline constexpr std::uint8_t F1Code = 128 + 0x3B;

}  // namespace builder
