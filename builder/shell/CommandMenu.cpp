// The command menu is kept as constant tables, one a pull-down, each item naming the
// pull-down it opens; building walks them top-down with the engine's construction calls.
#include "builder/shell/CommandMenu.h"

#include <array>
#include <span>
#include <string_view>

#include "builder/shell/CommandLabelHook.h"
#include "builder/shell/KeySets.h"
#include "builder/shell/MenuDefaults.h"
#include "ui/screen/BoxWindow.h"

namespace builder {
namespace {

// Builds the command menu: a horizontal bar whose items open vertical pull-downs, nested up to
// three deep. The tables point at one another by address, so the innermost pull-downs are defined
// first and the bar last. BuildCommandMenu walks the bar, and AddPullDown calls itself wherever an
// entry has a pull-down of its own. The engine calls name no parent, so a pull-down has to be
// added straight after the item that opens it and closed before the next item.
struct PullDown;

struct CommandEntry {
  std::string_view Label;
  std::uint8_t Position;
  // CommandLabelHook chooses the value it draws by this number and DispatchCommand the command it
  // runs, so the three have to change together. CommandForKey keeps only the low byte, so codes
  // must stay below 256.
  menu::ItemKey Code;
  std::string_view Help;
  // Null for an item without a pull-down. The bar's entries may not leave it null, as it is
  // dereferenced there without a test.
  const PullDown* Opens = nullptr;
};

struct PullDown {
  std::uint8_t Left;
  std::uint8_t Top;
  int FrameStyle;
  std::span<const CommandEntry> Items;
};

using FrameLabel = std::array<char, 8>;

// The style's digit, a blank and its corners in reading order, then its two lines.
constexpr std::array<FrameLabel, FrameStyleCount> MakeFrameLabels() {
  std::array<FrameLabel, FrameStyleCount> labels{};
  for (int style = 1; style <= FrameStyleCount; ++style) {
    const menu::FrameChars& f = FrameStyle(style);
    FrameLabel& label = labels[style - 1];
    // Starts as the label of a style without a frame, "3 none  " for style 3; frame characters
    // then overwrite the six places after the blank. Adding to '0' gives one digit, so this holds
    // for at most nine styles.
    label = {static_cast<char>('0' + style), ' ', 'n', 'o', 'n', 'e', ' ', ' '};
    if (f == ui::NoFrameChars) continue;
    for (int i = 0; i < 6; ++i) {
      constexpr int ReadingOrder[6] = {0, 2, 1, 3, 4, 5};
      // The style lists its corners column by column, so the middle two change places: label[3]
      // takes f[2] and label[4] takes f[1].
      label[2 + i] = static_cast<char>(f[ReadingOrder[i]]);
    }
  }
  return labels;
}

constexpr std::array<FrameLabel, FrameStyleCount> FrameLabels = MakeFrameLabels();

// The length is passed because the eight characters have no terminating null. The view stays valid
// since FrameLabels has static storage.
constexpr std::string_view FrameLabelText(int style) {
  return {FrameLabels[style - 1].data(), FrameLabels[style - 1].size()};
}

constexpr std::array<std::string_view, FrameStyleCount> FrameHelp = {
    " Select double bar border",
    " Select single bar border",
    " Select no border (Lotus style menus)",
    " Select double bar border to attach to pulldown menu",
    " Select single bar border to attach to pulldown menu",
    " Select mixed bar border",
    " Select mixed bar border to attach to pulldown menu",
};

// Makes the items of both frame pull-downs, which differ only in their codes. With firstCode 15,
// style 3 gets position 3 and code 15 + 3 - 1 = 17. As many codes in a row as there are styles
// must be free.
constexpr std::array<CommandEntry, FrameStyleCount> FrameEntries(menu::ItemKey firstCode) {
  std::array<CommandEntry, FrameStyleCount> entries{};
  for (int style = 1; style <= FrameStyleCount; ++style) {
    entries[style - 1] = {FrameLabelText(style), static_cast<std::uint8_t>(style),
                          firstCode + style - 1, FrameHelp[style - 1]};
  }
  return entries;
}

constexpr std::string_view HorizontalHelp = " Menus scroll horizontally";
constexpr std::string_view VerticalHelp = " Menus scroll vertically";

// Global > Defaults.
constexpr std::array<CommandEntry, 8> DefaultColorEntries = {{
    {"Frame", 1, 6, " Choose default color for menu frames"},
    {"Title", 2, 7, " Choose default color for menu title strings"},
    {"Body", 3, 8, " Choose default color for unselected menu items"},
    {"Selected   ", 4, 9, " Choose default color for selected menu items"},
    {"Pick", 5, 10, " Choose default color for character highlighted to pick item"},
    {"Help", 6, 11, " Choose default color for help lines"},
    {"Disabled", 7, 12, " Choose default color for disabled items"},
    {"Shadow", 8, 13, " Choose default color for shadows"},
}};
// Codes 6 to 13 have to follow the order of the colour slots, because the label hook shows slot
// code - 6: Body, code 8, shows slot 2 as two hex digits.
constexpr PullDown DefaultColorsPullDown = {22, 14, 1, DefaultColorEntries};

constexpr std::array<CommandEntry, FrameStyleCount> DefaultFrameEntries = FrameEntries(15);
constexpr PullDown DefaultFramePullDown = {22, 13, 1, DefaultFrameEntries};

constexpr std::array<CommandEntry, 2> DefaultOrientationEntries = {{
    {"Horizontal", 1, 24, HorizontalHelp},
    {"Vertical", 2, 25, VerticalHelp},
}};
constexpr PullDown DefaultOrientationPullDown = {22, 17, 1, DefaultOrientationEntries};

// The blanks after a label make room for its value, which the hook ends on the second last column:
// in a 13-character text, " On" goes to indexes 9 to 11 and gives "Explode   On ". Position and
// not Code sets an item's place, so Map (30) comes before Restore (29).
constexpr std::array<CommandEntry, 9> DefaultsEntries = {{
    {"Colors", 1, 5, " Choose default colors for frame, title, body, select, hilite, help",
     &DefaultColorsPullDown},
    {"Frame", 2, 14, " Choose default type of frame for submenus", &DefaultFramePullDown},
    {"Help row", 3, 22, " Select default row to display help"},
    {"Orientation  ", 4, 23, " Select default orientation - horizontal or vertical",
     &DefaultOrientationPullDown},
    {"Explode      ", 5, 26, "Select whether menus explode by default"},
    {"Shadow       ", 6, 27, "Select whether menus are shadowed by default"},
    {"Delay        ", 7, 28, "Select delay (ms) between explosion stages"},
    {"Map", 8, 30, "Toggle color mapping"},
    {"Restore", 9, 29, "Restore default settings to original values"},
}};
constexpr PullDown DefaultsPullDown = {14, 12, 1, DefaultsEntries};

// The ^ letters are label text only. The keys come from CommandReturnKeys and the shortcut table
// in Dispatch.cpp, where ^C gives code 2 and ^N code 3, so a shortcut has to be changed there as
// well.
constexpr std::array<CommandEntry, 6> GlobalEntries = {{
    {"Choose ^C", 1, 2, " Browse the menu and select the current item to edit"},
    {"New    ^N", 2, 3, " Create a new menu. Be sure to save any existing menu first"},
    {"Defaults", 3, 4, " Select default colors, frame, orientation and help row",
     &DefaultsPullDown},
    {"Redraw", 4, 31, " Redraw screen if it becomes corrupted"},
    {"Info", 5, 32, " Show information about menu system"},
    {"Keys", 6, 33, " Sequentially renumber all menu item keys"},
}};
constexpr PullDown GlobalPullDown = {8, 8, 4, GlobalEntries};

// Submenu > Settings.
constexpr std::array<CommandEntry, 8> SubmenuColorEntries = {{
    {"Frame", 1, 40, " Change color of menu frame"},
    {"Title", 2, 41, " Change color of menu title string"},
    {"Body", 3, 42, " Change color of unselected menu item"},
    {"Selected   ", 4, 43, " Change color of selected menu item"},
    {"Pick", 5, 44, " Change color of character highlighted to pick item"},
    {"Help", 6, 45, " Change color of help lines"},
    {"Disabled", 7, 46, " Change color of disabled items"},
    {"Shadow", 8, 47, " Change color of menu shadows"},
}};
// Codes 40 to 47 show slot code - 40 of the current submenu. Without a current submenu the value
// is empty and the hook leaves the label as it is.
constexpr PullDown SubmenuColorsPullDown = {42, 14, 1, SubmenuColorEntries};

constexpr std::array<CommandEntry, FrameStyleCount> SubmenuFrameEntries = FrameEntries(49);
constexpr PullDown SubmenuFramePullDown = {42, 13, 1, SubmenuFrameEntries};

constexpr std::array<CommandEntry, 2> SubmenuOrientationEntries = {{
    {"Horizontal", 1, 58, HorizontalHelp},
    {"Vertical", 2, 59, VerticalHelp},
}};
constexpr PullDown SubmenuOrientationPullDown = {42, 17, 1, SubmenuOrientationEntries};

constexpr std::array<CommandEntry, 6> SettingsEntries = {{
    {"Colors", 1, 39, " Change colors for frame, title, body, select, hilite, or help",
     &SubmenuColorsPullDown},
    {"Frame", 2, 48, " Choose type of frame for this submenu", &SubmenuFramePullDown},
    {"Help row", 3, 56, " Select row to display help"},
    {"Orientation", 4, 57, " Select orientation of menu - horizontal or vertical",
     &SubmenuOrientationPullDown},
    {"Explode", 5, 60, "Toggle whether menu explodes"},
    {"Shadow", 6, 61, "Toggle whether menu is shadowed"},
}};
constexpr PullDown SettingsPullDown = {34, 12, 1, SettingsEntries};

// DispatchCommand hands the range 35 to 64, the Settings pull-downs' codes included, to
// RunSubmenuCommand; a code outside that range would not reach it.
constexpr std::array<CommandEntry, 7> SubmenuEntries = {{
    {"Add   ^S", 1, 35, " Add a new submenu to the current item"},
    {"Drag  ^D", 2, 36, " Change screen position of submenu and all descendents"},
    {"Settings", 3, 38, " Change color, frame, orientation, etc. of current submenu",
     &SettingsPullDown},
    {"Title", 4, 62, " Edit title string for menu"},
    {"Move", 5, 37, " Change the screen position of a single submenu"},
    {"Resize", 6, 63, " Change the dimensions of the submenu"},
    {"Kill", 7, 64, " Delete all descendents of the current item"},
}};
constexpr PullDown SubmenuPullDown = {27, 8, 4, SubmenuEntries};

// In a 12-character text the hook has 11 columns for the key's value: 250 goes to indexes 8 to 10,
// and nine or more characters run into the word Key.
constexpr std::array<CommandEntry, 9> ItemEntries = {{
    {"Add       ^I", 1, AddItemCode, " Add a new item to the current submenu"},
    {"Edit      ^E", 2, 67, " Edit the name of the current item"},
    {"Dos Commands", 3, 68, " Attach DOS commands to the current item"},
    {"Move      ^A", 4, 70, " Adjust the position of the current item"},
    {"Order     ^O", 5, 71, " Adjust the order of the current item"},
    {"Key         ", 6, 69, " Modify numeric key value returned when item is selected"},
    {"Help", 7, 72, " Edit the help line for the current item"},
    {"Select char", 8, 73, " Change the selection character for the current item"},
    {"Remove", 9, 74, " Remove the current item"},
}};
constexpr PullDown ItemPullDown = {43, 8, 4, ItemEntries};

constexpr std::array<CommandEntry, 5> FileEntries = {{
    {"Read lib        ^R", 1, 76, " Read a menu from a menu library"},
    {"Write lib       ^W", 2, 77, " Write the current menu to a menu library"},
    {"Generate source ^G", 3, 78, " Generate *.CFG to build the current menu"},
    {"Pack lib        ^P", 4, 79, " Pack an existing menu library, removing obsolete menus"},
    {"Quit            ^Q", 5, 80, " Quit Orlan-Menu Builder"},
}};
constexpr PullDown FilePullDown = {53, 8, 4, FileEntries};

// Positions are columns here and must leave room for the labels: " Submenu ", nine characters from
// 21, ends at 29, before " Item " at 41.
constexpr std::array<CommandEntry, 4> BarEntries = {{
    {" Global ", 2, 1, " Create a new menu, choose item to edit, or select default settings",
     &GlobalPullDown},
    {" Submenu ", 21, 34, " Add, move or remove a submenu, or change current submenu settings",
     &SubmenuPullDown},
    {" Item ", 41, 65, " Add, move, edit or remove a menu item", &ItemPullDown},
    {" File ", 61, 75, " Read or write menus to disk, or quit the menu maker", &FilePullDown},
}};

constexpr std::uint8_t BarLeft = 7;
constexpr std::uint8_t BarTop = 6;
// The bar's labels begin with a blank, so the letter that picks the item is the second character,
// the G of " Global "; pull-down labels begin with theirs and pass 1.
constexpr std::uint8_t BarSelectPos = 2;
constexpr std::string_view BarHeader = " OrlanBuild version 1.0  (c) the OrlanMenu authors ";

// Carries what the recursion passes down unchanged. Colors refers to the caller's BuilderLook, so
// a Look must not outlive the build.
struct Look {
  const menu::MenuColors& Colors;
  std::uint8_t HelpRow;
};

// Adds a pull-down under the item added last and finishes an entry's own pull-down before the next
// entry. Under Global, the whole Defaults pull-down is built before Redraw is added. Each
// AddSubmenu needs its EndSubmenu, or later items would land in the wrong box, and the tables must
// not form a cycle, or the recursion would not end.
void AddPullDown(const PullDown& pullDown, const Look& look) {
  menu::AddSubmenu(pullDown.Left, pullDown.Top, look.HelpRow, menu::Orientation::Vertical,
                   FrameStyle(pullDown.FrameStyle), look.Colors, "");
  for (const CommandEntry& entry : pullDown.Items) {
    menu::AddMenuItem(entry.Label, entry.Position, 1, entry.Code, entry.Help);
    if (entry.Opens != nullptr) AddPullDown(*entry.Opens, look);
  }
  menu::EndSubmenu();
}

}  // namespace

menu::MenuHandle BuildCommandMenu(const BuilderLook& builderLook, std::uint8_t helpRow) {
  Look look = {builderLook.Menu, helpRow};
  menu::MenuHandle commands = menu::CreateMenu(CommandReturnKeys, CommandLabelHook);
  menu::AddSubmenu(BarLeft, BarTop, helpRow, menu::Orientation::Horizontal, FrameStyle(1),
                   look.Colors, BarHeader);
  for (const CommandEntry& entry : BarEntries) {
    menu::AddMenuItem(entry.Label, entry.Position, BarSelectPos, entry.Code, entry.Help);
    AddPullDown(*entry.Opens, look);
  }
  menu::EndSubmenu();
  // The handle is tested only after the construction calls. The calls below dereference it, so an
  // empty one goes back as it is and the caller has to check for it.
  if (!commands) return commands;
  menu::ResetCurrentItems(*commands);
  // The command menu's shadow is the block kind; new windows go back to the recoloured kind.
  ui::SetNewWindowShadowStyle(0);
  menu::SetMenuEffects(*commands, false, true, false);
  // Sets the initial default and not the style in force before the call, so a shadow style chosen
  // earlier does not survive this function.
  ui::SetNewWindowShadowStyle(InitialDefaults.ShadowStyle);
  menu::SetExplodeDelay(*commands, 5);
  return commands;
}

}  // namespace builder
