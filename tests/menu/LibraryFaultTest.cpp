#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "LibraryFixture.h"
#include "menu/LibraryFile.h"
#include "menu/MenuModel.h"
#include "ui/dos/DosFault.h"
#include "ui/memory/Heap.h"

namespace {

namespace fs = std::filesystem;
using librarytest::LibraryTest;

// Writing the menu data before the directory that names them, and putting the old bytes back
// on any failure: every file call of a write fails in turn, and the library stays as it was
// until the write goes through.
TEST_F(LibraryTest, AWriteThatFailsHalfWayLeavesTheLibraryAsItWas) {
  menu::MenuHandle old = SmallMenu();
  ASSERT_EQ(Write(*old, "MENU.LIB", "MAIN"), 0);
  const std::string before = Get("MENU.LIB");
  menu::MenuHandle large = LargeMenu(300);  // several buffers' worth

  for (const ui::DosCall call : {ui::DosCall::Write, ui::DosCall::Seek}) {
    std::size_t n = 1;
    for (;; ++n) {
      ui::DosFailCall(call, n, ui::DosError::WriteFault);
      const std::uint8_t code = Write(*large, "MENU.LIB", "main");
      ui::DosClearFaults();
      if (code == 0) break;
      // The first seek reads the old header.
      EXPECT_EQ(code, call == ui::DosCall::Seek && n == 1 ? 5 : 6) << n;
      ASSERT_EQ(Get("MENU.LIB"), before) << static_cast<int>(call) << " " << n;
      ASSERT_EQ(Read("MENU.LIB", "MAIN"), 0);
      EXPECT_EQ(Keys(*read_->Root).size(), 2u);
    }
    EXPECT_GE(n, 3u);
    ASSERT_EQ(Read("MENU.LIB", "MAIN"), 0);
    EXPECT_EQ(Keys(*read_->Root).size(), 300u);
    Put("MENU.LIB", before);
  }
}

TEST_F(LibraryTest, AFullDiskLeavesTheLibraryAsItWas) {
  menu::MenuHandle old = SmallMenu();
  ASSERT_EQ(Write(*old, "MENU.LIB", "MAIN"), 0);
  const std::string before = Get("MENU.LIB");
  menu::MenuHandle large = LargeMenu(300);
  for (const std::uint64_t room : {0ull, 1ull, 16383ull, 16384ull, 50000ull}) {
    ui::DosSetDiskLimit('C', room);
    EXPECT_EQ(Write(*large, "MENU.LIB", "MAIN"), 6) << room;
    ui::DosClearFaults();
    EXPECT_EQ(Get("MENU.LIB"), before) << room;
  }
  // The space the failed writes took was given back: exactly what the menu needs will do.
  ASSERT_EQ(Write(*large, "MENU.LIB", "MAIN"), 0);
  const std::uint64_t needed = Get("MENU.LIB").size() - before.size();
  Put("MENU.LIB", before);
  ui::DosSetDiskLimit('C', needed);
  EXPECT_EQ(Write(*large, "MENU.LIB", "MAIN"), 0);
}

// A library that did not exist does not exist after a failed first write either.
TEST_F(LibraryTest, AFailedFirstWriteLeavesNoLibrary) {
  menu::MenuHandle large = LargeMenu(300);
  for (std::size_t n = 1; n <= 3; ++n) {
    ui::DosFailCall(ui::DosCall::Write, n, ui::DosError::WriteFault);
    EXPECT_EQ(Write(*large, "MENU.LIB", "MAIN"), 6) << n;
    ui::DosClearFaults();
    EXPECT_FALSE(Exists("MENU.LIB")) << n;
  }
  ui::DosSetDiskLimit('C', 1000);
  EXPECT_EQ(Write(*large, "MENU.LIB", "MAIN"), 6);
  EXPECT_FALSE(Exists("MENU.LIB"));
  ui::DosFailCall(ui::DosCall::Create, 1, ui::DosError::AccessDenied);
  EXPECT_EQ(Write(*large, "MENU.LIB", "MAIN"), 7);
}

// A new library takes its name only when it is whole: a kill before any call of the write
// leaves no library (a leftover under the passing name at most, which the next write takes
// over) or the whole one.
TEST_F(LibraryTest, AKillAtAnyMomentOfAFirstWriteLeavesNoLibraryOrAWholeOne) {
  menu::MenuHandle large = LargeMenu(300);
  ASSERT_EQ(Write(*large, "MENU.LIB", "MAIN"), 0);
  const std::string whole = Get("MENU.LIB");
  fs::remove(Host("MENU.LIB"));
  for (const ui::DosCall call : {ui::DosCall::Create, ui::DosCall::Write, ui::DosCall::Seek,
                                 ui::DosCall::Commit, ui::DosCall::Close, ui::DosCall::Rename}) {
    for (std::size_t n = 1;; ++n) {
      SCOPED_TRACE(std::to_string(static_cast<int>(call)) + " " + std::to_string(n));
      EXPECT_EXIT(
          {
            ui::DosKillAtCall(call, n, 9);
            menu::WriteMenu(*large, "MENU.LIB", "MAIN");
            _exit(menu::MenuError() == 0 ? 0 : 1);
          },
          [](int status) {
            return WIFEXITED(status) && (WEXITSTATUS(status) == 9 || WEXITSTATUS(status) == 0);
          },
          "");
      if (Exists("MENU.LIB")) {
        ASSERT_TRUE(Get("MENU.LIB") == whole) << Get("MENU.LIB").size() << " of " << whole.size();
        break;
      }
      ASSERT_EQ(Write(*large, "MENU.LIB", "MAIN"), 0);
      ASSERT_TRUE(Get("MENU.LIB") == whole);
      fs::remove(Host("MENU.LIB"));
    }
    fs::remove(Host("MENU.LIB"));
    EXPECT_FALSE(Exists("MENU.$$$"));
  }
}

// The buffers come from the heap budget; when it is short nothing is touched.
TEST_F(LibraryTest, NoMemoryForTheBuffersIsErrorOneAndTouchesNothing) {
  menu::MenuHandle m = SmallMenu();
  ui::FailAllocationAfter(1);
  EXPECT_EQ(Write(*m, "MENU.LIB", "MAIN"), 1);
  EXPECT_FALSE(Exists("MENU.LIB"));
  ASSERT_EQ(Write(*m, "MENU.LIB", "MAIN"), 0);
  ASSERT_EQ(Write(*m, "MENU.LIB", "MAIN"), 0);
  const std::string library = Get("MENU.LIB");
  ui::FailAllocationAfter(1);
  EXPECT_EQ(Write(*m, "MENU.LIB", "MAIN"), 1);
  ui::FailAllocationAfter(1);
  EXPECT_EQ(Pack("MENU.LIB", "MENU.$$$"), 1);
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_EQ(Get("MENU.LIB"), library);
}

TEST_F(LibraryTest, WritingANameHeldTwiceReplacesBothCopies) {
  using librarytest::SimpleMenu;
  Put("TWICE.LIB", librarytest::LibraryOf({{"MAIN", SimpleMenu(1)}, {"MAIN", SimpleMenu(2)}}));
  menu::MenuHandle m = SmallMenu(3);
  ASSERT_EQ(Write(*m, "TWICE.LIB", "main"), 0);
  ASSERT_EQ(Read("TWICE.LIB", "MAIN"), 0);
  EXPECT_EQ(Keys(*read_->Root).size(), 3u);
}

}  // namespace
