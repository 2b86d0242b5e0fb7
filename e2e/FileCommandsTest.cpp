// The real orlanbld's File commands in tmux at 80 x 25, on a scratch drive C:: a menu written,
// replaced by New and read back as it was; the eleventh menu of a library; packing beside an
// old backup; and the worked example's source file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/BuilderSession.h"
#include "e2e/ScratchDrive.h"
#include "menu/LibraryFile.h"
#include "menu/MenuConstruction.h"
#include "menu/MenuModel.h"
#include "tests/builder/ExampleMenu.h"
#include "ui/dos/DosDrive.h"
#include "ui/memory/Heap.h"
#include "ui/screen/Frame.h"

#ifdef ORLAN_ORLANBLD_PATH

namespace {

namespace fs = std::filesystem;

// The drive exists before the builder starts, so that a test can put libraries on it first
// (written here with the engine, on the same drive mapped in this process).
struct MappedScratchDrive : e2e::ScratchDrive {
  MappedScratchDrive() {
    ui::SetHeapBudget(ui::DefaultHeapBudget);
    ui::DosUnmapDrives();
    ui::DosMapDrive('C', Dir.string());
  }
  ~MappedScratchDrive() { ui::DosUnmapDrives(); }
};

constexpr menu::MenuColors InitialColors = {14, 46, 3, 30, 11, 14, 25, 120};

// A root of one item, stored under `name` as often as asked.
void StoreSmallMenu(const char* library, const std::string& name) {
  menu::MenuHandle made = menu::CreateMenu({}, nullptr);
  menu::AddSubmenu(1, 2, 1, menu::Orientation::Vertical, ui::DoubleFrameChars, InitialColors, {});
  menu::AddMenuItem("Stored", 1, 1, 1, {});
  menu::EndSubmenu();
  menu::WriteMenu(*made, library, name);
  ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
}

class FileCommandsE2e : protected MappedScratchDrive, public e2e::BuilderE2eTest {
 protected:
  FileCommandsE2e() : BuilderE2eTest({"ORLAN_DRIVE_C=" + Dir.string()}) {}

  // The prompt's text on the last row up to its end, and then the answer typed over the offer.
  std::string Offer(std::size_t promptLength) {
    std::string row = session_.Row(25);
    row.erase(row.find_last_not_of(' ') + 1);
    return row.size() > promptLength ? row.substr(promptLength) : "";
  }
  void Answer(std::string_view text) {
    Keys({"C-y"});
    Type(text);
    Keys({"Enter"});
  }
  void ExpectMessage(std::string_view text) {
    EXPECT_EQ(Row(25, 1, static_cast<int>(text.size()) + 24),
              std::string(text) + " Press <Esc> to continue")
        << session_.Text();
    Keys({"Escape"});
  }
};

TEST_F(FileCommandsE2e, AMenuWrittenReplacedByNewAndReadBackIsAsItWas) {
  DesignThreeLevels();
  Keys({"C-g"});
  EXPECT_EQ(Row(25, 1, 22), "Source file to write: ");
  EXPECT_EQ(Offer(22), "") << "nothing to offer before any name";
  Answer("BEFORE");
  ExpectMessage("Menu source code generated.");

  Keys({"C-w"});
  EXPECT_EQ(Offer(19), "MENU.LIB");
  Keys({"Enter"});
  EXPECT_EQ(Row(25, 1, 17), "Menu library ID: ");
  Answer("main");
  ExpectMessage("Menu written.");
  EXPECT_EQ(Row(11, 53, 20), "║ Generate source ^G") << session_.Text();
  const std::string written = session_.Text();
  Keys({"C-w"});
  EXPECT_EQ(session_.Text(), written) << "written: ^W does nothing";

  Keys({"C-n"});
  EXPECT_EQ(Row(2, 1, 5), "╔══╗ ") << session_.Text();
  EXPECT_EQ(Row(12, 1, 9), "         ");

  Keys({"C-r"});
  EXPECT_EQ(Offer(19), "MENU");
  Keys({"Enter"});
  EXPECT_EQ(Offer(17), "main");
  Keys({"Enter"});
  EXPECT_EQ(Row(11, 1, 9), "╔═══════╗") << session_.Text();
  EXPECT_EQ(Row(12, 1, 9), "║ Files ║");
  EXPECT_EQ(Row(13, 1, 9), "║ Tools ║");
  EXPECT_EQ(Row(2, 1, 5), "     ") << "the fresh menu is gone";

  Keys({"C-g"});
  EXPECT_EQ(Offer(22), "MENU.CFG");
  Answer("AFTER");
  ExpectMessage("Menu source code generated.");
  const std::string before = Bytes("BEFORE.CFG");
  EXPECT_NE(before.find("!ITEM;NAME=Bash\r\n"), std::string::npos) << before;
  EXPECT_EQ(Bytes("AFTER.CFG"), before);
  Keys({"C-q"});
  EXPECT_EQ(WaitForExit(), 0) << "a menu just read asks nothing";
}

TEST_F(FileCommandsE2e, TheEleventhMenuFindsTheLibraryDirectoryFull) {
  for (int i = 1; i <= 10; ++i) {
    std::string id = "m";
    id += std::to_string(i);
    StoreSmallMenu("MENU.LIB", id);
  }
  const std::string full = Bytes("MENU.LIB");
  AddItem("One");
  Keys({"C-w"});
  Answer("MENU");
  Answer("m11");
  ExpectMessage("Library directory full.");
  EXPECT_EQ(Bytes("MENU.LIB"), full);
}

TEST_F(FileCommandsE2e, PackingBesideAnOldBackupKeepsTheLibraryAsTheNewBackup) {
  StoreSmallMenu("MENU.LIB", "main");
  StoreSmallMenu("MENU.LIB", "main");
  Put("MENU.BAK", "older");
  const std::string library = Bytes("MENU.LIB");
  Keys({"C-p"});
  EXPECT_EQ(Row(25, 1, 22), "Library file to pack: ");
  Answer("MENU");
  ExpectMessage("Library packed.");
  EXPECT_EQ(Bytes("MENU.BAK"), library);
  EXPECT_FALSE(Exists("MENU.$$$"));
  EXPECT_LT(Bytes("MENU.LIB").size(), library.size());
  menu::MenuHandle packed = menu::ReadMenu("MENU.LIB", "main", nullptr);
  EXPECT_EQ(menu::MenuError(), menu::ErrorNone);
}

TEST_F(FileCommandsE2e, TheWorkedExampleReadAndGeneratedIsTheFileByteForByte) {
  {
    menu::MenuHandle made = buildertest::ExampleMenu();
    menu::WriteMenu(*made, "EXAMPLE.LIB", "example");
    ASSERT_EQ(menu::MenuError(), menu::ErrorNone);
  }
  Put("OMENUDOS.1", "CD \\WP\r\nWP\r\n");
  Keys({"C-r"});
  Answer("example");
  Answer("example");
  EXPECT_EQ(Row(2, 1, 14), "╔════════════╗") << session_.Text();
  Keys({"C-g"});
  Keys({"Enter"});  // the offer, MENU.CFG
  ExpectMessage("Menu source code generated.");
  const fs::path fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "builder" /
                           "fixtures" / "WORKED.CFG";
  const std::string expected = Bytes(fixture);
  ASSERT_EQ(expected.substr(0, 16), "!COLOR1;FRAME=14");
  EXPECT_EQ(Bytes("MENU.CFG"), expected);
}

}  // namespace

#endif
