// The product's files copied into the install directory, with the copy window's text.
#include <optional>
#include <vector>

#include "installer/setup/ProductFiles.h"
#include "installer/shell/InstallerScreen.h"
#include "tests/installer/InstallerFixture.h"
#include "ui/dos/DosDrive.h"
#include "ui/dos/DosFault.h"

namespace installertest {
namespace {

class ProductFilesTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    unsetenv("ORLAN_DOS_COMSPEC");
    fs::create_directory(Root / "START");
    fs::create_directory(Root / "OMENU");
    ASSERT_EQ(ui::DosChangeDir("C:\\START"), ui::DosError::None);
    installer::DrawBackground();
    installer::DrawTitleBox();
  }
};

TEST_F(ProductFilesTest, TheThreeFilesGoIntoTheInstallDirectory) {
  PutFile(Root / "START" / "OMENU.EXE", "runtime");
  PutFile(Root / "START" / "ORLANBLD.EXE", "builder");
  PutFile(Root / "START" / "MENU.CFG", "!SUBMENU\r\n");
  const installer::ProductCopy copy = installer::CopyProductFiles("c:\\omenu");
  EXPECT_EQ(copy.Missing, std::nullopt);
  EXPECT_FALSE(copy.BuilderOnHost);
  EXPECT_EQ(FileBytes(Root / "OMENU" / "OMENU.EXE"), "runtime");
  EXPECT_EQ(FileBytes(Root / "OMENU" / "ORLANBLD.EXE"), "builder");
  EXPECT_EQ(FileBytes(Root / "OMENU" / "MENU.CFG"), "!SUBMENU\r\n");
}

// A copy counts only when the install directory holds the same bytes: an older file of the
// name that a failed copy left there is not the product's.
TEST_F(ProductFilesTest, ACopyThatLeftAnOlderFileIsNoCopy) {
  PutFile(Root / "START" / "OMENU.EXE", std::string(5000, 'r'));
  PutFile(Root / "START" / "ORLANBLD.EXE", "builder");
  PutFile(Root / "START" / "MENU.CFG", "!SUBMENU\r\n");
  PutFile(Root / "OMENU" / "OMENU.EXE", std::string(4999, 'r') + "o");
  ui::DosSetDiskLimit('C', 1000);
  EXPECT_EQ(installer::CopyProductFiles("c:\\omenu").Missing, "OMENU.EXE");
  EXPECT_EQ(FileBytes(Root / "OMENU" / "ORLANBLD.EXE"), "builder");
}

// The builder has no DOS form: without ORLANBLD.EXE in the start directory the runtime and the
// menu make the install whole, and the builder stays on the host; a runtime or a menu missing
// is still a copy not made.
TEST_F(ProductFilesTest, WithoutTheBuilderTheRuntimeAndTheMenuAreTheInstall) {
  struct Case {
    std::vector<const char*> Files;
    std::optional<std::string_view> Missing;
  };
  const Case cases[] = {
      {{"OMENU.EXE", "MENU.CFG"}, std::nullopt},
      {{"MENU.CFG"}, "OMENU.EXE"},
      {{"OMENU.EXE"}, "MENU.CFG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Files.size());
    fs::remove_all(Root / "START");
    fs::remove_all(Root / "OMENU");
    fs::create_directory(Root / "OMENU");
    for (const char* name : c.Files) PutFile(Root / "START" / name, name);
    const installer::ProductCopy copy = installer::CopyProductFiles("c:\\omenu");
    EXPECT_TRUE(copy.BuilderOnHost);
    EXPECT_EQ(copy.Missing, c.Missing);
    EXPECT_FALSE(fs::exists(Root / "OMENU" / "ORLANBLD.EXE"));
  }
}

// A missing file stops nothing: the window shows the command processor's answers, in bright
// green on blue inside the title box, and the other copies are made.
TEST_F(ProductFilesTest, AMissingProductFileShowsOnlyTheCopyWindowsText) {
  PutFile(Root / "START" / "OMENU.EXE", "runtime");
  PutFile(Root / "START" / "ORLANBLD.EXE", "builder");
  EXPECT_EQ(installer::CopyProductFiles("c:\\omenu").Missing, "MENU.CFG");
  EXPECT_EQ(FileBytes(Root / "OMENU" / "ORLANBLD.EXE"), "builder");
  EXPECT_FALSE(fs::exists(Root / "OMENU" / "MENU.CFG"));
  const std::string notFound = "File not found - MENU.CFG";
  const std::string noCopy = "        0 file(s) copied";
  EXPECT_EQ(Row(2, 5, 66), notFound + std::string(66 - notFound.size(), ' '));
  EXPECT_EQ(Row(3, 5, 66), noCopy + std::string(66 - noCopy.size(), ' '));
  EXPECT_EQ(Row(4, 5, 66), std::string(66, ' '));
  Snapshot screen{ui::ScreenCells(), ui::GetCursor()};
  EXPECT_TRUE(screen.AttrIs(2, 5, static_cast<int>(notFound.size()), 0x1A));
  EXPECT_TRUE(screen.AttrIs(3, 13, 16, 0x1A));
  EXPECT_EQ(Row(3, 1, 1), "│");
  EXPECT_EQ(Row(3, 80, 1), "│");
}

}  // namespace
}  // namespace installertest
