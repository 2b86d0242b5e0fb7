// One table of places, each with its title and lines, in the builder's look.
#include "builder/shell/KeyHelpTable.h"

#include <array>
#include <string_view>

#include "builder/shell/BuilderState.h"
#include "builder/shell/CommandTable.h"
#include "menu/KeyHelpColors.h"
#include "menu/MenuCommandKeys.h"

namespace builder {
namespace {

using ui::KeyHelpLine;
using namespace ui;  // the key words

// Shared by the command menu and the browse list, the two places where undo and redo keys work, so
// both windows word them alike.
constexpr KeyHelpLine UndoLine = {
    "Alt-U Alt-E", "undo the last change to the menu; redo it", {{{AltKey('U')}, {AltKey('E')}}}};

// Holds only the keys that steer the menu. The Ctrl shortcuts are missing on purpose:
// KeyHelpWindowLines appends them from the command table, so a new shortcut needs no line here.
constexpr KeyHelpLine CommandMenuLines[] = {
    {"Left Right", "along the bar; in a pull-down, to the next one", {{{KeyLeft}, {KeyRight}}}},
    {"Up Down ^X ^Z",
     "up and down a pull-down (^X and ^Z go down)",
     {{{KeyUp}, {KeyDown}, {CtrlKey('X')}, {CtrlKey('Z')}}}},
    {"Home End", "the first or the last item", {{{KeyHome}, {KeyEnd}}}},
    {"a letter", "the item whose letter stands out"},
    // One line for both, so that the window keeps room for undo on a 25-row screen.
    {"Enter Esc",
     "run the item's command or open its pull-down; Esc: close it",
     {{{KeyEnter}, {KeyEsc}}}},
    {"mouse",
     "left: the item under the pointer; right: Esc; both: this list",
     {{{MouseLeft}, {MouseRight}, {MouseLeftRight}}}},
    {"F9", "try the menu as its users will see it", {{{KeyF(9)}}}},
    UndoLine,
};

// The editing keys follow EditReturnCodes. F1 (187) is one of those codes too but is left out,
// because the window adds the F1 line itself. F9 edits here, while in the command menu it tries
// the menu.
constexpr KeyHelpLine BrowseLines[] = {
    {"arrows ^X ^Z",
     "move through the menu as its users will",
     {{{KeyLeft}, {KeyRight}, {KeyUp}, {KeyDown}, {CtrlKey('X')}, {CtrlKey('Z')}}}},
    {"Home End", "the first or the last item", {{{KeyHome}, {KeyEnd}}}},
    {"a letter", "the item whose letter stands out"},
    {"Enter", "open the item's submenu", {{{KeyEnter}}}},
    {"Esc", "close the submenu", {{{KeyEsc}}}},
    {"Space F2..F10",
     "edit the item under the highlight",
     {{{KeySpace},
       {KeyF(2)},
       {KeyF(3)},
       {KeyF(4)},
       {KeyF(5)},
       {KeyF(6)},
       {KeyF(7)},
       {KeyF(8)},
       {KeyF(9)},
       {KeyF(10)}}}},
    {"mouse",
     "left: open or take the item; right: as Esc; both: as Space",
     {{{MouseLeft}, {MouseRight}, {MouseLeftRight}}}},
    UndoLine,
};

// Four keys are given; the other eight slots stay value-initialised.
constexpr std::array<HelpKey, 12> Arrows = {{{KeyLeft}, {KeyRight}, {KeyUp}, {KeyDown}}};
constexpr std::array<HelpKey, 12> Diagonals = {{{KeyHome}, {KeyPgUp}, {KeyEnd}, {KeyPgDn}}};
// These are the keys IsLoopEndKey accepts; a change there has to be made here as well.
constexpr KeyHelpLine LoopEnd = {"Enter Space Esc", "done", {{{KeyEnter}, {KeySpace}, {KeyEsc}}}};
constexpr KeyHelpLine LoopMouse = {
    "mouse", "moving it is as the arrows; either button: done", {{{MouseLeft}, {MouseRight}}}};

// The lines of a loop that the arrows steer, by what the arrows and the diagonal keys do there.
constexpr std::array<KeyHelpLine, 4> ArrowLoopLines(std::string_view arrows,
                                                    std::string_view diagonals) {
  // The lines keep views of both texts, not copies, so callers must pass text that outlives the
  // result, such as literals.
  return {{{"arrows", arrows, Arrows},
           {"Home PgUp End PgDn", diagonals, Diagonals},
           LoopEnd,
           LoopMouse}};
}

constexpr auto MoveItemLines = ArrowLoopLines("move the item a column in a bar, a row in a list",
                                              "as the arrows of their directions");
constexpr auto OrderLines = ArrowLoopLines("swap the item with the one before or after it",
                                           "as the arrows of their directions");

// Written out rather than built by ArrowLoopLines, since only Left and Right steer here and the
// other four keys stand in for them.
constexpr KeyHelpLine SelectCharLines[] = {
    {"Left Right",
     "the pick character a letter left or right (0: none)",
     {{{KeyLeft}, {KeyRight}}}},
    {"Home End PgUp PgDn",
     "as Left (Home, End) or Right (PgUp, PgDn)",
     {{{KeyHome}, {KeyEnd}, {KeyPgUp}, {KeyPgDn}}}},
    LoopEnd,
    LoopMouse,
};

constexpr auto MoveBoxLines = ArrowLoopLines("move the submenu a cell", "move it diagonally");
constexpr auto ResizeLines =
    ArrowLoopLines("move the lower right corner a cell", "move it diagonally");

// LoopEnd and LoopMouse don't fit here: Enter and Space take the colour while Esc keeps the old
// one, and the two mouse buttons differ in the same way. Lines with an empty first text are plain
// explanation and bind no key.
constexpr KeyHelpLine ColorLines[] = {
    {"", "across: the 16 foregrounds; down: the 8 backgrounds"},
    {"", "the value: two hex digits, background then foreground"},
    {"Left Right", "the foreground", {{{KeyLeft}, {KeyRight}}}},
    {"Up Down", "the background", {{{KeyUp}, {KeyDown}}}},
    {"Home PgUp End PgDn", "both at once", Diagonals},
    {"Enter Space", "take the colour under the cursor", {{{KeyEnter}, {KeySpace}}}},
    {"Esc", "keep the colour as it was", {{{KeyEsc}}}},
    {"mouse", "moving it is as the arrows; left: take; right: keep", {{{MouseLeft}, {MouseRight}}}},
};

constexpr KeyHelpLine MessageLines[] = {
    {"Esc", "continue", {{{KeyEsc}}}},
    {"mouse right", "as Esc", {{{MouseRight}}}},
};

// Both cases of each letter are listed because they are separate keys. Enter counts as no.
constexpr KeyHelpLine YesNoLines[] = {
    {"Y", "yes", {{{KeyForChar('Y')}, {KeyForChar('y')}}}},
    {"N Enter", "no", {{{KeyForChar('N')}, {KeyForChar('n')}, {KeyEnter}}}},
};

// Kept apart from YesNoLines because Enter is not an answer here and yes loses the changes.
constexpr KeyHelpLine QuitEditorLines[] = {
    {"Y", "leave the editor; the changes are lost", {{{KeyForChar('Y')}, {KeyForChar('y')}}}},
    {"N", "go on editing", {{{KeyForChar('N')}, {KeyForChar('n')}}}},
};

// Text only; KeyHelpWindowLines adds the menu's own keys below it.
constexpr KeyHelpLine TryLines[] = {
    {"", "the menu as its users will see it"},
    {"", "a choice shows its key and commands on the last row"},
    {"", "a key after it, or leaving the menu: back to the builder"},
};

// Indexed by the value of HelpPlace, so the rows must stand in the enum's order: HelpPlace::Browse
// is 1 and picks the second row. The size is taken from the rows, so the compiler won't notice a
// place added to the enum alone.
constexpr ui::KeyHelpSetup Places[] = {
    {" Keys: the command menu ", CommandMenuLines},
    {" Keys: choosing the item to edit ", BrowseLines},
    {" Keys: moving the item ", MoveItemLines},
    {" Keys: the order of the items ", OrderLines},
    {" Keys: the pick character ", SelectCharLines},
    {" Keys: moving the submenu ", MoveBoxLines},
    {" Keys: the size of the submenu ", ResizeLines},
    {" Keys: the colour ", ColorLines},
    {" Keys: the message ", MessageLines},
    {" Keys: the question ", YesNoLines},
    {" Keys: trying the menu ", TryLines},
    {" Keys: the question ", QuitEditorLines},
};

const ui::KeyHelpSetup& PlaceOf(HelpPlace place) {
  return Places[static_cast<std::size_t>(place)];
}

// "^A" .. "^Z", and Tab for ^I.
constexpr std::array<std::array<char, 2>, 27> CtrlLabels = [] {
  std::array<std::array<char, 2>, 27> labels{};
  // Undoes CtrlCode: '@' is 64, so code 1 gives 'A' and 26 gives 'Z'. Entry 0 stays blank.
  for (int code = 1; code <= 26; ++code) labels[code] = {'^', static_cast<char>('@' + code)};
  return labels;
}();

// Expects a Ctrl code from 1 to 26, as it indexes CtrlLabels directly. Tab and Ctrl-I share code
// 9, so that label names both.
std::string_view ShortcutLabel(MenuKeyCode code) {
  if (code == 9) return "Tab ^I";
  // The length is passed because the two characters have no closing null; 17 gives "^Q".
  return {CtrlLabels[code].data(), CtrlLabels[code].size()};
}

// Drops one blank at most and returns a view into the same text; empty text comes back as it is.
std::string_view WithoutLeadingBlank(std::string_view text) {
  return !text.empty() && text.front() == ' ' ? text.substr(1) : text;
}

}  // namespace

std::span<const KeyHelpLine> KeyHelpLines(HelpPlace place) {
  return PlaceOf(place).Lines;
}

std::span<const KeyHelpLine> ShortcutHelpLines() {
  // One slot for each Ctrl letter, so the command table may hold no more than 26 rows with a
  // shortcut.
  static std::array<KeyHelpLine, 26> lines;
  static std::size_t count = 0;
  // A count above zero also marks the list as built, so later calls reuse it.
  if (count == 0) {
    for (const CommandRow& row : CommandTable()) {
      if (row.Shortcut == 0) continue;
      lines[count++] = {ShortcutLabel(row.Shortcut),
                        WithoutLeadingBlank(row.Help),
                        {{{static_cast<KeyWord>(row.Shortcut)}}}};
    }
  }
  // Cuts off the slots that were not filled.
  return std::span(lines).first(count);
}

const ui::ColorSet& KeyHelpColorSet() {
  static ui::ColorSet colors;
  // Worked out again on each call, so a changed look shows at the next window. The object is
  // static so that the reference outlives the call, but a reference kept from before changes with
  // it.
  colors = menu::KeyHelpColors(Builder().Look.Menu);
  return colors;
}

std::vector<KeyHelpLine> KeyHelpWindowLines(HelpPlace place) {
  std::vector<KeyHelpLine> lines(PlaceOf(place).Lines.begin(), PlaceOf(place).Lines.end());
  // Stays empty for the other places, and the insert below then adds nothing.
  std::span<const KeyHelpLine> more;
  if (place == HelpPlace::CommandMenu) more = ShortcutHelpLines();
  if (place == HelpPlace::Try) more = menu::DefaultMenuKeyHelp();
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

void ShowKeyHelp(HelpPlace place) {
  // Held in a local so that the lines exist until the window closes and the call returns.
  const std::vector<KeyHelpLine> lines = KeyHelpWindowLines(place);
  ui::ShowKeyHelp(PlaceOf(place).Title, {lines}, &KeyHelpColorSet());
}

}  // namespace builder
