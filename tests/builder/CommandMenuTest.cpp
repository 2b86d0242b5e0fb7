// The command menu as the screen shows it: the bar, every pull-down at its place with its
// labels (and the values the label hook writes into them), and the start-up screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "BuilderFixture.h"
#include "builder/app/CommandHandlers.h"
#include "builder/shell/CommandCode.h"
#include "builder/shell/CommandStates.h"
#include "builder/shell/CommandTable.h"
#include "menu/MenuDisplay.h"
#include "menu/MenuTree.h"

namespace buildertest {
namespace {

using CommandMenuTest = BuilderTest;
using C = builder::CommandCode;

// One box of the command menu as it must appear when opened. Left and Top are the screen cell of
// its upper-left frame corner, counted from 1, so the text starts one column right and one row
// below.
struct PullDownCase {
  const char* Name;
  builder::CommandCode OpenOn;  // an item of the pull-down, so that opening it shows it
  int Left;
  int Top;
  // A code page 437 byte: 0xCB where the box hangs from the bar and joins its bottom line at row
  // 8, 0xC9 where it is nested and stands free.
  std::uint8_t TopLeftCorner;
  // The rows of a box must be equally wide in screen cells, because the test takes the width from
  // the first one.
  std::vector<std::string> Rows;  // the inside of the box, row by row (UTF-8)
};

// The colours, numbers and Off texts are the values at start-up, so a change to the initial
// defaults has to be repeated here as well as a change to the command table.
const std::vector<PullDownCase> PullDowns = {
    {"Global",
     C::Choose,
     8,
     8,
     0xCB,
     {" Choose ^C ", " New    ^N ", " Defaults  ", " Redraw    ", " Info      ", " Keys      "}},
    {"Defaults",
     C::DefaultColors,
     14,
     12,
     0xC9,
     {" Colors        ", " Frame         ", " Help row    1 ", " Orientation V ", " Explode   Off ",
      " Shadow    Off ", " Delay      10 ", " Map       Off ", " Restore       "}},
    {"Defaults colors",
     C::DefaultFrameColor,
     22,
     14,
     0xC9,
     {" Frame    0E ", " Title    2E ", " Body     03 ", " Selected 1E ", " Pick     0B ",
      " Help     0E ", " Disabled 19 ", " Shadow   78 "}},
    {"Defaults frame",
     C::DefaultFrameStyle1,
     22,
     13,
     0xC9,
     {" 1 ╔╗╚╝═║ ", " 2 ┌┐└┘─│ ", " 3 none   ", " 4 ╦╦╚╝═║ ", " 5 ┬┬└┘─│ ", " 6 ╒╕╘╛═│ ",
      " 7 ╤╤╘╛═│ "}},
    {"Defaults orientation", C::DefaultHorizontal, 22, 17, 0xC9, {" Horizontal ", " Vertical   "}},
    {"Submenu",
     C::AddSubmenu,
     27,
     8,
     0xCB,
     {" Add   ^S ", " Drag  ^D ", " Settings ", " Title    ", " Move     ", " Resize   ",
      " Kill     "}},
    {"Settings",
     C::SubmenuColors,
     34,
     12,
     0xC9,
     {" Colors      ", " Frame       ", " Help row    ", " Orientation ", " Explode Off ",
      " Shadow  Off "}},
    {"Settings colors",
     C::SubmenuFrameColor,
     42,
     14,
     0xC9,
     {" Frame    0E ", " Title    2E ", " Body     03 ", " Selected 1E ", " Pick     0B ",
      " Help     0E ", " Disabled 19 ", " Shadow   78 "}},
    {"Settings frame",
     C::SubmenuFrameStyle1,
     42,
     13,
     0xC9,
     {" 1 ╔╗╚╝═║ ", " 2 ┌┐└┘─│ ", " 3 none   ", " 4 ╦╦╚╝═║ ", " 5 ┬┬└┘─│ ", " 6 ╒╕╘╛═│ ",
      " 7 ╤╤╘╛═│ "}},
    {"Settings orientation", C::SubmenuHorizontal, 42, 17, 0xC9, {" Horizontal ", " Vertical   "}},
    {"Item",
     C::AddItem,
     43,
     8,
     0xCB,
     {" Add       ^I ", " Edit      ^E ", " Dos Commands ", " Move      ^A ", " Order     ^O ",
      " Key          ", " Help         ", " Select char  ", " Remove       "}},
    {"File",
     C::ReadLib,
     53,
     8,
     0xCB,
     {" Read lib        ^R ", " Write lib       ^W ", " Generate source ^G ",
      " Pack lib        ^P ", " Quit            ^Q "}},
};

TEST_F(CommandMenuTest, EveryPullDownStandsWhereTheTablesPutIt) {
  // The empty state disables Choose and Submenu among others; leaving it first lets the loop open
  // the pull-downs through them.
  builder::MarkNotEmpty();
  for (const PullDownCase& pullDown : PullDowns) {
    SCOPED_TRACE(pullDown.Name);
    menu::MakeItemCurrent(Commands(), builder::ItemKeyOf(pullDown.OpenOn));
    // A wrong corner ends the whole test and prints the screen, since the rows of a misplaced box
    // would all fail without telling more.
    ASSERT_EQ(CharAt(pullDown.Left, pullDown.Top), pullDown.TopLeftCorner) << ui::ScreenText();
    // Converted first because a frame character takes three bytes in UTF-8 but one cell on screen:
    // the row for frame style 1 is 22 bytes long and 10 cells wide.
    int width = static_cast<int>(ui::Utf8ToCp437(pullDown.Rows[0]).size());
    for (std::size_t i = 0; i < pullDown.Rows.size(); ++i) {
      int row = pullDown.Top + 1 + static_cast<int>(i);
      EXPECT_EQ(Row(row, pullDown.Left + 1, width), pullDown.Rows[i]) << "row " << row;
    }
    // For Global, six rows under Top 8 fill rows 9 to 14 and put the bottom line on row 15; with
    // 11 cells of text from column 9, the corner is at column 20.
    int bottom = pullDown.Top + 1 + static_cast<int>(pullDown.Rows.size());
    EXPECT_EQ(CharAt(pullDown.Left + width + 1, bottom), 0xBC) << "lower-right corner";
  }
}

TEST_F(CommandMenuTest, BarShowsItsFourItemsUnderTheHeader) {
  // The bar's frame stands at columns 7 and 75, which leaves 67 cells from column 8. Subtracting 8
  // turns a screen column into an index of this string.
  std::string inside(67, ' ');
  inside.replace(9 - 8, 8, " Global ");
  inside.replace(28 - 8, 9, " Submenu ");
  inside.replace(48 - 8, 6, " Item ");
  inside.replace(68 - 8, 6, " File ");
  EXPECT_EQ(Row(7, 8, 67), inside);
  EXPECT_EQ(CharAt(7, 6), 0xC9);
  EXPECT_EQ(CharAt(75, 8), 0xBC);
  // The header lies in the top frame line; searching for it leaves its exact column unchecked.
  EXPECT_NE(Row(6, 8, 67).find(" OrlanBuild version 1.0 "), std::string::npos) << Row(6);
  // Pick characters are the second characters; Item is current.
  EXPECT_EQ(AttrAt(10, 7), 0x1E);
  // Column 9 is the blank before Global, so it has the normal colour rather than the pick colour.
  EXPECT_EQ(AttrAt(9, 7), 0x1B);
  EXPECT_EQ(AttrAt(49, 7), 0x7E);
}

TEST_F(CommandMenuTest, StartsWithItemAddCurrentAndTheEmptyMenuAtTheTop) {
  // Item > Add is current, its help line on the last row.
  EXPECT_EQ(Row(9, 44, 14), " Add       ^I ");
  EXPECT_EQ(AttrAt(44, 9), 0x7E);
  EXPECT_EQ(Row(25), " Add a new item to the current submenu" + std::string(42, ' '));
  EXPECT_EQ(AttrAt(1, 25), 0x0E);
  // The items that need items are disabled in the empty state.
  for (int row = 10; row <= 17; ++row) EXPECT_EQ(AttrAt(45, row), 0x17) << "row " << row;
  // The block shadow of the pull-down.
  EXPECT_EQ(CharAt(59, 10), 0xDB);
  // The Item box ends at column 58 and row 18. Its shadow is therefore a full block just right of
  // it and an upper half block on the row below.
  EXPECT_EQ(CharAt(50, 19), 0xDF);
  // The first current menu: an empty double-framed box at column 1, row 2, and its help
  // row 1 cleared in the default help colour.
  EXPECT_EQ(Row(2, 1, 4), "╔══╗");
  // Without items there is no row between the two frame lines, so the box is two rows high.
  EXPECT_EQ(Row(3, 1, 4), "╚══╝");
  EXPECT_EQ(AttrAt(1, 2), 0x0E);
  EXPECT_EQ(AttrAt(40, 1), 0x0E);
  // The root takes its settings from the defaults, the same values that the Defaults pull-down
  // displays.
  const menu::Submenu& root = Current();
  EXPECT_EQ(root.Orientation, menu::Orientation::Vertical);
  EXPECT_EQ(root.HelpRow, 1);
  EXPECT_EQ(root.Window.Delay, 10);
  EXPECT_EQ(root.Window.ShadowStyle, 1);
  EXPECT_FALSE(root.Window.Explode);
}

TEST_F(CommandMenuTest, HelpLinesAndCodesFollowTheTables) {
  struct HelpCase {
    menu::ItemKey Code;
    // The stored name, without the value seen on screen: Explode keeps blanks where the pull-down
    // displays Off.
    const char* Label;
    const char* Help;
  };
  // A sample from the different pull-downs, compared exactly, including leading and trailing
  // blanks.
  const HelpCase cases[] = {
      {1, " Global ", " Create a new menu, choose item to edit, or select default settings"},
      {34, " Submenu ", " Add, move or remove a submenu, or change current submenu settings"},
      {65, " Item ", " Add, move, edit or remove a menu item"},
      {75, " File ", " Read or write menus to disk, or quit the menu maker"},
      {3, "New    ^N", " Create a new menu. Be sure to save any existing menu first"},
      {33, "Keys", " Sequentially renumber all menu item keys"},
      {14, "Frame", " Choose default type of frame for submenus"},
      {26, "Explode      ", "Select whether menus explode by default"},
      {29, "Restore", "Restore default settings to original values"},
      {30, "Map", "Toggle color mapping"},
      {10, "Pick", " Choose default color for character highlighted to pick item"},
      {17, "3 none  ", " Select no border (Lotus style menus)"},
      {25, "Vertical", " Menus scroll vertically"},
      {36, "Drag  ^D", " Change screen position of submenu and all descendents"},
      {64, "Kill", " Delete all descendents of the current item"},
      {60, "Explode", "Toggle whether menu explodes"},
      {47, "Shadow", " Change color of menu shadows"},
      {55, "7 ╤╤╘╛═│", " Select mixed bar border to attach to pulldown menu"},
      {58, "Horizontal", " Menus scroll horizontally"},
      {69, "Key         ", " Modify numeric key value returned when item is selected"},
      {74, "Remove", " Remove the current item"},
      {79, "Pack lib        ^P", " Pack an existing menu library, removing obsolete menus"},
      {80, "Quit            ^Q", " Quit Orlan-Menu Builder"},
  };
  for (const HelpCase& c : cases) {
    const menu::MenuItem* item = menu::FindItemByKey(Commands(), c.Code);
    ASSERT_NE(item, nullptr) << c.Code;
    EXPECT_EQ(ui::Cp437ToUtf8(item->Name.View()), c.Label) << c.Code;
    EXPECT_EQ(item->Help.View(), c.Help) << c.Code;
    // The pick character's position counts from 1. The four bar labels begin with a blank, which
    // moves it to 2.
    EXPECT_EQ(item->SelectPos, c.Code == 1 || c.Code == 34 || c.Code == 65 || c.Code == 75 ? 2 : 1);
  }
}

// Appends the keys depth first, an item before those of its child submenu. The pointers are
// borrowed; the tree keeps ownership.
void CollectKeys(const menu::Submenu& submenu, std::vector<menu::ItemKey>& keys) {
  for (const menu::MenuItem* x = submenu.FirstItem.get(); x != nullptr; x = x->Next.get()) {
    keys.push_back(x->Key);
    if (x->Child) CollectKeys(*x->Child, keys);
  }
}

TEST_F(CommandMenuTest, EveryCodeFromOneToEightyIsOneItem) {
  std::vector<menu::ItemKey> keys;
  CollectKeys(*Commands().Root, keys);
  std::sort(keys.begin(), keys.end());
  // Comparing the sorted keys with 1 to 80 finds a gap, a duplicate and a stray code alike, and
  // includes the items that open pull-downs.
  std::vector<menu::ItemKey> codes(80);
  std::iota(codes.begin(), codes.end(), 1);
  EXPECT_EQ(keys, codes);
}

// The table and the handlers are written apart: a row added without its handler would be an
// item that silently does nothing, a handler without a row one no key can reach.
TEST(CommandHandlersTest, EveryRowRunsAHandlerUnlessItOpensAPullDown) {
  for (const builder::CommandRow& row : builder::CommandTable()) {
    const builder::CommandHandler* handler = builder::FindHandler(row.Code);
    const bool runs = handler != nullptr && handler->Runs();
    // Exactly one of the two must hold: a row that does both fails, as does a row that does
    // neither.
    EXPECT_NE(runs, row.OpensPullDown()) << row.Label;
  }
  for (int code = 0; code <= builder::HighestCommandCode; ++code) {
    const auto c = static_cast<builder::CommandCode>(code);
    // A code with neither handler nor row passes, so gaps and code 0 are no error here.
    EXPECT_TRUE(builder::FindHandler(c) == nullptr || builder::FindCommand(c) != nullptr) << code;
  }
}

TEST_F(CommandMenuTest, StartUpWithoutMemoryForTheCommandMenuFails) {
  // The fixture has already started the builder, so the engine is reset before a second start is
  // tried.
  menu::ResetMenuEngine();
  // The prompt save buffer comes first, then the command menu's record.
  ui::FailAllocationAfter(2);
  EXPECT_FALSE(builder::StartBuilder());
  EXPECT_EQ(builder::Builder().CommandMenu, nullptr);
}

class MonochromeTest : public BuilderTest {
 protected:
  // No mouse, video mode 7. The mode goes to the base constructor because the look must be known
  // when the builder starts.
  MonochromeTest() : BuilderTest(false, 7) {}
};

TEST_F(MonochromeTest, MonochromeScreenUsesTheMonochromeLook) {
  EXPECT_EQ(builder::Builder().Look.Prompt, 0x0F);
  EXPECT_EQ(AttrAt(44, 9), 0x70);  // Item > Add, selected
  EXPECT_EQ(AttrAt(7, 6), 0x07);   // bar frame
  EXPECT_EQ(AttrAt(10, 7), 0x09);  // pick character
}

// The first argument is the video mode, the second whether the card shows colour, which overrides
// mode 7. Mode 0 does not count as monochrome.
TEST(LookTest, BlackAndWhiteModeIsMonochromeUnlessTheCardShowsColour) {
  EXPECT_TRUE(builder::WantsMonochromeLook(2, false));
  EXPECT_TRUE(builder::WantsMonochromeLook(7, false));
  EXPECT_FALSE(builder::WantsMonochromeLook(7, true));
  EXPECT_FALSE(builder::WantsMonochromeLook(3, false));
  EXPECT_FALSE(builder::WantsMonochromeLook(0, false));
}

}  // namespace
}  // namespace buildertest
