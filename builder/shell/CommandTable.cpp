// The rows are written out one per command, in build order, so that the table reads like the
// menu on the screen. The checks below the table keep it well-formed: every code from 1 to the
// highest once, pull-downs that nest, and no shortcut twice.
#include "builder/shell/CommandTable.h"

#include <array>

#include "builder/shell/CommandCodeIndex.h"
#include "builder/shell/MenuDefaults.h"
#include "ui/screen/BoxWindow.h"

namespace builder {
namespace {

using C = CommandCode;
using enum Guard;
using enum EmptyRule;

// Takes what every row must give. The fields not set here keep the defaults of CommandRow until
// the calls chained to Row() in the table change them, so a row without such calls has no
// shortcut, guard or pull-down of its own.
constexpr CommandRow Row(std::uint8_t level, std::string_view label, std::uint8_t position,
                         CommandCode code, std::string_view help) {
  CommandRow row;
  row.Level = level;
  row.Label = label;
  row.Position = position;
  row.Code = code;
  row.Help = help;
  return row;
}

using FrameLabel = std::array<char, 8>;

// The style's digit, a blank and its corners in reading order, then its two lines.
constexpr std::array<FrameLabel, FrameStyleCount> MakeFrameLabels() {
  // Styles are numbered from 1 and labels from 0, hence the style - 1 below. The function runs at
  // compile time, so an index outside the array stops the build instead of reading astray.
  std::array<FrameLabel, FrameStyleCount> labels{};
  for (int style = 1; style <= FrameStyleCount; ++style) {
    const menu::FrameChars& f = FrameStyle(style);
    FrameLabel& label = labels[style - 1];
    // Every label starts as the digit and the word "none", padded to the full eight characters;
    // for style 3 that would be "3 none  ". The digit is made by adding to '0', which works for
    // styles up to 9 only.
    label = {static_cast<char>('0' + style), ' ', 'n', 'o', 'n', 'e', ' ', ' '};
    // A style without a frame keeps the word. For the others the loop below overwrites all six
    // characters from index 2 to 7, so nothing of "none" is left behind.
    if (f == ui::NoFrameChars) continue;
    for (int i = 0; i < 6; ++i) {
      // The frame keeps its second and third characters the other way round from how the label
      // shows them: label[3] takes f[2] and label[4] takes f[1], while the remaining four keep
      // their order.
      constexpr int ReadingOrder[6] = {0, 2, 1, 3, 4, 5};
      label[2 + i] = static_cast<char>(f[ReadingOrder[i]]);
    }
  }
  return labels;
}

// Must be a named constant at namespace scope and stand before Rows: the frame rows hold string
// views into these arrays, which therefore have to live as long as the table does.
constexpr std::array<FrameLabel, FrameStyleCount> FrameLabels = MakeFrameLabels();

// The size is passed explicitly because a label fills its array and has no terminating zero.
// `style` counts from 1, as in FrameStyle, and must not exceed FrameStyleCount.
constexpr std::string_view FrameLabelText(int style) {
  return {FrameLabels[style - 1].data(), FrameLabels[style - 1].size()};
}

// The help texts from here on are shared by the rows for the defaults and the rows for the current
// submenu, so a change of wording shows in both places. Which text belongs to which frame style is
// decided only by the rows: if the order of the styles changes, the help given beside each
// FrameLabelText call has to change with it.
constexpr std::string_view DoubleHelp = " Select double bar border";
constexpr std::string_view SingleHelp = " Select single bar border";
constexpr std::string_view NoFrameHelp = " Select no border (Lotus style menus)";
constexpr std::string_view DoubleAttachHelp =
    " Select double bar border to attach to pulldown menu";
constexpr std::string_view SingleAttachHelp =
    " Select single bar border to attach to pulldown menu";
constexpr std::string_view MixedHelp = " Select mixed bar border";
constexpr std::string_view MixedAttachHelp = " Select mixed bar border to attach to pulldown menu";
constexpr std::string_view HorizontalHelp = " Menus scroll horizontally";
constexpr std::string_view VerticalHelp = " Menus scroll vertically";

// The order of the rows is the structure: a row with OpensBox is followed by the rows of its
// pull-down, one level deeper. Unqualified Submenu and Item are guards, whereas C::Submenu and
// C::Item are commands. In the empty state the Submenu row itself is off, which puts its whole
// pull-down out of reach; Add and Drag below it therefore need only ShortcutOff, since their keys
// would still work without the menu. The Item row stays on so that a first item can be added, so
// the other commands under it are each turned off.
constexpr CommandRow Rows[] = {
    Row(0, " Global ", 2, C::Global,
        " Create a new menu, choose item to edit, or select default settings")
        .OpensBox(8, 8, 4),
    Row(1, "Choose ^C", 1, C::Choose, " Browse the menu and select the current item to edit")
        .Ctrl('C')
        .Guarded(Submenu)
        .Empty(Off),
    Row(1, "New    ^N", 2, C::New, " Create a new menu. Be sure to save any existing menu first")
        .Ctrl('N')
        .Empty(Off)
        .Undoable("New menu"),
    Row(1, "Defaults", 3, C::Defaults, " Select default colors, frame, orientation and help row")
        .OpensBox(14, 12, 1),
    Row(2, "Colors", 1, C::DefaultColors,
        " Choose default colors for frame, title, body, select, hilite, help")
        .OpensBox(22, 14, 1),
    Row(3, "Frame", 1, C::DefaultFrameColor, " Choose default color for menu frames")
        .Undoable("Default color"),
    Row(3, "Title", 2, C::DefaultHeaderColor, " Choose default color for menu title strings")
        .Undoable("Default color"),
    Row(3, "Body", 3, C::DefaultBodyColor, " Choose default color for unselected menu items")
        .Undoable("Default color"),
    Row(3, "Selected   ", 4, C::DefaultSelectColor, " Choose default color for selected menu items")
        .Undoable("Default color"),
    Row(3, "Pick", 5, C::DefaultHiliteColor,
        " Choose default color for character highlighted to pick item")
        .Undoable("Default color"),
    Row(3, "Help", 6, C::DefaultHelpColor, " Choose default color for help lines")
        .Undoable("Default color"),
    Row(3, "Disabled", 7, C::DefaultDisabledColor, " Choose default color for disabled items")
        .Undoable("Default color"),
    Row(3, "Shadow", 8, C::DefaultShadowColor, " Choose default color for shadows")
        .Undoable("Default color"),
    Row(2, "Frame", 2, C::DefaultFrame, " Choose default type of frame for submenus")
        .OpensBox(22, 13, 1),
    Row(3, FrameLabelText(1), 1, C::DefaultFrameStyle1, DoubleHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(2), 2, C::DefaultFrameStyle2, SingleHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(3), 3, C::DefaultFrameStyle3, NoFrameHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(4), 4, C::DefaultFrameStyle4, DoubleAttachHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(5), 5, C::DefaultFrameStyle5, SingleAttachHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(6), 6, C::DefaultFrameStyle6, MixedHelp).Undoable("Default frame"),
    Row(3, FrameLabelText(7), 7, C::DefaultFrameStyle7, MixedAttachHelp).Undoable("Default frame"),
    Row(2, "Help row", 3, C::DefaultHelpRow, " Select default row to display help")
        .Undoable("Default help row"),
    Row(2, "Orientation  ", 4, C::DefaultOrientation,
        " Select default orientation - horizontal or vertical")
        .OpensBox(22, 17, 1),
    Row(3, "Horizontal", 1, C::DefaultHorizontal, HorizontalHelp).Undoable("Default orientation"),
    Row(3, "Vertical", 2, C::DefaultVertical, VerticalHelp).Undoable("Default orientation"),
    Row(2, "Explode      ", 5, C::DefaultExplode, "Select whether menus explode by default")
        .Undoable("Default explode"),
    Row(2, "Shadow       ", 6, C::DefaultShadow, "Select whether menus are shadowed by default")
        .Undoable("Default shadow"),
    Row(2, "Delay        ", 7, C::DefaultDelay, "Select delay (ms) between explosion stages")
        .Undoable("Default delay"),
    Row(2, "Map", 8, C::Map, "Toggle color mapping"),
    Row(2, "Restore", 9, C::Restore, "Restore default settings to original values"),
    Row(1, "Redraw", 4, C::Redraw, " Redraw screen if it becomes corrupted"),
    Row(1, "Info", 5, C::Info, " Show information about menu system"),
    Row(1, "Keys", 6, C::Keys, " Sequentially renumber all menu item keys")
        .Empty(Off)
        .Undoable("Renumber keys"),

    Row(0, " Submenu ", 21, C::Submenu,
        " Add, move or remove a submenu, or change current submenu settings")
        .OpensBox(27, 8, 4)
        .Empty(Off),
    Row(1, "Add   ^S", 1, C::AddSubmenu, " Add a new submenu to the current item")
        .Ctrl('S')
        .Empty(ShortcutOff)
        .Undoable("Add submenu"),
    Row(1, "Drag  ^D", 2, C::DragSubmenu, " Change screen position of submenu and all descendents")
        .Ctrl('D')
        .Guarded(Submenu)
        .Empty(ShortcutOff)
        .Undoable("Drag submenu"),
    Row(1, "Settings", 3, C::Settings, " Change color, frame, orientation, etc. of current submenu")
        .OpensBox(34, 12, 1),
    Row(2, "Colors", 1, C::SubmenuColors,
        " Change colors for frame, title, body, select, hilite, or help")
        .OpensBox(42, 14, 1),
    Row(3, "Frame", 1, C::SubmenuFrameColor, " Change color of menu frame")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Title", 2, C::SubmenuHeaderColor, " Change color of menu title string")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Body", 3, C::SubmenuBodyColor, " Change color of unselected menu item")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Selected   ", 4, C::SubmenuSelectColor, " Change color of selected menu item")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Pick", 5, C::SubmenuHiliteColor, " Change color of character highlighted to pick item")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Help", 6, C::SubmenuHelpColor, " Change color of help lines")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Disabled", 7, C::SubmenuDisabledColor, " Change color of disabled items")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(3, "Shadow", 8, C::SubmenuShadowColor, " Change color of menu shadows")
        .Guarded(Submenu)
        .Undoable("Submenu color"),
    Row(2, "Frame", 2, C::SubmenuFrame, " Choose type of frame for this submenu")
        .OpensBox(42, 13, 1),
    Row(3, FrameLabelText(1), 1, C::SubmenuFrameStyle1, DoubleHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(2), 2, C::SubmenuFrameStyle2, SingleHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(3), 3, C::SubmenuFrameStyle3, NoFrameHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(4), 4, C::SubmenuFrameStyle4, DoubleAttachHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(5), 5, C::SubmenuFrameStyle5, SingleAttachHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(6), 6, C::SubmenuFrameStyle6, MixedHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(3, FrameLabelText(7), 7, C::SubmenuFrameStyle7, MixedAttachHelp)
        .Guarded(Submenu)
        .Undoable("Submenu frame"),
    Row(2, "Help row", 3, C::SubmenuHelpRow, " Select row to display help")
        .Guarded(Submenu)
        .Undoable("Submenu help row"),
    Row(2, "Orientation", 4, C::SubmenuOrientation,
        " Select orientation of menu - horizontal or vertical")
        .OpensBox(42, 17, 1),
    Row(3, "Horizontal", 1, C::SubmenuHorizontal, HorizontalHelp)
        .Guarded(Submenu)
        .Undoable("Submenu orientation"),
    Row(3, "Vertical", 2, C::SubmenuVertical, VerticalHelp)
        .Guarded(Submenu)
        .Undoable("Submenu orientation"),
    Row(2, "Explode", 5, C::SubmenuExplode, "Toggle whether menu explodes")
        .Guarded(Submenu)
        .Undoable("Submenu explode"),
    Row(2, "Shadow", 6, C::SubmenuShadow, "Toggle whether menu is shadowed")
        .Guarded(Submenu)
        .Undoable("Submenu shadow"),
    Row(1, "Title", 4, C::Title, " Edit title string for menu").Guarded(Submenu).Undoable("Title"),
    Row(1, "Move", 5, C::MoveSubmenu, " Change the screen position of a single submenu")
        .Guarded(Submenu)
        .Undoable("Move submenu"),
    Row(1, "Resize", 6, C::Resize, " Change the dimensions of the submenu")
        .Guarded(Submenu)
        .Undoable("Resize submenu"),
    Row(1, "Kill", 7, C::Kill, " Delete all descendents of the current item")
        .Guarded(Item)
        .Undoable("Kill submenus of item", UndoSubject::ItemBefore),

    Row(0, " Item ", 41, C::Item, " Add, move, edit or remove a menu item").OpensBox(43, 8, 4),
    Row(1, "Add       ^I", 1, C::AddItem, " Add a new item to the current submenu")
        .Ctrl('I')
        .Guarded(Submenu)
        .Undoable("Add item", UndoSubject::ItemAfter),
    Row(1, "Edit      ^E", 2, C::EditItem, " Edit the name of the current item")
        .Ctrl('E')
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Edit item", UndoSubject::ItemBefore),
    Row(1, "Dos Commands", 3, C::DosCommands, " Attach DOS commands to the current item")
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Dos Commands of item", UndoSubject::ItemBefore, UndoRule::CommandFile),
    Row(1, "Move      ^A", 4, C::MoveItem, " Adjust the position of the current item")
        .Ctrl('A')
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Move item", UndoSubject::ItemBefore),
    Row(1, "Order     ^O", 5, C::Order, " Adjust the order of the current item")
        .Ctrl('O')
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Order item", UndoSubject::ItemBefore),
    Row(1, "Key         ", 6, C::Key, " Modify numeric key value returned when item is selected")
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Key of item", UndoSubject::ItemBefore),
    Row(1, "Help", 7, C::ItemHelp, " Edit the help line for the current item")
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Help of item", UndoSubject::ItemBefore),
    Row(1, "Select char", 8, C::SelectChar, " Change the selection character for the current item")
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Select char of item", UndoSubject::ItemBefore),
    Row(1, "Remove", 9, C::RemoveItem, " Remove the current item")
        .Guarded(Item)
        .Empty(Off)
        .Undoable("Remove item", UndoSubject::ItemBefore),

    Row(0, " File ", 61, C::File, " Read or write menus to disk, or quit the menu maker")
        .OpensBox(53, 8, 4),
    Row(1, "Read lib        ^R", 1, C::ReadLib, " Read a menu from a menu library")
        .Ctrl('R')
        .Undoable("Read lib", UndoSubject::None, UndoRule::ReadsLibrary),
    Row(1, "Write lib       ^W", 2, C::WriteLib, " Write the current menu to a menu library")
        .Ctrl('W')
        .Guarded(Submenu)
        .Empty(Off)
        .OffWhileWritten()
        .Keeps(UndoRule::WritesLibrary),
    Row(1, "Generate source ^G", 3, C::GenerateSource, " Generate *.CFG to build the current menu")
        .Ctrl('G')
        .Empty(Off),
    Row(1, "Pack lib        ^P", 4, C::PackLib,
        " Pack an existing menu library, removing obsolete menus")
        .Ctrl('P'),
    Row(1, "Quit            ^Q", 5, C::Quit, " Quit Orlan-Menu Builder").Ctrl('Q'),
};

// Needed because a row's place does not follow from its code: Global has code 1 and place 0, but
// Map, with code 30, stands at place 28, before Restore with code 29 at place 29. Code 0 has no
// row, so its entry keeps the table's size, 80, which FindByCode takes as not found.
constexpr CommandCodeIndex RowIndex = IndexByCode(Rows);

// A row stands in the pull-down opened last or closes pull-downs; none is left empty.
constexpr bool LevelsNest() {
  // The deepest level the next row may have. It starts at 0, so the first row must stand on the
  // bar.
  int open = 0;  // pull-downs open below the bar
  bool opened = false;
  for (const CommandRow& row : Rows) {
    // The first test refuses a row deeper than any open pull-down; the second refuses a row that
    // does not go straight into the pull-down just opened, which would leave that one empty. After
    // Defaults at level 1, for example, open is 2, and only a row of level 2 may follow.
    if (row.Level > open || (opened && row.Level != open)) return false;
    opened = row.OpensPullDown();
    // Counting from the row's own level closes the deeper pull-downs without a separate step:
    // Redraw at level 1 after Restore at level 2 brings open back to 1, and another level 2 row
    // would then be refused.
    open = row.Level + (opened ? 1 : 0);
  }
  // A last row that opens a pull-down would have no rows to fill it.
  return !opened;
}

// The state changes add and remove shortcuts row by row, so with a key shared by two rows, turning
// one command off would take the key from the other as well.
constexpr bool ShortcutsDistinct() {
  for (std::size_t i = 0; i < std::size(Rows); ++i) {
    for (std::size_t j = i + 1; j < std::size(Rows); ++j) {
      // Zero means no shortcut and occurs in many rows, so it must not count as a duplicate.
      if (Rows[i].Shortcut != 0 && Rows[i].Shortcut == Rows[j].Shortcut) return false;
    }
  }
  return true;
}

// Both halves are needed: the first proves the codes distinct and within 1 to 80, and the count of
// 80 then leaves no code without a row. A new command code thus needs its row, and
// HighestCommandCode must follow the last code.
static_assert(NamesEachCodeOnce(Rows) && std::size(Rows) == HighestCommandCode,
              "every command code has one row");
static_assert(LevelsNest(), "each pull-down follows the row that opens it");
static_assert(ShortcutsDistinct(), "a shortcut key runs one command");

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run, and callers
// see the rows in build order.
std::span<const CommandRow> CommandTable() {
  return Rows;
}

// Null for None and for values above the highest code. For every real command the checks above
// guarantee a row, which is why MarkMenuMissing can dereference the result for New without a test.
// The pointer leads into the constant table and is not the caller's to free.
const CommandRow* FindCommand(CommandCode code) {
  return FindByCode(Rows, RowIndex, code);
}

// Collects the shortcuts without regard to the written and empty states; taking out the keys of
// commands that are off is left to the functions that change those states.
menu::KeySet CommandShortcutKeys() {
  menu::KeySet keys;
  for (const CommandRow& row : Rows) {
    // Without the test, rows that have no shortcut would put key 0 into the set.
    if (row.Shortcut != 0) keys.Add(row.Shortcut);
  }
  return keys;
}

}  // namespace builder
