// The toolkit's pick list: a window on a screen rectangle (frame included) showing entries
// of one width in as many columns as fit, row by row, with the cursor on one of them. The
// caller gives the number of entries and a routine that gives entry n's text; the list asks
// for the texts it draws and keeps none of them.
//
// Keys: the cursor keys move by one entry (Left and Right) or one row (Up and Down); PgUp
// and PgDn by a window's worth; Home and End to the first and last entry; a letter or digit
// to the next entry whose text's first letter or digit it is (either case); Enter chooses
// (the select command) and Esc leaves (the quit command). While mouse events are enabled a
// left click on an entry chooses it, one on the frame's top or bottom line scrolls a row,
// and the right button leaves. F1 shows the keys.
//
// Colours from the window's colour set: list text, list selected, list mark (an entry the
// routine marks), list frame, list header and shadow.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/input/CommandReader.h"
#include "ui/memory/FixedText.h"
#include "ui/screen/BoxWindow.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/ColorSet.h"
#include "ui/widgets/KeyHelp.h"
#include "ui/widgets/WindowOptions.h"

namespace ui {

using PickText = FixedText<StandardWidth>;

// Fills `text` with entry `entry` (1 to the entry count); true marks the entry.
using PickEntryText = bool (*)(int entry, PickText& text, void* context);

enum class PickCommand : std::uint8_t { None, Select, Quit };

// Status numbers of creation.
inline constexpr int PickStatusOk = 0;
inline constexpr int PickStatusNoMemory = 8;    // the window's save areas cannot be had
inline constexpr int PickStatusBadWindow = 99;  // off the screen, no room inside, no entries
                                                // routine or a width below 1

struct PickListSetup {
  BoxRect Window;                    // corners, frame included
  const ColorSet* Colors = nullptr;  // null: the default colour set
  WindowOptions Options = DefaultWindowOptions();
  int EntryWidth = 1;
  int EntryCount = 0;
  PickEntryText EntryText = nullptr;
  void* Context = nullptr;
  KeyHelpSetup Help;  // F1's window: the caller's lines before the list's own
};

struct PickList {
  PickListSetup Setup;
  ColorSet Colors;
  PickText Header;
  std::uint16_t StageDelay = 0;     // ms between the stages of opening and closing; 0: at once
  FrameChars Frame = NoFrameChars;  // the toolkit's frame characters when it was created
  BoxWindow Box;
  bool Shown = false;
  int Choice = 1;    // the entry the cursor is on (0 in an empty list)
  int FirstRow = 0;  // the first row of entries in view
  PickCommand LastCommand = PickCommand::None;
};

// Sets the list up and reserves what drawing it takes; a status number other than
// PickStatusOk when it cannot be (the list then holds nothing).
int CreatePickList(PickList& list, const PickListSetup& setup);
// The header on the top line of the frame (shown on a framed window only).
void SetPickListHeader(PickList& list, std::string_view header);
// Opening and closing in stages, `delayMs` apart (0 turns it off).
void SetPickListStages(PickList& list, std::uint16_t delayMs);
// Puts the cursor on `entry` (clamped to the list) before or while the list is shown.
void SetPickListChoice(PickList& list, int entry);
// A new entry count (a list rebuilt under its window); the cursor stays where it can.
void SetPickListEntryCount(PickList& list, int count);

// Draws the list (opening it in stages the first time); false when its save areas cannot be
// had, with the screen as it was.
bool DrawPickList(PickList& list);
// Draws the list when it is not shown, then reads keys until Enter or Esc. The list stays
// on the screen; the command is also kept as the last command. None when it cannot be drawn.
PickCommand RunPickList(PickList& list);

// The list's bindings and the lines of its F1 window, which stand for every one of them.
std::span<const KeyBinding> PickListKeys();
std::span<const KeyHelpLine> PickListKeyHelp();

PickCommand PickListCommand(const PickList& list);
// The chosen entry's number: the cursor's entry after the select command, otherwise 0.
int PickListChosen(const PickList& list);
// That entry's text (empty when there is none).
PickText PickListChosenText(const PickList& list);

// Takes the list off the screen (closing in stages when set), the cells under it restored.
void ErasePickList(PickList& list);
// Erases the list when shown and gives back all it holds.
void DisposePickList(PickList& list);

}  // namespace ui
