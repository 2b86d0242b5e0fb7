// The key help window: the keys that work where the user is and what each does, in a framed
// window over the middle of the screen, until any key or mouse button; the screen and the
// cursor are then put back as they were. Every program shows its F1 help with it.
//
// A help line names its keys as the user reads them and also lists the key words it stands
// for, so that tests can hold every key of a key table to a line. The window always ends
// with the line for F1 itself, after the one for Ctrl-L on a terminal.
//
// Colours from the colour set: list frame, list header (the title), list mark (the keys) and
// list text.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/console/KeyWord.h"
#include "ui/widgets/ColorSet.h"

namespace ui {

// A key, or a key and a letter typed after it ('A'..'Z').
struct HelpKey {
  KeyWord Key = 0;
  char Then = 0;
};

struct KeyHelpLine {
  std::string_view Keys;
  std::string_view Text;
  std::array<HelpKey, 12> Covers{};  // the first with Key 0 ends the list

  // True when the line stands for the key (an extended key by its scan code, a character
  // key by its character), followed by `then` when that is not 0.
  bool CoversKey(KeyWord key, char then = 0) const;
};

// Columns of the widest key column and text the window shows whole on an 80-column screen.
inline constexpr std::size_t KeyHelpRoom = 74;

// What a widget's F1 window shows beside the widget's own keys: the caller's title (empty:
// the widget's) and lines, shown first, and colours (null: the widget's colour set or the
// default one).
struct KeyHelpSetup {
  std::string_view Title;
  std::span<const KeyHelpLine> Lines;
  const ColorSet* Colors = nullptr;
};

// The lines of a widget's window: the caller's, then the widget's less the keys the caller's
// lines already describe (the caller knows what they do where it uses the widget). A widget
// line left with none of its keys is left out; one left with some names only those when its
// keys name one key a word (or a group of words between double blanks), else it stays whole.
struct KeyHelpMerge {
  KeyHelpMerge(std::span<const KeyHelpLine> callerLines, std::span<const KeyHelpLine> widgetLines);
  KeyHelpMerge(const KeyHelpMerge&) = delete;
  KeyHelpMerge& operator=(const KeyHelpMerge&) = delete;

  std::vector<KeyHelpLine> Lines;
  std::deque<std::string> Labels;  // the keys of the lines that lost some; Lines look into them
};

// The line the window adds for F1.
extern const KeyHelpLine HelpKeyLine;
// The line it adds before that where the console repaints on Ctrl-L.
extern const KeyHelpLine RepaintKeyLine;

// True when a line of the parts stands for the key.
bool KeyHelpCovers(std::initializer_list<std::span<const KeyHelpLine>> parts, KeyWord key,
                   char then = 0);

// Shows the parts' lines one after the other under `title`; null colours: the default set.
// Lines beyond the screen's height are scrolled to with Up, Down, PgUp and PgDn (any other
// key closes the window then), texts beyond its width cut. Without the memory to save the
// screen under it, nothing is shown.
void ShowKeyHelp(std::string_view title, std::initializer_list<std::span<const KeyHelpLine>> parts,
                 const ColorSet* colors = nullptr);
// A widget's window: the setup's lines, then the widget's own.
void ShowKeyHelp(const KeyHelpSetup& setup, std::string_view widgetTitle,
                 std::span<const KeyHelpLine> widgetLines, const ColorSet* widgetColors = nullptr);

}  // namespace ui
