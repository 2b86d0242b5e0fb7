/*
 * Packs menu libraries into a second file and compares the result byte for byte, using hand-built
 * libraries where exact offsets or damage matter and real writes where size or I/O failure does. A
 * replaced menu keeps its bytes in the source under the one-byte name 0xFF; packing drops such
 * entries and lays the remaining menus end to end after the 183-byte header. The source has to
 * come through unchanged, and a pack that is refused or breaks off must not leave an output file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "LibraryFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosFault.h"

namespace {

using librarytest::Bytes;
using librarytest::Library;
using librarytest::LibraryOf;
using librarytest::LibraryTest;
using librarytest::SimpleMenu;

// Code 4 means there is nothing to drop: neither entry is named 0xFF, so no output file is even
// created.
TEST_F(LibraryTest, PackingWithoutReplacedMenusWritesNothing) {
  Put("MENU.LIB", LibraryOf({{"A", SimpleMenu(1)}, {"B", SimpleMenu(2)}}));
  EXPECT_EQ(Pack("MENU.LIB", "MENU.$$$"), 4);
  EXPECT_FALSE(Exists("MENU.$$$"));

  // Nor does a file that is no library to be read: the reader's codes.
  Put("TEXT.LIB", std::string(300, 'x'));
  // The first 100 bytes hold a valid identifier but end inside the 183-byte header, hence read
  // error 5 and not the wrong-identifier code 3.
  Put("SHORT.LIB", Get("MENU.LIB").substr(0, 100));
  const std::pair<const char*, std::uint8_t> cases[] = {
      {"NONE.LIB", 2}, {"TEXT.LIB", 3}, {"SHORT.LIB", 5}};
  for (const auto& [file, code] : cases) {
    EXPECT_EQ(Pack(file, "OUT.$$$"), code) << file;
    EXPECT_FALSE(Exists("OUT.$$$")) << file;
  }
}

// The live menus keep their order and bytes, packed from 183 on under the same identifier.
TEST_F(LibraryTest, PackingKeepsTheLiveMenusInOrderInEitherVersion) {
  for (const int version : {1, 2}) {
    const std::string identifier = version == 1 ? "KAVOMENULIB1" : "KAVOMENULIB2";
    const std::string a = SimpleMenu(1, version), b = SimpleMenu(2, version),
                      c = SimpleMenu(3, version);
    // Deleted entries stand both first and between live ones, so B and C move by different
    // amounts. In version 2 the menus take 48, 63, 63 and 78 bytes: B moves from 231 to 183 and C
    // from 357 to 246.
    std::string library = LibraryOf({{"\xFF", a}, {"B", b}, {"\xFF", b}, {"C", c}}, identifier);
    // Byte 13 is the first slot's length and byte 14 its 0xFF, so byte 15 lies behind the
    // one-character name.
    library[14 + 1] = 'X';  // leftovers of an old name in a deleted slot do not travel
    Put("MENU.LIB", library);

    ASSERT_EQ(Pack("MENU.LIB", "MENU.$$$"), 0) << version;
    const int second = 183 + static_cast<int>(b.size());
    EXPECT_EQ(Get("MENU.$$$"), Library({{"B", 183}, {"C", second}}, b + c, identifier));
    EXPECT_EQ(Get("MENU.LIB"), library);
    ASSERT_EQ(Read("MENU.$$$", "c"), 0);
    EXPECT_EQ(Keys(*read_->Root), (std::vector<menu::ItemKey>{1, 2, 3}));
  }
}

// A menu of 64 KiB or more has a size that 16 bits cannot hold: it is copied whole.
TEST_F(LibraryTest, AMenuOverSixtyFourKilobytesPacksIntact) {
  menu::MenuHandle large = LargeMenu(300);
  menu::MenuHandle small = SmallMenu();
  // The second write of BIG turns this small copy into the replaced one. AFTER lies behind the
  // large menu, so its new offset depends on that menu's full size.
  ASSERT_EQ(Write(*small, "MENU.LIB", "BIG"), 0);
  ASSERT_EQ(Write(*large, "MENU.LIB", "BIG"), 0);
  ASSERT_EQ(Write(*small, "MENU.LIB", "AFTER"), 0);
  const std::string library = Get("MENU.LIB");

  ASSERT_EQ(Pack("MENU.LIB", "MENU.$$$"), 0);
  const std::string packed = Get("MENU.$$$");
  // The help lines alone take over 76,500 bytes; a size wrapped to 16 bits would lose 65,536 of
  // them and fall below this bound.
  EXPECT_GT(packed.size() - 183, 65536u);
  // The packed file is the library without the first copy's bytes.
  const std::size_t removed = library.size() - packed.size();
  EXPECT_EQ(packed.substr(183), library.substr(183 + removed));
  ASSERT_EQ(Read("MENU.$$$", "BIG"), 0);
  EXPECT_EQ(Keys(*read_->Root).size(), 300u);
  EXPECT_EQ(Read("MENU.$$$", "AFTER"), 0);
}

// Directory entries hold offsets but no lengths, so offsets must rise strictly. Broken structure
// is code 8, an offset past the file's end code 5, and a write must refuse both just as a pack
// does.
TEST_F(LibraryTest, ADamagedDirectoryIsNeitherPackedNorWrittenInto) {
  const std::string a = SimpleMenu(1), b = SimpleMenu(2);
  const int second = 183 + static_cast<int>(a.size());
  const int end = second + static_cast<int>(b.size());
  struct Case {
    const char* what;
    std::string library;
    std::uint8_t code;
  } cases[] = {
      {"offsets not rising", Library({{"\xFF", second}, {"B", 183}}, a + b), 8},
      {"equal offsets", Library({{"\xFF", 183}, {"B", 183}}, a + b), 8},
      {"an offset beyond the end", Library({{"\xFF", 183}, {"B", end + 10}}, a + b), 5},
      {"a negative offset", Library({{"\xFF", -100}, {"B", second}}, a + b), 8},
      {"a menu after a free entry", Library({{"\xFF", 183}, {"", 0}, {"B", second}}, a + b), 8},
      {"a name longer than its slot",
       [&] {
         std::string library = Library({{"\xFF", 183}, {"B", second}}, a + b);
         // Byte 30 is the second slot's length byte, after the 13-byte identifier and one 17-byte
         // entry; 13 exceeds the 12 characters a slot can hold.
         library[30] = '\x0D';
         return library;
       }(),
       8},
  };
  menu::MenuHandle m = SmallMenu();
  for (const Case& c : cases) {
    Put("BAD.LIB", c.library);
    EXPECT_EQ(Pack("BAD.LIB", "BAD.$$$"), c.code) << c.what;
    EXPECT_FALSE(Exists("BAD.$$$")) << c.what;
    EXPECT_EQ(Write(*m, "BAD.LIB", "NEW"), c.code) << c.what;
    EXPECT_EQ(Get("BAD.LIB"), c.library) << c.what;
  }
}

TEST_F(LibraryTest, PackingOntoItselfIsRefused) {
  // The deleted entry gives the pack something to drop, so code 7 can only come from the output
  // being the source.
  const std::string library = LibraryOf({{"\xFF", SimpleMenu(1)}, {"B", SimpleMenu(2)}});
  Put("MENU.LIB", library);
  // Both spellings reach the source file, one by letter case and one by path, so comparing the
  // names as typed would not be enough.
  EXPECT_EQ(Pack("MENU.LIB", "menu.lib"), 7);
  EXPECT_EQ(Pack("MENU.LIB", "C:\\.\\MENU.LIB"), 7);
  EXPECT_EQ(Get("MENU.LIB"), library);
}

// A copy that fails half way is removed again; the library is never touched.
TEST_F(LibraryTest, AFailedPackLeavesNoPartialCopy) {
  menu::MenuHandle large = LargeMenu(300);
  ASSERT_EQ(Write(*large, "MENU.LIB", "BIG"), 0);
  ASSERT_EQ(Write(*large, "MENU.LIB", "BIG"), 0);
  const std::string library = Get("MENU.LIB");
  // The code tells which side failed: 5 for reading the source, 6 for writing the copy, 7 for
  // creating it. That is why the third seek and the fourth expect different codes.
  struct Case {
    ui::DosCall call;
    std::size_t n;
    std::uint8_t code;
  } cases[] = {
      {ui::DosCall::Create, 1, 7}, {ui::DosCall::Write, 1, 6}, {ui::DosCall::Write, 2, 6},
      {ui::DosCall::Read, 2, 5},   {ui::DosCall::Read, 3, 5},  {ui::DosCall::Seek, 3, 6},
      {ui::DosCall::Seek, 4, 5},
  };
  for (const Case& c : cases) {
    ui::DosFailCall(c.call, c.n, ui::DosError::GeneralFailure);
    EXPECT_EQ(Pack("MENU.LIB", "MENU.$$$"), c.code) << static_cast<int>(c.call) << " " << c.n;
    ui::DosClearFaults();
    EXPECT_FALSE(Exists("MENU.$$$"));
  }
  // The one live menu needs more than 76,500 bytes, so the copy starts and then runs out of room.
  ui::DosSetDiskLimit('C', 70000);
  EXPECT_EQ(Pack("MENU.LIB", "MENU.$$$"), 6);
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_EQ(Get("MENU.LIB"), library);
}

}  // namespace
