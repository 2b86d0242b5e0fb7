/*
 * Reads menus out of library files and checks the tree that comes back, or the error code when the
 * bytes are damaged. Fixture files cover real stored menus; the other libraries are assembled
 * record by record, so one wrong tag, length or offset can be placed exactly. Reading looks the
 * name up in the directory, goes to its offset and follows tagged records, each applying to the
 * menu, submenu or item opened before it. Damage in structure gives code 8 and running off the end
 * of the file gives 5, and the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

namespace {

using librarytest::Box;
using librarytest::Bytes;
using librarytest::Item;
using librarytest::LibraryOf;
using librarytest::LibraryTest;
using librarytest::MenuEnd;
using librarytest::MenuStart;
using librarytest::SimpleMenu;
using librarytest::SubmenuEnd;
using librarytest::SubmenuStart;

// The lower-case name shows that lookup ignores case. Expected values follow the stream's nesting:
// a submenu belongs to the item read just before it, and its end record makes the parent current
// again.
TEST_F(LibraryTest, ReadsEveryStoredFieldAndRebuildsTheTreeDepthFirst) {
  PutFixture("V2.LIB");
  ASSERT_EQ(Read("V2.LIB", "main"), 0);
  menu::Menu& m = *read_;
  EXPECT_EQ(menu::ConstructionMenu(), &m);
  EXPECT_TRUE(m.ReturnKeys.Has(0x0D));
  EXPECT_TRUE(m.ReturnKeys.Has(0x1B));
  EXPECT_FALSE(m.ReturnKeys.Has('A'));
  // Each submenu was closed by its own end record, so none is left open once the menu is complete.
  EXPECT_EQ(m.OpenStack, nullptr);

  const menu::Submenu& bar = *m.Root;
  EXPECT_EQ((std::vector<int>{bar.Left, bar.Top, bar.Right, bar.Bottom, bar.HelpRow}),
            (std::vector<int>{1, 1, 80, 3, 25}));
  EXPECT_EQ(bar.Orientation, menu::Orientation::Horizontal);
  EXPECT_EQ(bar.Frame, ui::DoubleFrameChars);
  EXPECT_EQ(bar.Colors, menutest::TestColors);
  EXPECT_EQ(bar.Header.View(), "Main");
  EXPECT_TRUE(bar.Window.Explode);
  EXPECT_EQ(bar.Window.Delay, 20);
  EXPECT_EQ(Keys(bar), (std::vector<menu::ItemKey>{1, 2}));  // Help went back to the bar
  EXPECT_EQ(bar.CurrentItem, bar.FirstItem.get());

  const menu::MenuItem& file = *bar.FirstItem;
  EXPECT_EQ((std::vector<int>{file.Position, file.SelectPos}), (std::vector<int>{2, 1}));
  EXPECT_EQ(file.Help.View(), "File commands");
  const menu::Submenu& box = *file.Child;
  EXPECT_EQ((std::vector<int>{box.Left, box.Top, box.Right, box.Bottom}),
            (std::vector<int>{2, 3, 14, 6}));
  EXPECT_TRUE(box.Window.Shadow);
  EXPECT_TRUE(box.Header.Empty());
  EXPECT_EQ(Keys(box), (std::vector<menu::ItemKey>{11, 12}));

  const menu::Submenu& inner = *box.FirstItem->Child;
  EXPECT_TRUE(inner.NoFrame);
  EXPECT_FALSE(inner.Window.Framed);
  EXPECT_TRUE(inner.Window.Noise);
  const menu::MenuItem& recent = *inner.FirstItem;
  // Keys are stored as signed 32-bit values, so negative ones have to survive the read.
  EXPECT_EQ(recent.Key, -5);
  EXPECT_EQ(recent.Name.View(), "Recent \x82t\xE9");
  EXPECT_TRUE(recent.Enabled);
  EXPECT_EQ(box.FirstItem->Next->Child, nullptr);
}

// A version 1 submenu record holds six colours where version 2 holds eight. The disabled colour is
// then taken from the body colour, and the shadow colour becomes 0.
TEST_F(LibraryTest, AVersionOneMenuGetsItsMissingColours) {
  PutFixture("V1.LIB");
  ASSERT_EQ(Read("V1.LIB", "old"), 0);
  const menu::MenuColors& colors = read_->Root->Colors;
  EXPECT_EQ(colors.HelpColor, 0x30);
  EXPECT_EQ(colors.DisabledColor, colors.BodyColor);
  EXPECT_EQ(colors.ShadowColor, 0);
  EXPECT_EQ(Keys(*read_->Root), (std::vector<menu::ItemKey>{1, 2}));
}

TEST_F(LibraryTest, MissingFilesNamesAndLibrariesGiveTheirOwnCodes) {
  PutFixture("V2.LIB");
  EXPECT_EQ(Read("NONE.LIB", "MAIN"), 2);
  EXPECT_EQ(Read("V2.LIB", "NOTHERE"), 4);
  // Free directory slots carry an empty name, so looking up the empty name must miss instead of
  // matching one of them.
  EXPECT_EQ(Read("V2.LIB", ""), 4);
  // The file is 213 bytes long, more than the 183-byte header, so only the unknown identifier can
  // be the reason for code 3.
  Put("OTHER.LIB", Bytes().Name("KAVOMENULIB9").Raw(std::string(200, '\0')));
  EXPECT_EQ(Read("OTHER.LIB", "MAIN"), 3);
  // One byte less than the header: the identifier is intact, but the directory cannot be read
  // whole.
  Put("SHORT.LIB", Get("V2.LIB").substr(0, 182));
  EXPECT_EQ(Read("SHORT.LIB", "MAIN"), 5);
  EXPECT_EQ(read_, nullptr);
}

// Streams whose records stand where none may: each gives error 8, and a menu only when its
// menu start came first.
TEST_F(LibraryTest, RecordsOutOfPlaceAreInvalid) {
  const std::string top = MenuStart() + SubmenuStart(Box{});
  struct Case {
    const char* what;
    std::string data;
    // Whether a menu handle comes back along with the error. Once the menu start is read, the
    // caller gets the partly built menu, so a non-null result does not mean success.
    bool menu;
  } cases[] = {
      {"an item first", Item(1, 1, 1, "x") + MenuEnd, false},
      {"the menu end first", MenuEnd, false},
      {"a second menu start", top + MenuStart() + SubmenuEnd + MenuEnd, true},
      {"a mode outside any submenu",
       MenuStart() + Bytes().U8(5).U8(1).U8(0).U8(0).U8(0).U16(15).Text(), true},
      {"an item outside any submenu", MenuStart() + Item(1, 1, 1, "x"), true},
      {"a submenu end outside any", MenuStart() + SubmenuEnd, true},
      {"a child before any item", top + SubmenuStart(Box{}), true},
      {"a second top submenu", top + SubmenuEnd + SubmenuStart(Box{}), true},
      {"a menu end with no submenu", MenuStart() + MenuEnd, true},
      {"a menu end inside a submenu", top + Item(1, 1, 1, "x") + MenuEnd, true},
      {"tag 6", top + "\x06", true},
      {"tag 255", top + "\xFF", true},
      {"orientation 2", MenuStart() + SubmenuStart(Box{.Orientation = 2}), true},
  };
  for (const Case& c : cases) {
    // The 20 zero bytes keep the file going after the bad record, so the reader meets the
    // misplaced record before the end of the file and reports 8, not 5.
    const std::string library = LibraryOf({{"BAD", c.data + std::string(20, '\0')}});
    Put("BAD.LIB", library);
    EXPECT_EQ(Read("BAD.LIB", "BAD"), 8) << c.what;
    EXPECT_EQ(read_ != nullptr, c.menu) << c.what;
    EXPECT_EQ(Get("BAD.LIB"), library) << c.what;
  }
}

// An offset below 183, negative or inside the header, is invalid whatever the file's length, so it
// gives 8. An offset equal to the file size already counts as past the end. The record cut at 30
// bytes lacks just the last byte of the mode record's delay: 2 bytes of menu start plus 28 of 29.
TEST_F(LibraryTest, DamageThatRunsOutOfTheFileIsAReadError) {
  const std::string menu = SimpleMenu();
  struct Case {
    const char* what;
    std::string library;
    std::uint8_t code;
  } cases[] = {
      {"offset beyond the end", librarytest::Library({{"M", 4000}}, menu), 5},
      {"offset at the end", librarytest::Library({{"M", 183 + int(menu.size())}}, menu), 5},
      {"negative offset", librarytest::Library({{"M", -1}}, menu), 8},
      {"offset inside the header", librarytest::Library({{"M", 20}}, menu), 8},
      {"no menu end", LibraryOf({{"M", menu.substr(0, menu.size() - 1)}}), 5},
      {"a record cut short", LibraryOf({{"M", menu.substr(0, 30)}}), 5},
      {"a title running past the end",
       LibraryOf({{"M", MenuStart() + SubmenuStart(Box{}).substr(0, 21) +
                            "\xFF"
                            "abc"}}),
       5},
      {"return keys running past the end", LibraryOf({{"M", Bytes().U8(0).U8(200).Raw("ab")}}), 5},
  };
  for (const Case& c : cases) {
    Put("BAD.LIB", c.library);
    EXPECT_EQ(Read("BAD.LIB", "M"), c.code) << c.what;
    EXPECT_EQ(Get("BAD.LIB"), c.library) << c.what;
  }
}

// Builds a chain of submenus: each level adds one item, and the next submenu start becomes that
// item's child. The end records follow together, since no level closes before the deepest one is
// finished. A depth of 2 gives start, box, item, box, item, end, end, menu end.
std::string NestedMenu(int depth) {
  std::string data = MenuStart();
  for (int level = 0; level < depth; ++level) data += SubmenuStart(Box{}) + Item(1, 1, level, "x");
  for (int level = 0; level < depth; ++level) data += SubmenuEnd;
  return data + MenuEnd;
}

// The limit itself must still read, and one level more must fail. The 100,000-level menu shows
// that the reader stops at the bound, however deep the data goes on.
TEST_F(LibraryTest, NestingIsBoundedAtSixtyFourLevels) {
  Put("DEEP.LIB", LibraryOf({{"OK", NestedMenu(menu::MaxSubmenuDepth)},
                             {"DEEP", NestedMenu(menu::MaxSubmenuDepth + 1)},
                             {"HUGE", NestedMenu(100000)}}));
  ASSERT_EQ(Read("DEEP.LIB", "OK"), 0);
  const menu::Submenu* level = read_->Root.get();
  // The root counts as level one, so the walk adds one for each child below it.
  int depth = 1;
  while (level->FirstItem->Child) level = level->FirstItem->Child.get(), ++depth;
  EXPECT_EQ(depth, menu::MaxSubmenuDepth);
  EXPECT_EQ(Read("DEEP.LIB", "DEEP"), 8);
  EXPECT_EQ(Read("DEEP.LIB", "HUGE"), 8);
}

// A box holding the single item x would need far less room than these corners give it; the stored
// values have to win in both the submenu and its window.
TEST_F(LibraryTest, StoredCornersOverrideTheComputedOnes) {
  Put("BOX.LIB", LibraryOf({{"BOX", MenuStart() + SubmenuStart(Box{.Right = 60, .Bottom = 20}) +
                                        Item(1, 1, 1, "x") + SubmenuEnd + MenuEnd}}));
  ASSERT_EQ(Read("BOX.LIB", "BOX"), 0);
  EXPECT_EQ(read_->Root->Right, 60);
  EXPECT_EQ(read_->Root->Bottom, 20);
  EXPECT_EQ(read_->Root->Window.Right, 60);

  // A shadow that a late mode record sets still leaves room for itself, so the menu is
  // written back as it reads.
  const std::string late = SubmenuStart(Box{.Right = 80, .Bottom = 25});
  // The last 7 bytes are the mode record: tag, four flags and a 16-bit delay. Cutting them off
  // lets the test put a mode record with the shadow on after the item instead.
  const std::string start = late.substr(0, late.size() - 7);
  Put("LATE.LIB", LibraryOf({{"LATE", MenuStart() + start + Item(1, 1, 1, "x") +
                                          Bytes().U8(5).U8(1).U8(0).U8(1).U8(0).U16(15).Text() +
                                          SubmenuEnd + MenuEnd}}));
  ASSERT_EQ(Read("LATE.LIB", "LATE"), 0);
  EXPECT_TRUE(read_->Root->Window.Shadow);
  // The shadow takes two columns and one row, so a box stored at 80 by 25 is pulled in to 78 by
  // 24.
  EXPECT_EQ(read_->Root->Right, 78);
  EXPECT_EQ(read_->Root->Bottom, 24);
}

// Every allocation of a read in turn runs short: error 1 each time, whatever was built is
// handed back whole (the sanitizer build checks that nothing leaks), then the read succeeds.
TEST_F(LibraryTest, RunningOutOfMemoryWhileReadingIsErrorOne) {
  PutFixture("V2.LIB");
  std::size_t n = 1;
  for (;; ++n) {
    // Each pass lets the read get one allocation further before it fails; the loop ends when the
    // read needs fewer than n.
    ui::FailAllocationAfter(n);
    const std::uint8_t code = Read("V2.LIB", "MAIN");
    // A failed read may still hand back a partial menu, so it is released before the next pass.
    read_.reset();
    if (code == 0) break;
    ASSERT_EQ(code, 1) << n;
  }
  // Guards against a loop that ends early because the failures never reached the reader's
  // allocations.
  EXPECT_GT(n, 10u);
}

}  // namespace
