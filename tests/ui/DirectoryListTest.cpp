// The directory list over a scratch drive: the entries and their order, the paths they
// give, the byte budget, the sizes, the current directory's mark and start, Esc, and the
// invalid drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/DosTestDrive.h"
#include "ui/UiState.h"
#include "ui/dos/DosDrive.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Cp437.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/lists/DirectoryList.h"

namespace {

// Gives each test a small tree on drive C, a headless console and one list, which the test
// creates, builds and then runs. The files have distinct sizes so that a wrong sum shows at once.
class DirectoryListTest : public dostest::DosDriveFixture {
 protected:
  void SetUp() override {
    console_ = &ui::InstallHeadless();
    // The base set-up comes before the files, which are placed under Root.
    DosDriveFixture::SetUp();
    // Host names in mixed case; DOS lists them by name ignoring case.
    PutFile(Root / "AUTOEXEC.BAT", std::string(100, 'x'));
    PutFile(Root / "OMENU" / "OMENU.EXE", std::string(1000, 'x'));
    PutFile(Root / "OMENU" / "MENU.CFG", std::string(234, 'x'));
    PutFile(Root / "OMENU" / "Menus" / "MENU.LIB", std::string(5, 'x'));
    dostest::fs::create_directories(Root / "OMENU" / "SUB");
    dostest::fs::create_directories(Root / "dos");
    dostest::fs::create_directories(Root / "Zeta");
  }
  // A test may have disposed of the list already, so this relies on a second DisposeDirectoryList
  // being harmless.
  void TearDown() override {
    ui::DisposeDirectoryList(list_);
    DosDriveFixture::TearDown();
  }

  // Some tests call this again on the same list to start over with fresh settings. A failed ASSERT
  // here leaves only this helper, not the test that called it.
  void Create(std::size_t bytes = 8000) {
    ui::DirectoryListSetup setup;
    setup.Window = {25, 5, 60, 20};
    setup.Options = ui::WindowFramed;
    setup.TreeBytes = bytes;
    ASSERT_EQ(ui::CreateDirectoryList(list_, setup), ui::PickStatusOk);
  }

  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    // Entries are numbered from 1, and entry 1 is the root.
    for (int n = 1; n <= list_.EntryCount; ++n) {
      paths.emplace_back(ui::DirectoryEntryPath(list_, n).View());
    }
    return paths;
  }

  // The text of the entries in view, one line each, without the frame.
  std::string Shown(int rows) {
    std::string text;
    // The window spans columns 25 to 60 and starts at row 5, so inside its frame the text begins
    // at column 26, row 6, and is 34 columns wide.
    for (int row = 6; row < 6 + rows; ++row) text += ui::RowText(row, 26, 34) + "|\n";
    return text;
  }

  ui::HeadlessConsole* console_ = nullptr;
  ui::DirectoryList list_;
};

// Each level is indented two more columns, and a directory's children follow it before its next
// sibling: menus and sub come between omenu and zeta.
TEST_F(DirectoryListTest, RootThenEverySubdirectoryDepthFirstInLowerCase) {
  Create();
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'c'), 0);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"c:\\", "c:\\dos", "c:\\omenu", "c:\\omenu\\menus",
                                               "c:\\omenu\\sub", "c:\\zeta"}));
  // Keys are queued before the run, since RunDirectoryList reads them until one ends it.
  console_->QueueKey(ui::KeyEsc);
  EXPECT_EQ(ui::RunDirectoryList(list_), ui::PickCommand::Quit);
  EXPECT_EQ(Shown(7),
            " c:\\                              |\n"
            "   dos                            |\n"
            "   omenu                          |\n"
            "     menus                        |\n"
            "     sub                          |\n"
            "   zeta                           |\n"
            "                                  |\n");
  // Leaving with Esc chooses nothing, so there is no path even though the cursor stood on an
  // entry.
  EXPECT_TRUE(ui::DirectoryListPath(list_).Empty());
}

TEST_F(DirectoryListTest, ChoosingGivesTheFullPath) {
  Create();
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  struct Case {
    std::vector<ui::KeyWord> Keys;
    const char* Path;
  };
  const Case cases[] = {
      {{}, "c:\\"},
      {{ui::KeyDown, ui::KeyDown}, "c:\\omenu"},
      {{ui::KeyDown, ui::KeyDown, ui::KeyDown}, "c:\\omenu\\menus"},
      {{ui::KeyEnd}, "c:\\zeta"},
  };
  for (const Case& c : cases) {
    // Each case counts its Down keys from the first entry, so two of them reach entry 3, c:\omenu,
    // whatever the case before chose.
    ui::SetPickListChoice(list_.List, 1);
    for (ui::KeyWord key : c.Keys) console_->QueueKey(key);
    console_->QueueKey(ui::KeyEnter);
    EXPECT_EQ(ui::RunDirectoryList(list_), ui::PickCommand::Select);
    EXPECT_EQ(std::string(ui::DirectoryListPath(list_).View()), c.Path);
  }
}

TEST_F(DirectoryListTest, ATreeLargerThanTheBufferListsTheDirectoriesThatFit) {
  // Root 6, "dos" 9, "omenu" 11, "menus" 11: 37 bytes hold four entries.
  const std::size_t four = 4 * ui::DirectoryEntryBytes + 3 + 5 + 5;
  struct Case {
    std::size_t Bytes;
    std::vector<std::string> Paths;
  };
  const Case cases[] = {
      {four, {"c:\\", "c:\\dos", "c:\\omenu", "c:\\omenu\\menus"}},
      {four - 1, {"c:\\", "c:\\dos", "c:\\omenu"}},
      // "sub" would fit in what is left, but no directory is listed after one that did not.
      {four + ui::DirectoryEntryBytes + 2, {"c:\\", "c:\\dos", "c:\\omenu", "c:\\omenu\\menus"}},
      {ui::DirectoryEntryBytes, {"c:\\"}},
  };
  for (const Case& c : cases) {
    Create(c.Bytes);
    // A tree cut short is not an error: the build still gives 0, and only the entries tell.
    EXPECT_EQ(ui::BuildDirectoryList(list_, 'C'), 0) << c.Bytes;
    EXPECT_EQ(Paths(), c.Paths) << c.Bytes;
  }
}

TEST_F(DirectoryListTest, SizesAreTheFilesDirectlyInEachDirectory) {
  Create();
  // The option is set before the build, after Create has filled in the list.
  list_.TotalSizes = true;
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  console_->QueueKey(ui::KeyEsc);
  ui::RunDirectoryList(list_);
  // omenu shows 1000 + 234 = 1234; the 5 bytes of MENU.LIB count for menus alone, and the root
  // shows just its own 100.
  EXPECT_EQ(Shown(4),
            " c:\\                           100|\n"
            "   dos                           0|\n"
            "   omenu                      1234|\n"
            "     menus                       5|\n");
}

TEST_F(DirectoryListTest, TheCurrentDirectoryIsMarkedAndTheCursorStartsOnIt) {
  ASSERT_EQ(ui::DosChangeDir("C:\\OMENU\\SUB"), ui::DosError::None);
  Create();
  list_.MarkCurrent = true;
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  // Counted from 1 in depth-first order, c:\omenu\sub comes fifth, so it is drawn on row 10.
  EXPECT_EQ(list_.CurrentEntry, 5);
  console_->QueueKey(ui::KeyEnter);
  EXPECT_EQ(ui::RunDirectoryList(list_), ui::PickCommand::Select);
  EXPECT_EQ(std::string(ui::DirectoryListPath(list_).View()), "c:\\omenu\\sub");
  EXPECT_EQ(ui::RowText(10, 26, 10), ">    sub  ");
  // Off the cursor the mark keeps its colour.
  console_->QueueKeys({ui::KeyHome, ui::KeyEsc});
  ui::RunDirectoryList(list_);
  EXPECT_EQ(ui::CellAt(26, 10).Attr, ui::RoleAttr(ui::DefaultColorSet(), ui::ColorRole::ListMark));
  // Row 9 holds menus, an entry with neither mark nor cursor, for comparison.
  EXPECT_EQ(ui::CellAt(26, 9).Attr, ui::RoleAttr(ui::DefaultColorSet(), ui::ColorRole::ListText));

  // Without the options: no mark, and the cursor on the root.
  Create();
  // Create has put MarkCurrent back to off. Starting on the current directory is on by default, as
  // the first half of the test relies on, so it has to be switched off here.
  list_.StartOnCurrent = false;
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  console_->QueueKey(ui::KeyEnter);
  ui::RunDirectoryList(list_);
  EXPECT_EQ(std::string(ui::DirectoryListPath(list_).View()), "c:\\");
  EXPECT_EQ(ui::RowText(10, 26, 10), "     sub  ");
}

TEST_F(DirectoryListTest, AnInvalidDriveGivesItsErrorAndRunsNothing) {
  Create();
  const std::vector<ui::Cell> before = ui::ScreenCells();
  EXPECT_EQ(ui::BuildDirectoryList(list_, 'Q'), ui::DirectoryInvalidDrive);
  EXPECT_EQ(ui::DirectoryListError(list_), 20015);
  // No key is queued, so a run that tried to read one would throw instead of returning None.
  EXPECT_EQ(ui::RunDirectoryList(list_), ui::PickCommand::None);
  EXPECT_TRUE(ui::DirectoryListPath(list_).Empty());
  EXPECT_EQ(ui::ScreenCells(), before);
  // A good drive afterwards clears the error.
  EXPECT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  EXPECT_EQ(ui::DirectoryListError(list_), 0);
  // A drive whose folder has gone is as invalid as one never mapped.
  dostest::fs::remove_all(MapDrive('D'));
  EXPECT_EQ(ui::BuildDirectoryList(list_, 'D'), ui::DirectoryInvalidDrive);
  EXPECT_EQ(ui::RunDirectoryList(list_), ui::PickCommand::None);
  EXPECT_TRUE(ui::DirectoryListPath(list_).Empty());
}

TEST_F(DirectoryListTest, ADirectoryWhosePathDosCannotHoldIsLeftOut) {
  dostest::fs::path deep = Root;
  for (int level = 0; level < 20; ++level) deep /= "abcdefgh";
  dostest::fs::create_directories(deep);
  Create();
  ASSERT_EQ(ui::BuildDirectoryList(list_, 'C'), 0);
  // "c:\" and 13 levels make 119 characters; a 14th would make 128, past what DOS holds.
  const std::vector<std::string> paths = Paths();
  std::size_t longest = 0;
  for (const std::string& path : paths) longest = std::max(longest, path.size());
  // "c:\" is 3 characters and each level adds 8 letters and a separator, less the separator after
  // the last: 3 + 117 - 1 = 119.
  EXPECT_EQ(longest, 3u + 13u * 9u - 1u);
  // The seven deeper levels are left out without failing the build.
  EXPECT_EQ(std::count_if(
                paths.begin(), paths.end(),
                [](const std::string& path) { return path.find("abcdefgh") != std::string::npos; }),
            13);
}

TEST_F(DirectoryListTest, TheBufferComesFromTheHeapBudget) {
  // Taken first, so that the checks measure only what the list itself adds.
  const std::size_t inUse = ui::HeapInUse();
  ui::DirectoryListSetup setup;
  setup.Window = {25, 5, 60, 20};
  setup.Options = ui::WindowFramed;
  setup.TreeBytes = 8000;
  ui::SetHeapBudget(inUse + 4000);
  EXPECT_EQ(ui::CreateDirectoryList(list_, setup), ui::PickStatusNoMemory);
  // A failed creation holds on to nothing.
  EXPECT_EQ(ui::HeapInUse(), inUse);
  ui::SetHeapBudget(ui::DefaultHeapBudget);
  ASSERT_EQ(ui::CreateDirectoryList(list_, setup), ui::PickStatusOk);
  // At least 8000, because the list may need memory besides its tree buffer.
  EXPECT_GE(ui::HeapInUse(), inUse + 8000);
  ui::DisposeDirectoryList(list_);
  EXPECT_EQ(ui::HeapInUse(), inUse);
}

}  // namespace
