/*
 * Pins down the bytes a library holds after a menu is written, and the result codes of writes that
 * are refused. A library is a 13 byte identifier, ten directory slots of 17 bytes (a 13 byte name
 * and a 4 byte offset) and, from offset 183, the menus one after another. Writing appends the menu
 * and takes a fresh slot, even when it replaces one, so the tests compare the file before and
 * after a write and look into single slots. Refused writes must leave the disk as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "LibraryFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"

namespace {

namespace fs = std::filesystem;
using librarytest::Box;
using librarytest::Bytes;
using librarytest::Item;
using librarytest::LibraryTest;
using librarytest::MenuEnd;
using librarytest::MenuStart;
using librarytest::SubmenuEnd;
using librarytest::SubmenuStart;

// The bytes SmallMenu(2) is stored as, with the record of the version given.
std::string SmallMenuBytes(int version = 2, std::string_view keys = {}) {
  // The box follows from the items: "Item 1" has 6 characters, a blank on each side and the frame
  // make 10 columns, 5 to 14; two items and the frame make 4 rows, 3 to 6.
  return MenuStart(keys) + SubmenuStart(Box{5, 3, 14, 6, 0, 0, librarytest::Double, "T"}, version) +
         Item(1, 1, 1, "Item 1") + Item(2, 1, 2, "Item 2") + SubmenuEnd + MenuEnd;
}

TEST_F(LibraryTest, FirstMenuCreatesTheLibraryByteForByte) {
  menu::MenuHandle m = SmallMenu();
  menu::KeySet keys;
  // Added in descending order on purpose: the file is expected to hold the keys ascending, 0D 1B
  // BB, whatever order they came in.
  keys.Add(0xBB);
  keys.Add(0x1B);
  keys.Add(0x0D);
  m->ReturnKeys = keys;
  ASSERT_EQ(Write(*m, "MENU.LIB", "main"), 0);
  EXPECT_EQ(Get("MENU.LIB"),
            librarytest::Library({{"MAIN", 183}}, SmallMenuBytes(2, "\x0D\x1B\xBB")));
}

TEST_F(LibraryTest, ReplacingAMenuInAnyCaseDeletesTheOldEntryAndAppends) {
  menu::MenuHandle first = SmallMenu(2);
  ASSERT_EQ(Write(*first, "MENU.LIB", "Main"), 0);
  const std::string before = Get("MENU.LIB");
  menu::MenuHandle second = SmallMenu(3, "Second");
  ASSERT_EQ(Write(*second, "menu.lib", "mAIN"), 0);

  const std::string after = Get("MENU.LIB");
  // The old slot keeps the rest of its name behind the deleted marker.
  EXPECT_EQ(after.substr(13, 17), Bytes()
                                      .Raw("\x01\xFF"
                                           "AIN")
                                      .Raw(std::string(8, '\0'))
                                      .I32(183)
                                      .Text());
  // The second slot starts at 13 + 17 = 30, and its offset is the old file length, which is where
  // the new menu was appended.
  EXPECT_EQ(after.substr(30, 17), Bytes().Name("MAIN").I32(static_cast<int>(before.size())).Text());
  // The replaced menu's records stay in place; only its directory slot changes.
  EXPECT_EQ(after.substr(183, before.size() - 183), before.substr(183));
  ASSERT_EQ(Read("MENU.LIB", "main"), 0);
  EXPECT_EQ(Keys(*read_->Root), (std::vector<menu::ItemKey>{1, 2, 3}));
  EXPECT_EQ(read_->Root->FirstItem->Name.View(), "Second");
}

TEST_F(LibraryTest, TheEleventhWriteFindsTheDirectoryFullAndChangesNothing) {
  menu::MenuHandle m = SmallMenu();
  for (int i = 0; i < 10; ++i) {
    // Five names, each written twice: deleted entries count as taken.
    ASSERT_EQ(Write(*m, "MENU.LIB", std::string(1, static_cast<char>('a' + i % 5))), 0) << i;
  }
  const std::string full = Get("MENU.LIB");
  // Replacing needs a free slot too. The refusal must come before the old A is marked deleted, or
  // the read at the end would not find it.
  EXPECT_EQ(Write(*m, "MENU.LIB", "A"), 9);
  EXPECT_EQ(Write(*m, "MENU.LIB", "NEW"), 9);
  EXPECT_EQ(Get("MENU.LIB"), full);
  EXPECT_EQ(Read("MENU.LIB", "a"), 0);
}

TEST_F(LibraryTest, NamesAreCutToTwelveAndUpperCasedByTheCodePageRule) {
  menu::MenuHandle m = SmallMenu();
  ASSERT_EQ(Write(*m, "MENU.LIB", "abcdefghijklMNOP"), 0);
  ASSERT_EQ(Write(*m, "MENU.LIB", "caf\x82 \x84pfel"), 0);  // é and ä
  const std::string file = Get("MENU.LIB");
  // A stored name is one length byte and twelve characters, hence 13 bytes.
  EXPECT_EQ(file.substr(13, 13), Bytes().Name("ABCDEFGHIJKL").Text());
  EXPECT_EQ(file.substr(30, 13), Bytes()
                                     .Name("CAF\x90 \x8E"
                                           "PFEL")
                                     .Text());
  // The name asked for is cut to twelve as well, so the extra zzz does not matter. Eleven
  // characters are a different name, not a prefix match, and give 4.
  EXPECT_EQ(Read("MENU.LIB", "ABCDEFGHIJKLzzz"), 0);
  EXPECT_EQ(Read("MENU.LIB", "CAF\x90 \x8EPFEL"), 0);
  EXPECT_EQ(Read("MENU.LIB", "ABCDEFGHIJK"), 4);
}

TEST_F(LibraryTest, WritingIntoAVersionOneLibraryKeepsItsIdentifierAndShortRecords) {
  PutFixture("V1.LIB");
  const std::string before = Get("V1.LIB");
  menu::MenuHandle m = SmallMenu();
  ASSERT_EQ(Write(*m, "V1.LIB", "NEW"), 0);
  const std::string after = Get("V1.LIB");
  EXPECT_EQ(after.substr(0, 13), Bytes().Name("KAVOMENULIB1").Text());
  // The fixture library already uses the first slot, so the new entry lands in the second.
  EXPECT_EQ(after.substr(30, 17), Bytes().Name("NEW").I32(static_cast<int>(before.size())).Text());
  EXPECT_EQ(after.substr(before.size()), SmallMenuBytes(1));
}

TEST_F(LibraryTest, UnwritableMenusAndNamesLeaveNoFile) {
  menu::MenuHandle m = SmallMenu();
  EXPECT_EQ(Write(*m, "MENU.LIB", ""), 4);
  EXPECT_EQ(Write(*m, "MENU.LIB", "\xFF"), 4);  // would read as a deleted entry
  menu::MenuHandle empty = menu::CreateMenu({}, nullptr);
  EXPECT_EQ(Write(*empty, "MENU.LIB", "EMPTY"), 8);

  // One level deeper than any reader takes.
  menu::MenuHandle deep = menu::CreateMenu({}, nullptr);
  // Each submenu hangs under the item added in the round before. The loop includes MaxSubmenuDepth
  // itself, which makes MaxSubmenuDepth + 1 levels.
  for (int level = 0; level <= menu::MaxSubmenuDepth; ++level) {
    AddVertical(1, 1);
    menu::AddMenuItem("x", 1, 1, level, {});
  }
  EXPECT_EQ(Write(*deep, "MENU.LIB", "DEEP"), 8);
  // All four refusals, 4 for the names and 8 for the menus, come before the library is created.
  EXPECT_FALSE(Exists("MENU.LIB"));
}

TEST_F(LibraryTest, ALibraryThatCannotBeOpenedOrIsNoLibraryIsLeftAlone) {
  menu::MenuHandle m = SmallMenu();
  // The 300 bytes behind the identifier make the file long enough for a directory, so it is the
  // identifier that gives 3. The next file has a known identifier but ends right after it, which
  // gives 5.
  Put("TEXT.LIB", Bytes().Name("KAVOMENULIB3").Raw(std::string(300, '.')));
  EXPECT_EQ(Write(*m, "TEXT.LIB", "MAIN"), 3);
  Put("SHORT.LIB", Bytes().Name("KAVOMENULIB2").Text());
  EXPECT_EQ(Write(*m, "SHORT.LIB", "MAIN"), 5);
  ASSERT_EQ(Write(*m, "RO.LIB", "MAIN"), 0);
  const std::string library = Get("RO.LIB");
  fs::permissions(Host("RO.LIB"), fs::perms::owner_read);
  EXPECT_EQ(Write(*m, "RO.LIB", "OTHER"), 2);
  EXPECT_EQ(Get("RO.LIB"), library);
  EXPECT_EQ(Write(*m, "NOSUCHDIR\\MENU.LIB", "MAIN"), 7);
}

}  // namespace
